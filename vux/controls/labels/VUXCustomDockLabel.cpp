#include <vux/controls/labels/VUXCustomDockLabel.h>

namespace vux {

void TVUXCustomDockLabel::Describe(TClassBuilder<Self>& type) {
  DeclareDocking(type);
  type.Declare("AutoSize").Default(false);
}

TVUXCustomDockLabel::TVUXCustomDockLabel() { SetAutoSize(false); }

void TVUXCustomDockLabel::CorrectBounds() {
  if (!HasControl()) return Base::CorrectBounds();
  if (!SizesItself()) return;
  TSize size = MeasureText(GetLabelText(), Font3D(), 0, 0);
  const bool is_beside = IsOneOf(Position(), TVUXDockPosition::dpLeft, TVUXDockPosition::dpRight);
  if (AdjustDockedSize() && is_beside) size.cy = Height();
  if (AdjustDockedSize() && !is_beside) size.cx = Width();
  SetSize(size.cx, size.cy);
  if (!ReflectOwnChanges()) AdjustToControl();
}

void TVUXCustomDockLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseDown(button, shift, x, y);
  if (alive) FocusDockedControl();
}

}  // namespace vux
