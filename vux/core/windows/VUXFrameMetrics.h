#pragma once

// The sizes of the parts of a window frame, asked of the system on every call. Before the new-style shell there are no
// small captions, and the small sizes equal the normal ones.

#include <vux/platform/runtime/Types.h>

namespace vux {

/// The bounds of `window` on the screen; empty when there is no such window.
TRect VUXWindowRect(HWND window);

// A caption button.
int VUXNCBITMAPWIDTH();
int VUXNCBITMAPHEIGHT();
int VUXNCSMALLBITMAPWIDTH();
int VUXNCSMALLBITMAPHEIGHT();

// The caption bar and the icon in it.
int VUXNCCAPTIONHEIGHT();
int VUXNCSMALLCAPTIONHEIGHT();
int VUXNCCAPTIONICONWIDTH();
int VUXNCCAPTIONICONHEIGHT();

// The frame of a dialog, the thin fixed border, and the sizing frame.
int VUXNCDLGBORDERWIDTH();
int VUXNCDLGBORDERHEIGHT();
int VUXNCFIXBORDERWIDTH();
int VUXNCFIXBORDERHEIGHT();
int VUXNCSIZEBORDERWIDTH();
int VUXNCSIZEBORDERHEIGHT();

// The fixed border and the sizing frame together, which share one pixel.
int VUXNCBORDERWIDTH();
int VUXNCBORDERHEIGHT();

}  // namespace vux
