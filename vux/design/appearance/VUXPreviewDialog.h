#pragma once

#include <vux/design/services/VUXEditorDialog.h>
#include <vux/platform/windowing/Application.h>

#include <functional>
#include <optional>

namespace vux {

class TVUXColorComboBox;

/// An editor dialog whose controls are tied to the properties of the object that its preview control owns.
///
/// The controls act on that object alone, which Edit copies in before and out after OK, so Cancel changes nothing.
/// Each change of a control sets its property and then loads all controls again, so that those which depend on it
/// follow; loading itself changes nothing.
///
/// Its colour combos share the development environment's custom colours, which the first of them loads when the dialog
/// is made and saves when it closes, and a button that is docked to one of them opens the colour dialog.
class TVUXPreviewDialog : public TVUXEditorDialog {
  VUX_CLASS(TVUXPreviewDialog, TVUXEditorDialog);

 public:
  /// Loads every control from the preview.
  void SetLabels();

  /// Shows the dialog on a copy of `value`, which takes the result on OK.
  bool Edit(TPersistent& value);

 protected:
  using TVUXEditorDialog::TVUXEditorDialog;

  void AfterConstruction() override;
  void DoClose(TCloseAction& action) override;

  /// The preview's object.
  virtual TPersistent& Edited() = 0;

  /// Loads what no binding covers.
  virtual void ShowValues() {}

  /// Ties a spin edit, colour combo, combo of value names, check box or edit to a published property. Item i of a
  /// combo of value names stands for the value with ordinal i.
  void Bind(std::string_view control, TObject& object, std::string_view property);
  /// For controls that are named after their properties.
  void Bind(TObject& object, std::initializer_list<std::string_view> properties);
  /// Ties a check box to the member of a set that has this ordinal.
  void BindMember(std::string_view check_box, TObject& object, std::string_view property, int member);
  /// Ties a radio button to the value of a property that has this ordinal.
  void BindValue(std::string_view radio_button, TObject& object, std::string_view property, int value);
  /// Lets the button "Reset" put a new `T` into the preview.
  template <class T>
  void BindReset() {
    OnClickOf("Reset", [this] { Edited().Assign(T()); });
  }

  /// The number in a numeric edit, such as a spin edit: its published Value.
  std::int64_t Number(std::string_view edit) const;
  void SetNumber(std::string_view edit, std::int64_t value);

  /// A handler that runs `edit` and then SetLabels, unless it is SetLabels that has changed the control.
  TNotifyEvent Editing(std::function<void()> edit);
  void OnClickOf(std::string_view control, std::function<void()> edit);

 private:
  void ShareCustomColors();

  std::vector<std::function<void()>> loaders_;
  TVUXColorComboBox* first_color_combo_ = nullptr;
  bool is_showing_values_ = false;
};

/// Shows a dialog that picks one value, owned by the application, on `value`: the chosen value, or nothing on Cancel.
template <class Dialog, class T>
std::optional<T> VUXPickValue(T value, void (Dialog::*set)(T), T (Dialog::*get)() const) {
  const auto dialog = CreateOwned<Dialog>(&Application());
  (dialog.Get()->*set)(value);
  if (!dialog->Execute()) return std::nullopt;
  return (dialog.Get()->*get)();
}

}  // namespace vux
