#include <vux/controls/base/VUXBaseGraphicControl.h>

namespace vux {

void TVUXBaseGraphicControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("Transparent", &Self::Transparent, &Self::SetTransparent).Default(true);
}

TVUXBaseGraphicControl::TVUXBaseGraphicControl() {
  ExcludeStyle({csOpaque});
  IncludeStyle({csReplicatable});
  SetSize(30, 30);
}

void TVUXBaseGraphicControl::SetTransparent(bool value) {
  if (!StoreIfChanged(transparent_, value)) return;
  SetStyleFlag(csOpaque, !value);
  Perform(CM_TRANSPARENTCHANGED);
}

void TVUXBaseGraphicControl::DisableTransMode() {
  transparent_ = false;
  IncludeStyle({csOpaque});
}

bool TVUXBaseGraphicControl::CheckOptimized() const { return transparent_ && VUXFindBackProvider(*this) != nullptr; }

void TVUXBaseGraphicControl::GetChange(TObject*) { InvalidateControl(); }

void TVUXBaseGraphicControl::InvalidateControl() {
  if (IsUpdating() || IsDestroying()) return;
  if (transparent_ || IsLoading()) return Invalidate();
  if (!IsShownInParent() || Parent() == nullptr || !Parent()->HandleAllocated()) return;
  const TControlCanvas::TBorrowingScope borrowing;
  Paint();
}

void TVUXBaseGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg != CM_TRANSPARENTCHANGED) return Base::Dispatch(message);
  if (IsShownInParent()) InvalidateControl();
}

void TVUXBaseGraphicControl::Paint() {
  if (IsDesigning()) DrawDashedFrame();
}

}  // namespace vux
