#include <vux/core/base/VUXConst.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/dialogs/VUXDialogForm.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>

namespace vux {

namespace {

using enum TVUXWLOption;

constexpr TRect ButtonAt(int top) { return Bounds(300, top, 86, 24); }

class TWindowListForm : public TVUXDialogForm {
 public:
  explicit TWindowListForm(std::string_view description) : TVUXDialogForm(-12) {
    auto& label = Add<TLabel>(Bounds(6, 10, 0, 0));
    label.SetTransparent(true);
    label.SetCaption(description);
    label.SetFocusControl(&list_);
    list_.SetItemHeight(13);
    list_.OnClick = [this](TObject*) { FollowSelection(); };
    list_.OnDblClick = [this](TObject*) {
      if (HasSelection()) ok_button_.Click();
    };
    SetActiveControl(&list_);
    FollowSelection();
    FitClient(ok_button_, list_.BoundsRect().bottom + 6);
  }

  void List(TCustomForm& form) {
    forms_.emplace_back(&form);
    list_.Items().AddObject(form.Caption(), ToLParam(&form));
    list_.SetItemIndex(0);
    FollowSelection();
  }

  /// Null also for a form that has been freed since it was listed.
  TCustomForm* SelectedForm() const {
    if (!HasSelection()) return nullptr;
    const TItemData selected = list_.Items().Objects(list_.ItemIndex());
    for (TCustomForm* form : forms_) {
      if (ToLParam(form) == selected) return form;
    }
    return nullptr;
  }

  std::vector<TControl*> HintedControls() const override { return {&ok_button_, &custom_button_, &cancel_button_}; }

 private:
  bool HasSelection() const { return list_.HasItem(list_.ItemIndex()); }
  void FollowSelection() { ok_button_.SetEnabled(HasSelection()); }

  std::vector<TWeakRef<TCustomForm>> forms_;
  TVUXButton& ok_button_ = AddOKButton(ButtonAt(24));
  TVUXButton& cancel_button_ = AddCancelButton(ButtonAt(51));
  TVUXButton& custom_button_ = Put(CustomButton(), ButtonAt(85));
  TListBox& list_ = Add<TListBox>(Bounds(6, 25, 287, 227));
};

}  // namespace

void TVUXWindowListDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish(kDialogProperties);
  type.Publish("Description", &Self::Description, &Self::SetDescription).Default("");
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TVUXWLOptions{wlAddInVisible});
  type.Publish("OnList", &Self::OnList);
  type.Publish("OnShow", &Self::OnShow);
}

bool TVUXWindowListDlg::ExecuteEnh(TForm* form) {
  const TLifeGuard alive(this);
  selected_form_ = nullptr;
  const auto dialog = CreateOwned<TWindowListForm>(nullptr, description_.empty() ? IDS_WLDESC : description_);
  for (const TWeakRef<TCustomForm>& candidate : Screen().Forms()) {
    bool accept = candidate != dialog.Get();
    if (candidate) OnList(this, candidate, accept);
    if (!alive) return false;
    if (candidate && accept && IsAllowedByOptions(*candidate)) dialog->List(*candidate);
  }
  if (BaseExecute(*dialog, form, IDS_WLCAPTION) != mrOk || !alive) return false;
  selected_form_ = dialog->SelectedForm();
  return ShowSelectedForm();
}

bool TVUXWindowListDlg::IsAllowedByOptions(const TCustomForm& form) const {
  TVUXWLOptions needed;
  needed.Set(wlAddInVisible, !form.Visible());
  needed.Set(wlAddDialogForms, form.BorderStyle() == TFormBorderStyle::bsDialog);
  needed.Set(wlAddMainForm, &form == Application().MainForm());
  needed.Set(wlAddParentForm, &form == Owner());
  needed.Set(wlAddNoCaptionForms, VUXEmpty(form.Caption()));
  return (needed - options_).IsEmpty();
}

bool TVUXWindowListDlg::ShowSelectedForm() {
  const TWeakRef<TCustomForm> form = selected_form_;
  bool accept = true;
  if (form) OnShow(this, form, accept);
  if (!form || !accept) return false;
  if (form->WindowState() == TWindowState::wsMinimized) form->SetWindowState(TWindowState::wsNormal);
  if (form) form->Show();
  return true;
}

}  // namespace vux
