#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TCanvas;

/// Who paints a part of a form: the system, the decorator, or the decorator's event handlers.
VUX_ENUM(TVUXPaintMode, pcNone, pcControl, pcOwnerDraw);

using TVUXPaintEvent = TEvent<void(TObject* sender, TCanvas& canvas, const TRect& dest)>;

}  // namespace vux
