#pragma once

#include <vux/system/dialogs/VUXBaseDialog.h>

namespace vux {

class TCustomForm;

/// The kinds of form that are listed only on request. The parent form is the component's owner.
VUX_ENUM(TVUXWLOption, wlAddInVisible, wlAddDialogForms, wlAddMainForm, wlAddParentForm, wlAddNoCaptionForms);
using TVUXWLOptions = TSet<TVUXWLOption>;

using TVUXWLFormEvent = TEvent<void(TObject* sender, TCustomForm* form, bool& accept)>;

/// Lists the application's forms and brings the chosen one to the front. Its hints go to OK, the custom button and
/// Cancel.
class TVUXWindowListDlg : public TVUXBaseDialog {
  VUX_CLASS(TVUXWindowListDlg, TVUXBaseDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Execute() override { return ExecuteEnh(nullptr); }

  /// Over `form`, if there is one. True if a form was chosen and shown.
  bool ExecuteEnh(TForm* form);

  /// The form that was chosen in the last execution, for as long as it lives.
  TCustomForm* SelectedForm() const { return selected_form_; }

  /// The text above the list.
  const std::string& Description() const { return description_; }
  void SetDescription(std::string_view value) { description_ = value; }
  TVUXWLOptions Options() const { return options_; }
  void SetOptions(TVUXWLOptions value) { options_ = value; }

  /// Asked about every form. It cannot bring back one that Options leave out.
  TVUXWLFormEvent OnList;
  /// Asked before the chosen form is shown.
  TVUXWLFormEvent OnShow;

 private:
  bool IsAllowedByOptions(const TCustomForm& form) const;
  bool ShowSelectedForm();

  std::string description_;
  TWeakRef<TCustomForm> selected_form_;
  TVUXWLOptions options_ = {TVUXWLOption::wlAddInVisible};
};

}  // namespace vux
