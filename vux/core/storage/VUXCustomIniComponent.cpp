#include <vux/core/application/VUXApplication.h>
#include <vux/core/storage/VUXCustomIniComponent.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

using enum TVUXIniUse;

/// Null when the form has none, or several.
TVUXIniCtrl* OnlyStorage(const TForm& form) {
  TVUXIniCtrl* found = nullptr;
  for (TComponent* component : form.Components()) {
    auto* storage = dynamic_cast<TVUXIniCtrl*>(component);
    if (storage != nullptr && std::exchange(found, storage) != nullptr) return nullptr;
  }
  return found;
}

}  // namespace

TVUXIniCtrl* VUXChooseStorage(TVUXIniUse use, TVUXIniCtrl* link) {
  if (use == ioUseGlobal) return &VUXApplication().IniCtrl();
  return use == ioUseLink ? link : nullptr;
}

TVUXIniCtrl* VUXLinkAfterInsertion(const TComponent& user, TVUXIniCtrl* link, TComponent* inserted) {
  if (inserted != &user) return link != nullptr ? link : dynamic_cast<TVUXIniCtrl*>(inserted);
  const auto* form = dynamic_cast<TForm*>(user.Owner());
  TVUXIniCtrl* storage = form != nullptr ? OnlyStorage(*form) : nullptr;
  return storage != nullptr ? storage : link;
}

void TVUXCustomIniComponent::Describe(TClassBuilder<Self>& type) {
  type.Declare("IniLink", &Self::IniLink, &Self::SetIniLink);
  type.Declare("IniUse", &Self::IniUse, &Self::SetIniUse).Default(ioUseGlobal);
  type.Declare("Section", &Self::Section, &Self::SetSection);
}

void TVUXCustomIniComponent::AfterConstruction() {
  Base::AfterConstruction();
  if (dynamic_cast<TForm*>(Owner()) == nullptr) throw Exception(std::string(ClassName()) + "\rInvalid Owner (<>TForm)");
  ini_use_ = ioUseGlobal;
}

void TVUXCustomIniComponent::SetIniLink(TVUXIniCtrl* value) {
  ini_link_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TVUXCustomIniComponent::SetSection(std::string_view value) {
  section_ = value;
  SetSectionDefault();
}

void TVUXCustomIniComponent::CreateSectionDefault(std::string&) {}

TVUXIniCtrl* TVUXCustomIniComponent::Storage() const { return VUXChooseStorage(ini_use_, IniLink()); }

void TVUXCustomIniComponent::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == IniLink()) ini_link_ = nullptr;
}

void TVUXCustomIniComponent::NotificationStandard(TComponent* component) {
  if (ini_use_ == ioUseLink) SetIniLink(VUXLinkAfterInsertion(*this, IniLink(), component));
}

void TVUXCustomIniComponent::ReadState(TReader& reader) {
  Base::ReadState(reader);
  auto* form = dynamic_cast<TForm*>(Owner());
  if (form == nullptr || IsDesigning()) return;
  // The form's own handlers are in place by now: its properties are read before its components.
  create_hook_.Install(*form, form->OnCreate, {this, &Self::OwnerFormCreate});
  destroy_hook_.Install(*form, form->OnDestroy, {this, &Self::OwnerFormDestroy});
}

void TVUXCustomIniComponent::OwnerFormCreate(TObject*) {
  if (!IsDesigning()) RestoreState();
}

void TVUXCustomIniComponent::OwnerFormDestroy(TObject*) {
  if (!IsDesigning()) SaveState();
}

}  // namespace vux
