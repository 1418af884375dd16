#include <vux/controls/base/VUXControl.h>

#include <vux/controls/base/VUXControlRoutines.h>

namespace vux {

void TVUXControl::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareThemed(type);
  DeclareMouseTracking(type);
  type.Declare("OnBoundsChange", &Self::OnBoundsChange);
}

void TVUXControl::EndUpdate(bool repaint) {
  if (--update_count_ == 0 && repaint) GetChange(nullptr);
}

void TVUXControl::GetChange(TObject*) {
  if (!IsUpdating() && !IsLoading()) Invalidate();
}

void TVUXControl::SetBounds(int left, int top, int width, int height) {
  const TLifeGuard alive(this);
  const TRect old = BoundsRect();
  Base::SetBounds(left, top, width, height);
  if (!alive || IsLoading() || BoundsRect() == old) return;

  TVUXBoundsChangeState state;
  state.Set(TVUXBoundsChange::bcPos, BoundsRect().TopLeft() != old.TopLeft());
  state.Set(TVUXBoundsChange::bcSize, BoundsRect().Size() != old.Size());
  BoundsChange(state);
}

void TVUXControl::BoundsChange(TVUXBoundsChangeState state) { OnBoundsChange(this, state); }

void TVUXControl::MouseEnter() {
  if (Enabled()) Base::MouseEnter();
}

void TVUXControl::MouseExit() {
  if (Enabled()) Base::MouseExit();
}

void TVUXControl::FillControl() {
  Canvas().Pen().SetStyle(TPenStyle::psClear);
  VUXFillWithBrush(Canvas(), ClientRect(), Color());
}

void TVUXControl::DrawDashedFrame() { VUXDrawDashedFrame(Canvas(), BoundsRect().Size()); }

}  // namespace vux
