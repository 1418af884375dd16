#pragma once

#include <vux/editlist/pickers/VUXFontPickers.h>

namespace vux {

/// A font combo box, as the size combo box sees the pickers that it can follow: it adds nothing.
class TVUXSpecialFontComboBox : public TVUXFontComboBox {
  VUX_CLASS(TVUXSpecialFontComboBox, TVUXFontComboBox);
};

/// A font list box, as the size combo box sees the pickers that it can follow: it adds nothing.
class TVUXSpecialFontListBox : public TVUXFontListBox {
  VUX_CLASS(TVUXSpecialFontListBox, TVUXFontListBox);
};

/// A combo box of the sizes of one font. It can follow a font combo box or a font list box.
class TVUXFontSizeComboBox : public TVUXCustomComboBox {
  VUX_CLASS(TVUXFontSizeComboBox, TVUXCustomComboBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFontSizeComboBox();

  const std::string& FontName() const { return font_name_; }
  void SetFontName(std::string_view value);

  /// The picker whose choices become FontName. There is only one: each setter replaces what the other has set.
  TVUXFontComboBox* FontCombo() const { return dynamic_cast<TVUXFontComboBox*>(font_control_.Get()); }
  void SetFontCombo(TVUXFontComboBox* value) { SetFontControl(value); }
  TVUXFontListBox* FontList() const { return dynamic_cast<TVUXFontListBox*>(font_control_.Get()); }
  void SetFontList(TVUXFontListBox* value) { SetFontControl(value); }

  /// -1 while the text is no number. Setting it raises OnChange; a size outside 1 to 999 becomes DefaultSize.
  int Selected() const;
  void SetSelected(int size);

  int DefaultSize() const { return default_size_; }
  void SetDefaultSize(int value) { default_size_ = value; }
  /// Whether a size that a raster font lacks gives way to the nearest that it has.
  bool UseNearestSize() const { return use_nearest_size_; }
  void SetUseNearestSize(bool value) { use_nearest_size_ = value; }
  /// Whether a size can be typed.
  bool EditorEnabled() const { return HasEdit(); }
  void SetEditorEnabled(bool value) { SetStyle(value ? csDropDown : csDropDownList); }

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;
  void KeyPress(char& key) override;

 private:
  void SetFontControl(TWinControl* value);
  /// The event by which the linked picker announces a choice; null without a picker.
  TNotifyEvent* FontChangeEvent() const;
  void FontPicked(TObject* sender);
  void BuildSizeList();
  void ShowSize(const std::string& text);
  bool IsValidKey(char key) const;

  std::string font_name_;
  TWeakRef<TWinControl> font_control_;
  int default_size_ = 10;
  bool use_nearest_size_ = false;
};

}  // namespace vux
