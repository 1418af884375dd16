#pragma once

#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {

using TVUXFormDisplayChangeEvent = TEvent<void(TObject* sender, TCustomForm* new_form, bool& cancel)>;

/// Destroys the window of the control, if there is one. It comes back when it is next needed.
void VUXFreeResources(TWinControl* control);

/// Makes the form's window a frameless child of the host's, whether or not the host is its Parent.
void VUXMakeChildWindow(TCustomForm& form, TWinControl& host);

/// Gives the focus to a hosted form's active control, or else to the form, if it can take it.
void VUXFocusHostedForm(TCustomForm& form);

/// Gives the control class `Root` a list of forms, of which it shows one inside itself. A listed form that is freed
/// leaves the list. The descendant's `Describe` calls DeclareFormHost.
template <std::derived_from<TWinControl> Root>
class TVUXFormHost : public Root {
 public:
  /// Whether the forms keep their own Parent, so that only their windows are the host's children.
  bool UseResForms() const { return use_res_forms_; }
  void SetUseResForms(bool value) { use_res_forms_ = value; }
  /// Whether hidden forms give their windows back.
  bool SaveResources() const { return save_resources_; }
  void SetSaveResources(bool value) { save_resources_ = value; }

  int FormCount() const { return static_cast<int>(forms_.size()); }
  /// Null beyond the list.
  TCustomForm* Forms(int index) const { return index >= 0 && index < FormCount() ? forms_[index].Get() : nullptr; }
  /// -1 for a form that is not listed.
  int GetFormIndex(const TCustomForm* form) const {
    const auto found = std::ranges::find(forms_, form, &TWeakRef<TCustomForm>::Get);
    return form != nullptr && found != forms_.end() ? static_cast<int>(found - forms_.begin()) : -1;
  }

  /// -1 for none; any other index beyond the list raises the list-index error.
  int ActiveFormIndex() const { return active_index_; }
  void SetActiveFormIndex(int index) {
    if (index == active_index_) return;
    if (index != -1) CheckedIndex(index, forms_.size());
    const TLifeGuard alive(this);
    const TWeakRef<TCustomForm> form = Forms(index);
    bool cancel = false;
    OnChanging(this, form, cancel);
    if (!alive || cancel) return;
    HideForm(ActiveForm());
    if (!alive) return;
    active_index_ = Forms(index) == form.Get() ? index : GetFormIndex(form);  // a handler may have changed the list
    ActiveFormChanged();
  }

  /// A form that is not listed is ignored.
  TCustomForm* ActiveForm() const { return Forms(active_index_); }
  void SetActiveForm(TCustomForm* form) {
    if (const int index = GetFormIndex(form); index >= 0) SetActiveFormIndex(index);
  }

  /// Null at the end of the list, and for a form that is not in it.
  TCustomForm* FindNextForm(const TCustomForm* form, bool go_forward) const {
    const int index = GetFormIndex(form);
    return index >= 0 ? Forms(index + (go_forward ? 1 : -1)) : nullptr;
  }
  void SelectNextForm(bool go_forward) { SetActiveForm(FindNextForm(ActiveForm(), go_forward)); }

  /// Hides the form, takes its frame away and appends it. Returns its index.
  int AddForm(TCustomForm& form, bool activate) {
    TakeIn(form);
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBorderIcons({});
    const int index = FormCount();
    forms_.emplace_back(&form);
    FormAdded(form);
    if (activate) {
      SetActiveFormIndex(index);
    } else if (save_resources_) {
      VUXFreeResources(&form);
    }
    return index;
  }

  /// The same for a new form, which the host owns.
  int AddFormClass(const TClass& form_class, bool activate) { return AddForm(CreateForm(form_class), activate); }

  /// Leaves no form active, if this is the active one.
  void HideForm(TCustomForm* form) {
    if (form == nullptr || form != ActiveForm()) return;
    const TLifeGuard alive(this);
    const TLifeGuard form_alive(form);
    FormHiding(*form);
    if (!alive || !form_alive) return;
    active_index_ = -1;
    PutAway(*form);
  }

