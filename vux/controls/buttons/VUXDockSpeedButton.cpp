#include <vux/controls/buttons/VUXDockSpeedButton.h>

namespace vux {

void TVUXDockSpeedButton::Describe(TClassBuilder<Self>& type) {
  DeclareDocking(type);
  type.Publish("AdjustDockedSize");
  type.Publish("Control", &Self::Control, &Self::SetControl);
  type.Publish("Docked");
  type.Publish("GlyphKind").Default(TVUXGlyphKind::gkEllipsis);
  type.Publish({"Margin", "Position", "ReflectOwnChanges", "Style"});
}

TVUXDockSpeedButton::TVUXDockSpeedButton() {
  SetGlyphKind(TVUXGlyphKind::gkEllipsis);
  SetSize(22, 22);
}

void TVUXDockSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseDown(button, shift, x, y);
  if (alive && !FocusDockedControl()) throw EAbort();
}

void TVUXDockSpeedButton::Paint() {
  RequestDefaultGlyph();
  Base::Paint();
}

}  // namespace vux
