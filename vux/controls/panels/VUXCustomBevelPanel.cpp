/*
 * Paints a bevel on a panel and aligns the children inside it, or in the mode bmWindows leaves the
 * border to the window's style. A changed bevel reaches ApplyBevel through GetChange, which
 * recreates the window if the bevel asks for it and then realigns. On a flat panel
 * RestoreBorderFront shows the bevel when focus or mouse enters, and RestoreBorderBack puts the
 * background back over it.
 */
#include <vux/controls/panels/VUXCustomBevelPanel.h>

#include <vux/platform/stock/ControlBorder.h>

namespace vux {

void TVUXCustomBevelPanel::Describe(TClassBuilder<Self>& type) { DeclareBevel(type); }

TVUXCustomBevelPanel::TVUXCustomBevelPanel() { Bevel().SetWindowBorder(true); }

void TVUXCustomBevelPanel::GetChange(TObject* sender) {
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  if (sender == &Bevel()) ApplyBevel();
  if (alive) Base::GetChange(sender);
}

void TVUXCustomBevelPanel::ApplyBevel() {
  const TLifeGuard alive(this);
  if (Bevel().GetRecreateWnd()) RecreateWnd();
  if (alive) Realign();
}

void TVUXCustomBevelPanel::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  // GetChange ignores the bevel while loading, so a window that has to be recreated for it is
  // dealt with here.
  if (alive && Bevel().GetRecreateWnd()) RecreateWnd();
}

void TVUXCustomBevelPanel::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // A themed descendant draws its border itself.
  if (WantsWindowBorder() && !UseXP()) AddBorderStyle(params, TBorderStyle::bsSingle, Ctl3D());
}

void TVUXCustomBevelPanel::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  // Ctl3D enters the border style in CreateParams, which runs only when a window is created, so a
  // change needs a new window.
  if (message.Msg == CM_CTL3DCHANGED && WantsWindowBorder() && !UseXP()) RecreateWnd();
  if (alive) Base::Dispatch(message);
}

void TVUXCustomBevelPanel::AlignControls(TControl* control, TRect& rect) {
  rect = Bevel().ClientRect(rect);
  Base::AlignControls(control, rect);
}

void TVUXCustomBevelPanel::DoEnter() {
  if (Flat() && !Focused()) RestoreBorderFront();
  Base::DoEnter();
}

void TVUXCustomBevelPanel::MouseEnter() {
  if (Flat() && !Focused() && !FocusFlag()) RestoreBorderFront();
  Base::MouseEnter();
}

bool TVUXCustomBevelPanel::GetEmpty() const { return BevelExt() == 0 && !IsWindowsMode(); }

void TVUXCustomBevelPanel::Paint() {
  FillControl();
  if (IsDesigning() && GetEmpty()) return DrawDashedFrame();
  // At design time a flat bevel stays visible; at run time it gives way to the background.
  if (!IsDesigning() && IsFlatAtRest()) return RestoreBorderBack();
  Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
}

void TVUXCustomBevelPanel::RestoreBorderFront() {
  if (IsWindowsMode()) return Base::RestoreBorderFront();
  if (HandleAllocated()) Bevel().PaintBevel(Canvas(), ClientRect(), true);
}

void TVUXCustomBevelPanel::RestoreBorderBack() {
  if (IsWindowsMode()) return Base::RestoreBorderBack();
  if (!IsFlatAtRest()) return;
  const int before = BevelExt();
  const int after = Bevel().BevelExtendRB();
  // Only strips along the four edges are restored, so the inside is not painted again.
  RepBack({0, 0, Width(), before});
  RepBack({0, before, before, Height()});
  RepBack({before, Height() - after - 1, Width(), Height()});
  RepBack({Width() - after, before, Width(), Height() - after});
}

}  // namespace vux