  /// The active index stays, whichever form has it afterwards.
  void MoveForm(TCustomForm* form, int new_index) {
    if (GetFormIndex(form) < 0) return;
    CheckedIndex(new_index, forms_.size());
    const TLifeGuard alive(this);
    const int active = active_index_;
    HideForm(ActiveForm());
    const int index = alive ? GetFormIndex(form) : -1;
    if (index < 0 || std::max(new_index, active) >= FormCount()) return;
    forms_.erase(forms_.begin() + index);
    forms_.insert(forms_.begin() + new_index, form);
    FormMoved(index, new_index);
    SetActiveFormIndex(active);
  }

  void RemoveForm(TCustomForm* form, bool free_it) {
    if (GetFormIndex(form) < 0) return;
    const TOwned<TCustomForm> doomed(free_it ? form : nullptr);
    const TLifeGuard alive(this);
    HideForm(form);
    if (alive) Unlist(form);
  }

  TVUXFormDisplayChangeEvent OnChanging;

  void Notification(TComponent* component, TOperation operation) override {
    Root::Notification(component, operation);
    if (operation != TOperation::opRemove || !component->IsDestroying() || this->IsDestroying()) return;
    const TLifeGuard alive(this);
    const auto* form = dynamic_cast<TCustomForm*>(component);
    while (alive && GetFormIndex(form) >= 0) Unlist(form);
  }

 protected:
  template <class Class>
  static void DeclareFormHost(TClassBuilder<Class>& type) {
    using Host = TVUXFormHost;
    type.Declare("SaveResources", &Host::SaveResources, &Host::SetSaveResources).Default(false);
    type.Declare("UseResForms", &Host::UseResForms, &Host::SetUseResForms).Default(false);
    type.Declare("OnChanging", &Host::OnChanging);
  }

  /// Shows the active form, if there is one.
  virtual void ActiveFormChanged() = 0;
  virtual void FormAdded(TCustomForm& form) = 0;
  virtual void FormHiding(TCustomForm&) {}
  virtual void FormMoved(int /*from*/, int /*to*/) {}
  virtual void FormRemoved(int /*index*/) {}

  /// The form that is on view.
  virtual TCustomForm* ShownForm() const { return ActiveForm(); }

  /// The shown form's window has gone with the host's last one.
  void CreateWnd() override {
    Root::CreateWnd();
    TCustomForm* form = ShownForm();
    if (form == nullptr) return;
    VUXMakeChildWindow(*form, *this);
    form->UpdateControlState();
  }

  /// A form that keeps its own Parent is no child of this control, though its window is one of ours: that window goes
  /// first, by the form's own hand, so that the form takes leave of it as it would of its own, and a focus held inside
  /// it passes up to the form that holds this control rather than to nobody. CreateWnd brings the shown one back.
  void DestroyWindowHandle() override {
    const TLifeGuard alive(this);
    std::vector<TWeakRef<TCustomForm>> hosted = forms_;
    hosted.emplace_back(ShownForm());
    for (const TWeakRef<TCustomForm>& form : hosted) {
      if (!alive) return;
      if (form && IsOurWindow(*form)) form->DestroyHandle();
    }
    if (alive) Root::DestroyWindowHandle();
  }

  /// Raises EConvertError for a class that is no form.
  TForm& CreateForm(const TClass& form_class) {
    return *static_cast<TForm*>(TComponent::Adopt(form_class.New<TForm>(), this));
  }

  void TakeIn(TCustomForm& form) {
    form.Hide();
    if (!use_res_forms_) form.SetParent(this);
    form.SetIsControl(true);
    form.FreeNotification(this);
  }

  void PutAway(TCustomForm& form) const {
    const bool frees_window = save_resources_;
    const TWeakRef<TCustomForm> survivor = &form;
    form.SetAlign(TAlign::alNone);
    form.Hide();
    if (frees_window) VUXFreeResources(survivor);
  }

 private:
  bool IsOurWindow(const TCustomForm& form) const {
    return form.Parent() != this && form.HandleAllocated() &&
           GetAncestor(form.WindowHandle(), GA_PARENT) == this->WindowHandle();
  }

  void Unlist(const TCustomForm* form) {
    const int index = GetFormIndex(form);
    if (index < 0) return;
    forms_.erase(forms_.begin() + index);
    if (active_index_ == index) active_index_ = -1;
    if (active_index_ > index) --active_index_;
    FormRemoved(index);
  }

  std::vector<TWeakRef<TCustomForm>> forms_;
  int active_index_ = -1;
  bool use_res_forms_ = false;
  bool save_resources_ = false;
};

}  // namespace vux
