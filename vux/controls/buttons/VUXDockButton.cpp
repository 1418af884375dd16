#include <vux/controls/buttons/VUXDockButton.h>

namespace vux {

void TVUXDockButton::Describe(TClassBuilder<Self>& type) {
  DeclareDocking(type);
  type.Publish("AdjustDockedSize");
  type.Publish("Control", &Self::Control, &Self::SetControl);
  type.Publish("Docked");
  type.Publish("GlyphKind").Default(TVUXGlyphKind::gkEllipsis);
  type.Publish({"Margin", "Position", "ReflectOwnChanges"});
}

TVUXDockButton::TVUXDockButton() {
  ExcludeStyle({csSetCaption});
  SetGlyphKind(TVUXGlyphKind::gkEllipsis);
  SetSize(22, 22);
}

void TVUXDockButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_REDOCK) return AdjustToControl();
  Base::Dispatch(message);
}

// The hook passes to the control's next window by itself, but that window's border may give it another size.
void TVUXDockButton::ControlWindowDestroyed() {
  if (HandleAllocated()) PostMessageA(Handle(), CM_REDOCK, 0, 0);
}

}  // namespace vux
