#include <vux/system/input/VUXMouseBaseCtrl.h>

#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

using enum TVUXMousePosStyle;

void TVUXMouseBaseCtrl::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("AutoActive", &Self::AutoActive, &Self::SetAutoActive).Default(false);
  type.Publish("Control", &Self::Control, &Self::SetControl);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(mpDefaultButton);
}

void TVUXMouseBaseCtrl::SetControl(TControl* value) { control_ = value; }

TControl* TVUXMouseBaseCtrl::DefaultButton() const {
  if (Owner() == nullptr) return nullptr;
  for (TComponent* component : Owner()->Components()) {
    auto* button = dynamic_cast<TButton*>(component);
    if (button != nullptr && button->Default()) return button;
  }
  return nullptr;
}

std::optional<TRect> TVUXMouseBaseCtrl::GetTargetRect() const {
  const TControl* target = style_ == mpDefaultButton ? DefaultButton()
                           : style_ == mpControl     ? Control()
                                                     : GetOwnerForm();
  if (target == nullptr) return std::nullopt;
  const TPoint origin = target->ClientOrigin();
  return TRect(origin, style_ == mpClientArea ? target->ClientRect().Size() : target->BoundsRect().Size());
}

void TVUXMouseBaseCtrl::WndProc(TMessage& message) {
  if (message.Msg == WM_ACTIVATE && auto_active_ && !IsWindowDestroyed() && !std::exchange(done_, true)) Execute();
  Base::WndProc(message);
}

}  // namespace vux
