#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Memo.h>

#include <map>

namespace vux {

class THintWindow;

/// What becomes of an item that is wider than the box.
VUX_ENUM(TVUXListBoxLargeTextOptions, lbltNone, lbltEndEllipsis, lbltPathEllipsis, lbltHorzScrollBar, lbltShowHint);

/// What the keys Delete, F2 and Insert may do, and how the editor opens.
VUX_ENUM(TVUXListBoxEditOption, lboAllowDelete, lboAllowEdit, lboAllowInsert, lboNo3DFrame, lboSelectText);
using TVUXListBoxEditOptions = TSet<TVUXListBoxEditOption>;

using TVUXListBoxEditShowEvent = TEvent<void(TObject* sender, int index, bool& cancel)>;
using TVUXListBoxEditMeasureEvent = TEvent<void(TObject* sender, int index, int& height)>;
using TVUXListBoxEditChangeEvent = TEvent<void(TObject* sender, int index)>;

/// The state of the "EDIT" theme part in which a list box's border is drawn: one state, the first that holds of
/// disabled, under the mouse and focused, else the normal one.
int VUXListBoxBorderState(bool enabled, bool hot, bool focused);

/// The editor that a list box opens over an item.
class TVUXCustomListBoxEdit : public TMemo {
  VUX_CLASS(TVUXCustomListBoxEdit, TMemo);
};

/// The base of the library's list boxes. It paints every item itself, and lets the user edit them in place.
///
/// It declares "EditOptions", "LargeTextOptions", "MultiLine", "VirtualMode" and the editor's four events.
class TVUXCustomListBox : public TVUXThemed<TVUXLibraryControl<TCustomListBox>> {
  VUX_CLASS(TVUXCustomListBox, TVUXThemed);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TVUXListBoxEditOption;
  using enum TVUXListBoxLargeTextOptions;

  TVUXCustomListBox();
  ~TVUXCustomListBox() override;

  // The items' look

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// The pixels to the left and right of an item's contents.
  std::uint8_t Margin() const { return margin_; }
  void SetMargin(std::uint8_t value) { StoreAndNotify(margin_, value); }

  TColor DisabledColor() const { return disabled_color_; }
  void SetDisabledColor(TColor value) { StoreAndNotify(disabled_color_, value); }
  TColor SelectedColor() const { return selected_color_; }
  void SetSelectedColor(TColor value) { UpdateSelectionLook(selected_color_, value); }
  TColor SelectedFontColor() const { return selected_font_color_; }
  void SetSelectedFontColor(TColor value) { UpdateSelectionLook(selected_font_color_, value); }
  TFontStyles SelectedFontStyle() const { return selected_font_style_; }
  void SetSelectedFontStyle(TFontStyles value) { UpdateSelectionLook(selected_font_style_, value); }

  bool HideFocus() const { return hide_focus_; }
  void SetHideFocus(bool value) { StoreAndNotify(hide_focus_, value); }
  /// The selection shows only while the box has the focus. Not to be had with MultiSelect.
  bool HideSelection() const { return hide_selection_ && !MultiSelect(); }
  void SetHideSelection(bool value) { StoreAndNotify(hide_selection_, value && !MultiSelect()); }

  bool HorzGridLine() const { return horz_grid_line_; }
  void SetHorzGridLine(bool value) { StoreAndNotify(horz_grid_line_, value); }
  TColor HorzGridColor() const { return horz_grid_color_; }
  void SetHorzGridColor(TColor value) { StoreAndNotify(horz_grid_color_, value); }
  TPenStyle HorzGridStyle() const { return horz_grid_style_; }
  void SetHorzGridStyle(TPenStyle value) { StoreAndNotify(horz_grid_style_, value); }

  /// Each of these two switches the other off.
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  TVUXListBoxLargeTextOptions LargeTextOptions() const { return large_text_options_; }
  void SetLargeTextOptions(TVUXListBoxLargeTextOptions value);

  /// The items are measured one by one.
  bool AutoHeight() const { return auto_height_; }
  void SetAutoHeight(bool value);
  /// The items come from OnData.
  bool VirtualMode() const { return virtual_mode_; }
  void SetVirtualMode(bool value);

  // The box's look

  /// The border shows only under the mouse and with the focus.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  /// Takes effect on a parent that offers its background.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool VerticalScrollBar() const { return vertical_scroll_bar_; }
  void SetVerticalScrollBar(bool value);

  /// The text that is measured and shown for an item.
  virtual std::string GetStringValue(int index) const { return Items()[index]; }

  // Editing in place

  TVUXListBoxEditOptions EditOptions() const { return edit_options_; }
  void SetEditOptions(TVUXListBoxEditOptions value);

