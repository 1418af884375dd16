#pragma once

#include <vux/platform/windowing/ControlTypes.h>

// Which control has the mouse.

namespace vux {

/// In screen coordinates.
TPoint CursorPos();

/// The windowed control at a screen position, or null.
TWinControl* FindWinControlAt(TPoint screen_pos);

/// The innermost control at a screen position, graphic ones included, or null.
TControl* FindDragTarget(TPoint screen_pos, bool allow_disabled);

/// The control that gets all mouse messages, or null.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
/// Whether `control` is the one that GetCaptureControl returns. Windows is asked only where that may be so.
bool HoldsCapture(const TControl& control);

/// The control that was last sent CM_MOUSEENTER and not yet CM_MOUSELEAVE, or null. While a control has the capture
/// no other is entered.
TControl* MouseControl();

/// Looks where the mouse is, and sends those two messages if it has gone to another control.
void UpdateMouseControl();

/// For a windowed control's procedure: calls UpdateMouseControl when the message hints at a change, and sees to it
/// that a message comes when the mouse leaves.
void TrackMouse(HWND window, const TMessage& message);

}  // namespace vux
