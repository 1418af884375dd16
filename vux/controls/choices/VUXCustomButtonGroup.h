#pragma once

#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/controls/panels/VUXCustomGroupBox.h>
#include <vux/platform/runtime/StringList.h>

#include <vector>

namespace vux {

/// The help context of a group's buttons: none, the group's, or the group's plus their number from 1.
VUX_ENUM(TVUXChildHelpContextID, ciDefault, ciSameAsParent, ciAutoNumbered);

using TVUXChildBtnClick = TEvent<void(TObject* sender, int button_index)>;

/// A group box that makes a button for each line of Items and arranges them in columns, filled one after the other.
/// Its glyph, focus and layout properties are those of the buttons; see TVUXButtonControl.
class TVUXCustomButtonGroup : public TVUXCustomGroupBox {
  VUX_CLASS(TVUXCustomButtonGroup, TVUXCustomGroupBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr int kMaxColumns = 12;

  TVUXCustomButtonGroup();

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  void SetItems(const TStrings& value) { items_.Assign(value); }

  // The layout

  int Columns() const { return columns_; }
  void SetColumns(int value);
  /// With a negative one the rows share the height.
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int value) { UpdateLayout(item_height_, value); }
  /// The indent of the first column.
  int ItemOffset() const { return item_offset_; }
  void SetItemOffset(int value) { UpdateLayout(item_offset_, value); }

  // The buttons

  TVUXGlyphTextLayout& BtnAlignment() { return btn_alignment_; }
  const TVUXGlyphTextLayout& BtnAlignment() const { return btn_alignment_; }
  void SetBtnAlignment(const TVUXGlyphTextLayout& value) { btn_alignment_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }
  bool FlatGlyphs() const { return flat_glyphs_; }
  void SetFlatGlyphs(bool value) { UpdateButtonLook(flat_glyphs_, value); }
  TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(TColor value) { UpdateButtonLook(focus_color_, value); }
  TVUXGlyphTextFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TVUXGlyphTextFocusStyle value) { UpdateButtonLook(focus_style_, value); }
  bool UseFocusColor() const { return use_focus_color_; }
  void SetUseFocusColor(bool value) { UpdateButtonLook(use_focus_color_, value); }
  bool UseBitmap() const { return use_bitmap_; }
  void SetUseBitmap(bool value) { UpdateButtonLook(use_bitmap_, value); }
  bool GlyphFlat() const { return glyph_flat_; }
  void SetGlyphFlat(bool value) { UpdateButtonLook(glyph_flat_, value); }
  std::uint8_t GlyphSize() const { return glyph_size_; }
  void SetGlyphSize(std::uint8_t value) { UpdateButtonLook(glyph_size_, value); }
  bool GlyphTransparent() const { return glyph_transparent_; }
  void SetGlyphTransparent(bool value) { UpdateButtonLook(glyph_transparent_, value); }
  TColor GlyphTransparentColor() const { return glyph_transparent_color_; }
  void SetGlyphTransparentColor(TColor value) { UpdateButtonLook(glyph_transparent_color_, value); }
  TVUXChildHelpContextID HelpContextBtn() const { return help_context_btn_; }
  void SetHelpContextBtn(TVUXChildHelpContextID value) { UpdateButtonLook(help_context_btn_, value); }

  /// The buttons' strip. Negative indexes are ignored.
  TVUXCustomImageList* GlyphImageList() const { return glyph_link_.List(); }
  void SetGlyphImageList(TVUXCustomImageList* value);
  int GlyphListIndex() const { return glyph_list_index_; }
  void SetGlyphListIndex(int value) { UpdateGlyphIndex(glyph_list_index_, value); }
  int GlyphImageIndex() const { return glyph_image_index_; }
  void SetGlyphImageIndex(int value) { UpdateGlyphIndex(glyph_image_index_, value); }
  bool IMLGlyphEmpty() const { return !glyph_link_.IsValidItem(glyph_list_index_, glyph_image_index_); }

  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  virtual bool CanModify() const { return !read_only_; }

  /// Between these OnChange does not fire. With `notify` the end fires it once, with the index -1.
  void BeginUpdate() { is_updating_ = true; }
  void EndUpdate(bool notify);

  /// A button has changed the group's value. Follows OnClick.
  TVUXChildBtnClick OnChange;

  // For the buttons
  void RegisterButton(TVUXButtonControl& button) { buttons_.push_back(&button); }
  void UnRegisterButton(TVUXButtonControl& button) { std::erase(buttons_, &button); }
  int IndexOfButton(const TObject* button) const;
  void ButtonClick(TObject* sender);

  void GetChange(TObject* sender) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void GetChildren(const TGetChildProc&, TComponent*) override {}

 protected:
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }

  /// Null for an index that there is not.
  TVUXButtonControl* ButtonAt(int index) const;

  /// Makes one more button, which registers itself.
  virtual void CreateButton() = 0;
  virtual void SetUpButton(TVUXButtonControl& button, int index);

  /// Checks the buttons as the value says. It is called through ShowValue, so that they do not report back.
  virtual void CheckButtons() = 0;
  void ShowValue();

  /// Takes the value from the buttons after the one at `index` has changed, and raises the events.
  virtual void ButtonChanged(int index) = 0;
  void AnnounceChange(int index, bool is_new_value);

  /// The items have changed, and the buttons are about to follow.
  virtual void ValidateItems() {}
  void UpdateButtons();

  template <class T>
  void UpdateButtonLook(T& field, T value) {
    if (vux::StoreIfChanged(field, value)) UpdateButtons();
  }

  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;
  void DoThemeChanged() override;
  bool CanAutoSize(int& new_width, int& new_height) override;

 private:
  void UpdateLayout(int& field, int value);
  void UpdateGlyphIndex(int& index, int value);
  bool IsGlyphImageListStored() const { return glyph_link_.IsStoredByName(); }
  void ItemsChange(TObject* sender);
  void GetIMLGlyphChange(TObject* /*sender*/) { UpdateButtons(); }

  void SetButtonCount(int count);
  void TakeFocusFromButton();
  THelpContext HelpContextOf(int index) const;
  int RowCount() const { return (ButtonCount() + columns_ - 1) / columns_; }
  TRect ButtonArea() const;
  void ArrangeButtons();

  std::vector<TVUXButtonControl*> buttons_;
  TStringList items_;
  TVUXGlyphTextLayout btn_alignment_;
  TVUX3DCaption font_3d_;
  TVUXImageListLink glyph_link_;
  int glyph_list_index_ = 0;
  int glyph_image_index_ = 0;
  int columns_ = 1;
  int item_height_ = -1;
  int item_offset_ = 4;
  TColor focus_color_ = clGray;
  TColor glyph_transparent_color_ = clOlive;
  TVUXGlyphTextFocusStyle focus_style_ = TVUXGlyphTextFocusStyle::fcText;
  TVUXChildHelpContextID help_context_btn_ = TVUXChildHelpContextID::ciDefault;
  std::uint8_t glyph_size_ = TVUXButtonControl::kDefaultGlyphSize;
  bool flat_glyphs_ = false;
  bool glyph_flat_ = false;
  bool glyph_transparent_ = false;
  bool use_bitmap_ = false;
  bool use_focus_color_ = false;
  bool read_only_ = false;
  bool is_updating_ = false;
  bool is_showing_value_ = false;
};

}  // namespace vux
