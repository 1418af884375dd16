#pragma once

#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/pickers/VUXFontCatalog.h>
#include <vux/editlist/pickers/VUXSelfFilling.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/HintWindow.h>

namespace vux {

/// The example stands to the right of the combo box, or of its open list.
VUX_ENUM(TVUXFontComboExampleAlign, eaComboBox, eaDropDownList);
/// The example stands at the list's top right corner, beside the mouse, or to the right of the list at its height.
VUX_ENUM(TVUXFontListExampleAlign, eaListRightTop, eaMousePos, eaRow);

/// What the font combo box and the font list box share. An item is a face name, and its data the ..._FONTTYPE bits.
template <class Root>
class TVUXFontPicker : public TVUXSelfFilling<Root> {
 public:
  using enum TVUXFontCBOption;

  /// Empty while nothing is selected. The setter ignores case, and selects nothing for a name that is not listed.
  std::string SelectedFont() const { return this->ItemText(); }
  void SetSelectedFont(std::string_view name);

  TVUXFontCBOptions Options() const { return options_; }
  void SetOptions(TVUXFontCBOptions value);

  /// Whether a floating window shows ExampleText in the font that the user is at.
  bool ShowExample() const { return show_example_; }
  void SetShowExample(bool value) { show_example_ = value; }
  const std::string& ExampleText() const { return example_text_; }
  void SetExampleText(std::string_view value) { example_text_ = value; }
  int ExampleFontSize() const { return example_font_size_; }
  void SetExampleFontSize(int value) { example_font_size_ = value; }
  /// Null until it is first shown.
  THintWindow* ExampleWindow() const { return example_window_.Get(); }

 protected:
  explicit TVUXFontPicker(TVUXFontCBOptions options);

  template <class Class>
  static void DeclareFontPicker(TClassBuilder<Class>& type, TVUXFontCBOptions options) {
    using Picker = TVUXFontPicker;
    type.Declare("Options", &Picker::Options, &Picker::SetOptions).Default(options);
    type.Declare("ExampleText", &Picker::ExampleText, &Picker::SetExampleText).Default("Abc");
    type.Declare("ExampleFontSize", &Picker::ExampleFontSize, &Picker::SetExampleFontSize).Default(12);
    type.Declare("ShowExample", &Picker::ShowExample, &Picker::SetShowExample).Default(false);
  }

  void FillItems() override;
  void Dispatch(TMessage& message) override;

  /// Whether the options decide which fonts are listed, and a change of the system's fonts rebuilds the list.
  virtual bool FollowsOptions() const { return true; }
  /// Tells the linked size combo box that another font is selected.
  virtual void FontSelected() { on_font_change_(this); }

  /// Draws the symbol of the font's type and chooses the canvas's font. Returns the indent of the name.
  int PrepareFontItem(int index, const TRect& rect);
  /// `corner` is in client coordinates.
  void ShowExampleAt(int index, TPoint corner);
  void HideExample();

 private:
  friend class TVUXFontSizeComboBox;

  void Rebuild();

  TNotifyEvent on_font_change_;
  TBitmap symbols_;
  TOwned<THintWindow> example_window_;
  std::string example_text_ = "Abc";
  int example_font_size_ = 12;
  TVUXFontCBOptions options_;
  bool show_example_ = false;
};

extern template class TVUXFontPicker<TVUXCustomComboBox>;
extern template class TVUXFontPicker<TVUXCustomDerivedImageListBox>;

/// A combo box of the installed fonts. Setting another SelectedFont raises OnChange.
class TVUXFontComboBox : public TVUXFontPicker<TVUXCustomComboBox> {
  VUX_CLASS(TVUXFontComboBox, TVUXFontPicker);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFontComboBox();

  TVUXFontComboExampleAlign ExampleAlign() const { return example_align_; }
  void SetExampleAlign(TVUXFontComboExampleAlign value) { example_align_ = value; }

  /// Takes the screen's list of names as it is, and finds a font's type only when the font is shown.
  bool FastMode() const { return fast_mode_; }
  void SetFastMode(bool value) { fast_mode_ = value; }

 protected:
  void FillItems() override;
  bool FollowsOptions() const override { return !fast_mode_; }
  void FontSelected() override { Change(); }
  void Change() override;
  void Dispatch(TMessage& message) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  TPoint ExampleCorner() const;

  TVUXFontComboExampleAlign example_align_ = TVUXFontComboExampleAlign::eaComboBox;
  bool fast_mode_ = false;
};

/// A list box of the installed fonts.
class TVUXFontListBox : public TVUXFontPicker<TVUXCustomDerivedImageListBox> {
  VUX_CLASS(TVUXFontListBox, TVUXFontPicker);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFontListBox();

  TVUXFontListExampleAlign ExampleAlign() const { return example_align_; }
  void SetExampleAlign(TVUXFontListExampleAlign value) { example_align_ = value; }

 protected:
  void DoSelect() override;
  void Dispatch(TMessage& message) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  TPoint ExampleCorner(TPoint mouse) const;

  int example_index_ = -1;
  TVUXFontListExampleAlign example_align_ = TVUXFontListExampleAlign::eaListRightTop;
};

}  // namespace vux
