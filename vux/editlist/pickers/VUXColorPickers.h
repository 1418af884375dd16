#pragma once

#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/pickers/VUXColorItems.h>
#include <vux/editlist/pickers/VUXSelfFilling.h>
#include <vux/platform/stock/ColorDialog.h>

namespace vux {

class TCustomIniFile;

using TVUXOnColorDialogEvent = TEvent<void(TObject* sender, TColorDialog& dialog)>;

/// What the colour combo box and the colour list box share.
template <class Root>
class TVUXColorPicker : public TVUXSelfFilling<Root> {
 public:
  using enum TVUXColorCBOption;
  using enum TVUXColorCBStyle;

  /// kUnknownColor while nothing is selected.
  TColor SelectedColor() const { return GetColor(this->ItemIndex()); }
  void SetSelectedColor(TColor value);
  std::string SelectedColorName() const { return GetColorName(this->ItemIndex()); }

  /// kUnknownColor, and an empty name, for an item that there is not.
  TColor GetColor(int index) const;
  std::string GetColorName(int index) const;

  /// In custom mode the items themselves, as lines Name=Value; otherwise the custom colours of the dialog, of which the
  /// setter takes only well-formed ones.
  TStrings& CustomColors() { return custom_colors_; }
  const TStrings& CustomColors() const { return custom_colors_; }
  void SetCustomColors(const TStrings& value);
  bool CustomMode() const { return custom_mode_; }
  void SetCustomMode(bool value);
  /// These two do nothing without settings.
  void LoadCustomColors(const TCustomIniFile* ini_file, std::string_view section);
  void SaveCustomColors(TCustomIniFile* ini_file, std::string_view section) const;

  TVUXColorCBOptions Options() const { return options_; }
  void SetOptions(TVUXColorCBOptions value);
  TVUXColorCBStyle DisplayStyle() const { return display_style_; }
  void SetDisplayStyle(TVUXColorCBStyle value);

  /// Shows the colour dialog with `list` as its custom colours. If the user confirms, it selects the colour and updates
  /// the list. False without a dialog in custom mode.
  bool ExecuteEnh(TStrings& list);
  bool Execute() { return ExecuteEnh(custom_colors_); }
  TColorDialogOptions DlgOptions() const { return dlg_options_; }
  void SetDlgOptions(TColorDialogOptions value) { dlg_options_ = value; }
  THelpContext DlgHelpContext() const { return dlg_help_context_; }
  void SetDlgHelpContext(THelpContext value) { dlg_help_context_ = value; }

  TVUXOnColorDialogEvent OnBeforeDialogShow;
  TVUXOnColorDialogEvent OnAfterDialogShow;

 protected:
  TVUXColorPicker();

  template <class Class>
  static void PublishColorPicker(TClassBuilder<Class>& type) {
    using Picker = TVUXColorPicker;
    type.Publish("About");
    type.Publish("CustomColors", &Picker::CustomColors, &Picker::SetCustomColors);
    type.Publish("CustomMode", &Picker::CustomMode, &Picker::SetCustomMode).Default(false);
    type.Publish("DlgOptions", &Picker::DlgOptions, &Picker::SetDlgOptions).Default(TColorDialogOptions());
    type.Publish("DlgHelpContext", &Picker::DlgHelpContext, &Picker::SetDlgHelpContext).Default(0);
    type.Publish("DisplayStyle", &Picker::DisplayStyle, &Picker::SetDisplayStyle).Default(csColorText);
    type.Publish("Options", &Picker::Options, &Picker::SetOptions).Default(kDefaultOptions);
    type.Publish("OnBeforeDialogShow", &Picker::OnBeforeDialogShow);
    type.Publish("OnAfterDialogShow", &Picker::OnAfterDialogShow);
  }

  void FillItems() final { CreateColorList(); }
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

  /// Makes the items anew, and selects the same colour again.
  virtual void CreateColorList();
  /// For a descendant that is bound to data: the colour that a painted copy shows.
  virtual TColor GetColorValue() const { return clNone; }
  /// The font or the display style has changed.
  virtual void LookChanged() { this->RecreateWnd(); }
  /// The setter has selected another item.
  virtual void SelectionSet() {}

  TVUXColorSwatch SwatchOf(int index) const;

 private:
  static constexpr TVUXColorCBOptions kDefaultOptions{coDefaultColors, coAllowAnyColor};

  void CustomColorsChanged(TObject* sender);

  TStringList custom_colors_;
  THelpContext dlg_help_context_ = 0;
  TColorDialogOptions dlg_options_;
  TVUXColorCBOptions options_ = kDefaultOptions;
  TVUXColorCBStyle display_style_ = csColorText;
  bool custom_mode_ = false;
};

extern template class TVUXColorPicker<TVUXCustomComboBox>;
extern template class TVUXColorPicker<TVUXCustomDerivedImageListBox>;

/// A combo box of colours. Outside custom mode, setting another SelectedColor raises OnChange.
class TVUXCustomColorComboBox : public TVUXColorPicker<TVUXCustomComboBox> {
  VUX_CLASS(TVUXCustomColorComboBox, TVUXColorPicker);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomColorComboBox();

 protected:
  void LookChanged() override;
  void SelectionSet() override { Change(); }
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  int FieldHeight() const override;
};

class TVUXColorComboBox : public TVUXCustomColorComboBox {
  VUX_CLASS(TVUXColorComboBox, TVUXCustomColorComboBox);
};

/// A list box of colours. Its SelectedColor is the chosen one; the published property of that name is still the colour
/// of the selection bar.
class TVUXCustomColorListBox : public TVUXColorPicker<TVUXCustomDerivedImageListBox> {
  VUX_CLASS(TVUXCustomColorListBox, TVUXColorPicker);
  static void Describe(TClassBuilder<Self>& type);

 protected:
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int, int&) override {}
};

class TVUXColorListBox : public TVUXCustomColorListBox {
  VUX_CLASS(TVUXColorListBox, TVUXCustomColorListBox);
};

}  // namespace vux