  /// Opens the editor on the current item, or with `is_new` on an empty one that is inserted at `index`.
  virtual void EnterEditMode(bool is_new, int index);
  /// Closes the editor without storing its text.
  virtual void CancelEditMode();
  void AddItemByEditor() { EnterEditMode(true, -1); }
  /// Ignores an item that there is not.
  void DisplayEditor(int index);
  void HideEditor() { CancelEditMode(); }
  /// Null unless it is open.
  TVUXCustomListBoxEdit* Editor() const { return editor_.Get(); }

  /// With single selection, the item that moves up is selected.
  void DeleteSelected() override;

  /// The user has changed the selection.
  TNotifyEvent OnSelect;
  TVUXListBoxEditShowEvent OnEditShow;
  TVUXListBoxEditMeasureEvent OnEditMeasure;
  TVUXListBoxEditChangeEvent OnEditChange;
  TNotifyEvent OnEditHide;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void PaintItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  bool ControlSupportsXP() const override { return true; }
  void DoThemeChanged() override { RecreateWnd(); }

  /// Raises OnSelect.
  virtual void DoSelect() { OnSelect(this); }
  /// The width that an item needs on one line.
  virtual int GetHorzExtent(int index);
  virtual bool CanEdit() const { return !virtual_mode_; }
  virtual TRect GetEditRect(int index) { return ItemRect(index); }
  /// For a descendant that is bound to data: the item that a painted copy shows.
  virtual int GetFieldValue() const { return -1; }

  /// What the margins and the grid line leave of an item.
  TRect ContentRect(const TRect& item) const;
  /// The DrawText flag that LargeTextOptions asks for, or 0.
  UINT EllipsisFlag() const;
  TVUXDrawTextStyles TextStyle() const;
  /// The size of a text in the control's font: on one line, or wrapped at `wrap_width`.
  TSize MeasureText(std::string_view text, std::optional<int> wrap_width = std::nullopt);

 private:
  template <class Field>
  void UpdateSelectionLook(Field& field, Field value) {
    if (StoreIfChanged(field, value) && !IsDesigning()) Invalidate();
  }

  void ChooseStyle();
  void WMSize(TMessage& message);
  void Remeasure();

  // Long items
  void TrackExtent(TMessage& message);
  void SetWidestExtent(int value);
  void RecomputeExtent();
  /// Takes an item of `extent` from the counts; false if none was counted.
  bool ForgetExtent(int extent);
  void UpdateItemHint(const TMessage& message);
  void HideItemHint();

  // Background and border
  bool DispatchBackground(TMessage& message);
  bool IsSeeThrough() const;
  void RestoreBackground(HDC dc, const TRect& area);
  void PaintItemBackground(int index, const TRect& rect, bool highlighted);
  void WMPaint(TMessage& message);
  void FlatBorderChanged(bool is_held);
  void DrawBorder();
  void DrawThemedBorder(HDC dc, const TRect& whole);

  // The editor
  int InsertEmptyItem(int index);
  void PlaceEditor();
  void RevealItem(int index);
  void SelectOnly(int index);
  void StoreEditorText();
  void EditorKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void EditorExit(TObject* sender);

  /// Posted to the list box when it has an editor to free.
  static constexpr UINT kFreeEditorMessage = CM_BASE + 250;
  static constexpr int kUnknownTopIndex = -20;

  TVUX3DCaption font_3d_;
  TOwned<THintWindow> hint_window_;
  TOwned<TVUXCustomListBoxEdit> editor_;
  TOwned<TVUXCustomListBoxEdit> closed_editor_;  // until its handler has returned
  int edit_index_ = -1;
  int last_top_index_ = -1;
  int widest_extent_ = 0;
  std::map<int, int> extent_counts_;  // how many items are as wide as each extent, while the scroll bar follows them
  TColor disabled_color_ = clWindow;
  TColor selected_color_ = clHighlight;
  TColor selected_font_color_ = clHighlightText;
  TColor horz_grid_color_ = clSilver;
  TFontStyles selected_font_style_;
  TPenStyle horz_grid_style_ = TPenStyle::psSolid;
  TVUXListBoxEditOptions edit_options_;
  TVUXListBoxLargeTextOptions large_text_options_ = lbltNone;
  std::uint8_t margin_ = 1;
  bool auto_height_ = false;
  bool flat_ = false;
  bool hide_focus_ = false;
  bool hide_selection_ = false;
  bool horz_grid_line_ = false;
  bool multi_line_ = false;
  bool transparent_ = false;
  bool vertical_scroll_bar_ = true;
  bool virtual_mode_ = false;
  bool is_mouse_in_control_ = false;
  bool keeps_editor_open_ = false;
  bool is_in_editor_handler_ = false;
  bool is_remeasuring_ = false;
};

/// The base of the list boxes that make their own items. It skips what older forms stored of an image list box.
class TVUXCustomDerivedImageListBox : public TVUXCustomListBox {
  VUX_CLASS(TVUXCustomDerivedImageListBox, TVUXCustomListBox);

 public:
  void DefineProperties(TFiler& filer) override;
};

}  // namespace vux
