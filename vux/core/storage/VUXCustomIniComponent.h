#pragma once

#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/runtime/EventHook.h>

namespace vux {

/// The storage that `use` names; null when there is none.
TVUXIniCtrl* VUXChooseStorage(TVUXIniUse use, TVUXIniCtrl* link);

/// What the link of `user` becomes when a component joins its form: that component, if it is a storage and there is no
/// link yet, or the form's only storage if it is `user` itself.
TVUXIniCtrl* VUXLinkAfterInsertion(const TComponent& user, TVUXIniCtrl* link, TComponent* inserted);

/// The base of components that keep their state from one run of the program to the next. Its owner must be a form.
///
/// One that is read with its form restores its state ahead of the form's OnCreate handler, and saves it ahead of the
/// OnDestroy handler. One that is made in code does neither by itself. "IniLink", "IniUse" and "Section" are declared
/// for descendants to publish.
class TVUXCustomIniComponent : public TVUXCustomComponent {
  VUX_CLASS(TVUXCustomIniComponent, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Hears of every component added beside it, to link itself to a storage that comes later.
  TVUXCustomIniComponent() { HearOwnersComponents(); }

  TVUXIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TVUXIniCtrl* value);

  TVUXIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TVUXIniUse value) { ini_use_ = value; }

  /// Setting it, even to the same name, lets `CreateSectionDefault` have its say.
  const std::string& Section() const { return section_; }
  void SetSection(std::string_view value);

  void Notification(TComponent* component, TOperation operation) override;
  void ReadState(TReader& reader) override;

 protected:
  void AfterConstruction() override;

  /// The storage that `IniUse` chooses; null when there is none.
  TVUXIniCtrl* Storage() const;

  virtual void RestoreState() {}
  virtual void SaveState() {}

  /// May fill in or replace the section's name.
  virtual void CreateSectionDefault(std::string& section);
  void SetSectionDefault() { CreateSectionDefault(section_); }

  /// For a descendant to call with every inserted component. Links a storage that arrives while a link is wanted and
  /// missing, and the form's only storage when this component itself arrives.
  void NotificationStandard(TComponent* component);

 private:
  void OwnerFormCreate(TObject* sender);
  void OwnerFormDestroy(TObject* sender);

  TWeakRef<TVUXIniCtrl> ini_link_;
  /// Becomes ioUseGlobal after construction, so that the component is linked first while it enters its form.
  TVUXIniUse ini_use_ = TVUXIniUse::ioUseLink;
  std::string section_;
  TEventHook create_hook_;
  TEventHook destroy_hook_;
};

}  // namespace vux
