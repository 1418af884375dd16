#include <vux/system/containers/VUXFormTabControl.h>

#include <vux/platform/windowing/MessageHook.h>

namespace vux {

/// Hands Ctrl+Tab from a hosted form that keeps no Parent to the tab control. One that has the tab control as its
/// Parent needs no help: the dialog keys of its controls pass the tab control on their way down from the outer form.
class TVUXFormTabControl::TKeyHook {
 public:
  TKeyHook(TVUXFormTabControl& tabs, TCustomForm& form) : tabs_(&tabs) { hook_.Attach(form); }

  /// Null once the form has died.
  const TControl* Form() const { return hook_.Control(); }

 private:
  void Handle(TMessage& message) {
    // Stepping may remove the form and with it this hook.
    if (tabs_ && hook_.Control()->Parent() == nullptr && tabs_->StepByKey(message)) return;
    hook_.CallNext(message);
  }

  TWeakRef<TVUXFormTabControl> tabs_;
  TMessageHook hook_{[this](TMessage& message) { Handle(message); }};
};

TVUXFormTabControl::TVUXFormTabControl() = default;
TVUXFormTabControl::~TVUXFormTabControl() = default;

void TVUXFormTabControl::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareFormHost(type);
  type.Publish({"About", "SaveResources", "OnChanging", "UseResForms", "Align", "Enabled", "Font", "HotTrack"});
  type.Publish({"MultiLine", "ParentFont", "ScrollOpposite", "TabHeight", "TabOrder", "TabPosition", "TabStop"});
  type.Publish({"TabWidth", "Visible", "OnChange", "DockSite", "Images", "MultiSelect", "OwnerDraw", "RaggedRight"});
  type.Publish({"Style", "OnDockDrop", "OnDockOver", "OnDrawTab", "OnGetImageIndex", "OnGetSiteInfo", "OnResize"});
  type.Publish("OnUnDock");
  type.Publish(kMouseEvents);
  type.Publish(kDragEvents);
}

int TVUXFormTabControl::AddFormClassExt(const TClass& form_class, bool activate, std::string_view caption) {
  TForm& form = CreateForm(form_class);
  if (!caption.empty()) form.SetCaption(caption);
  return AddForm(form, activate);
}

bool TVUXFormTabControl::SetActiveFormByName(std::string_view name) {
  for (int i = 0; i < FormCount(); ++i) {
    if (Forms(i)->Caption() != name) continue;
    SetActiveFormIndex(i);
    return true;
  }
  return false;
}

void TVUXFormTabControl::FormAdded(TCustomForm& form) {
  key_hooks_.push_back(std::make_unique<TKeyHook>(*this, form));
  Tabs().Add(form.Caption());
  SetTabIndex(ActiveFormIndex());
  UseResForms() ? form.SetBoundsRect(DisplayRect()) : form.SetPosition(TPosition::poDefault);
}

void TVUXFormTabControl::FormMoved(int from, int to) {
  Tabs().Move(from, to);
  SetTabIndex(ActiveFormIndex());
}

void TVUXFormTabControl::FormRemoved(int index) {
  std::erase_if(key_hooks_, [this](const std::unique_ptr<TKeyHook>& hook) {
    return GetFormIndex(static_cast<const TCustomForm*>(hook->Form())) < 0;
  });
  Tabs().Delete(index);
  SwitchTo(std::min(index, FormCount() - 1));
}

void TVUXFormTabControl::Change() { SwitchTo(TabIndex()); }

void TVUXFormTabControl::SwitchTo(int index) {
  const TLifeGuard alive(this);
  SetActiveFormIndex(index);
  if (alive) SetTabIndex(ActiveFormIndex());
}

void TVUXFormTabControl::ActiveFormChanged() {
  SetTabIndex(ActiveFormIndex());
  const TLifeGuard alive(this);
  const TWeakRef<TCustomForm> form = ActiveForm();
  if (!form) return;
  VUXMakeChildWindow(*form, *this);
  form->Parent() == this ? form->SetAlign(alClient) : form->SetBoundsRect(DisplayRect());
  if (form) form->BringToFront();
  if (form) form->Show();
  if (alive && form && !IsLoading()) VUXFocusHostedForm(*form);
  if (alive) OnChange(this);
}

void TVUXFormTabControl::AlignControls(TControl* control, TRect& rect) {
  const TLifeGuard alive(this);
  Base::AlignControls(control, rect);
  TCustomForm* form = alive ? ActiveForm() : nullptr;
  if (form != nullptr && form->Parent() != this) form->SetBoundsRect(DisplayRect());
}

void TVUXFormTabControl::Dispatch(TMessage& message) {
  if (!StepByKey(message)) Base::Dispatch(message);
}

bool TVUXFormTabControl::StepByKey(TMessage& message) {
  if (message.Msg != CM_DIALOGKEY || message.CharCode() != VK_TAB || GetKeyState(VK_CONTROL) >= 0) return false;
  message.Result = 1;
  SelectNextForm(GetKeyState(VK_SHIFT) >= 0);
  return true;
}

}  // namespace vux
