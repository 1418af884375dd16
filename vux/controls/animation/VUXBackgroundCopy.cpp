/*
 * Keeps a bitmap of what a control's parent draws beneath it, and takes it anew only when it is
 * stale, the client size differs or the wanted part is not covered. If the back provider is not
 * asked or draws nothing, the parent gets erase and paint messages for a scratch DC. The bitmap is
 * then filled by Intercept, called from the control's own Paint while the parent is still
 * painting.
 */
#include <vux/controls/animation/VUXBackgroundCopy.h>

#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

void TVUXBackgroundCopy::Release() {
  bitmap_.Clear();
  is_stale_ = true;
}

void TVUXBackgroundCopy::Refresh(TControl& control, bool from_provider) {
  Refresh(control, from_provider, control.ClientRect());
}

void TVUXBackgroundCopy::Refresh(TControl& control, bool from_provider, const TRect& part) {
  const TRect client = control.ClientRect();
  const TRect wanted = part.Intersection(client);
  if (wanted.IsEmpty() || (!is_stale_ && size_ == client.Size() && part_.Contains(wanted))) return;
  is_stale_ = false;
  size_ = client.Size();
  part_ = wanted;
  bitmap_.SetSize(wanted.Size());
  bool is_drawn = false;
  if (from_provider) {
    const TOriginShift to_control(bitmap_.Canvas().Handle(), -wanted.TopLeft());
    is_drawn = VUXDrawParentBack(control, bitmap_.Canvas(), wanted);
  }
  if (!is_drawn) PaintParent(control);
}

void TVUXBackgroundCopy::PaintParent(TControl& control) {
  const TWeakRef<TWinControl> parent(control.Parent());
  if (!parent || parent_dc_ != nullptr) return;
  TBitmap scratch(bitmap_.Size());
  const HDC dc = scratch.Canvas().Handle();
  // With the control at (30, 20) and the part at (5, 0), the parent's point (35, 20) lands on the
  // scratch bitmap's corner.
  const TOriginShift origin(dc, -(control.BoundsRect().TopLeft() + part_.TopLeft()));

  const TLifeGuard alive(&control);
  parent_dc_ = dc;
  const TScopeExit done([&] {
    if (alive) parent_dc_ = nullptr;
  });
  parent->Perform(WM_ERASEBKGND, ToWParam(dc));
  if (parent) parent->Perform(WM_PAINT, ToWParam(dc));
}

bool TVUXBackgroundCopy::Intercept(const TCanvas& canvas) {
  if (parent_dc_ == nullptr) return false;
  // Any other DC is that of a sibling, which is taking a copy of its own meanwhile.
  if (canvas.SourceHandle() == parent_dc_) bitmap_.Canvas().CopyRect(bitmap_.Rect(), canvas, part_);
  return true;
}

}  // namespace vux
