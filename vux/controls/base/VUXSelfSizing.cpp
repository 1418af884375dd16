#include <vux/controls/base/VUXSelfSizing.h>

#include <vux/platform/windowing/Control.h>

namespace vux {

bool VUXResizeForPaint(TControl& control, TSize wanted) {
  using enum TAlign;
  const TSize before = control.BoundsRect().Size();
  // The layout would undo these at once, and each attempt would ask for another paint.
  if (IsOneOf(control.Align(), alTop, alBottom, alClient)) wanted.cx = before.cx;
  if (IsOneOf(control.Align(), alLeft, alRight, alClient)) wanted.cy = before.cy;
  if (wanted == before) return false;

  const TLifeGuard alive(&control);
  control.SetSize(wanted.cx, wanted.cy);
  return !alive || control.BoundsRect().Size() != before;
}

}  // namespace vux
