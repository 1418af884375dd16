#include <vux/controls/animation/VUXBackgroundCopy.h>

#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

void TVUXBackgroundCopy::Release() {
  bitmap_.Clear();
  is_stale_ = true;
}

void TVUXBackgroundCopy::Refresh(TControl& control, bool from_provider) {
  const TRect client = control.ClientRect();
  if (client.IsEmpty() || (!is_stale_ && bitmap_.Size() == client.Size())) return;
  is_stale_ = false;
  bitmap_.SetSize(client.Size());
  if (!from_provider || !VUXDrawParentBack(control, bitmap_.Canvas(), client)) PaintParent(control);
}

void TVUXBackgroundCopy::PaintParent(TControl& control) {
  const TWeakRef<TWinControl> parent(control.Parent());
  if (!parent || parent_dc_ != nullptr) return;
  TBitmap scratch(bitmap_.Size());
  const HDC dc = scratch.Canvas().Handle();
  const TOriginShift origin(dc, -control.BoundsRect().TopLeft());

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
  if (canvas.SourceHandle() == parent_dc_) bitmap_.Canvas().CopyRect(bitmap_.Rect(), canvas, bitmap_.Rect());
  return true;
}

}  // namespace vux
