#pragma once

#include <vux/platform/stock/ListControl.h>

namespace vux {

/// The items of the two virtual styles are not stored: `Count` says how many there are, and OnData supplies each.
VUX_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw);

using TLBGetDataEvent = TEvent<void(TWinControl* control, int index, std::string& data)>;
using TLBGetDataObjectEvent = TEvent<void(TWinControl* control, int index, TItemData& data)>;
/// Answers with the index of the item that begins with `text`, or -1.
using TLBFindDataEvent = TEvent<int(TWinControl* control, std::string_view text)>;

/// The system's list box. OnClick is raised whenever the user changes the selection. With MultiSelect, `ItemIndex` is
/// the item that has the focus frame.
class TCustomListBox : public TCustomListControl {
  VUX_CLASS(TCustomListBox, TCustomListControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TListBoxStyle;

  TCustomListBox();

  /// A change to or from a virtual style empties the list.
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  bool IsVirtual() const { return style_ == lbVirtual || style_ == lbVirtualOwnerDraw; }
  /// Raises EInvalidOperation unless the style is virtual.
  void SetCount(int value);

  /// Whether characters that are typed in quick succession select the first item that begins with them all.
  bool AutoComplete() const { return auto_complete_; }
  void SetAutoComplete(bool value) { auto_complete_ = value; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);
  /// How many columns are in view in a list that scrolls sideways; 0 for one that scrolls down.
  int Columns() const { return columns_; }
  void SetColumns(int value);
  bool IntegralHeight() const { return integral_height_; }
  void SetIntegralHeight(bool value);
  int ItemHeight() const override;
  /// The distance of the tab stops in dialog units; 0 leaves tabs unexpanded.
  int TabWidth() const { return tab_width_; }
  void SetTabWidth(int value);

  // Selection

  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool value);
  /// Whether several items are selected with Shift and Ctrl, and not by a plain click on each.
  bool ExtendedSelect() const { return extended_select_; }
  void SetExtendedSelect(bool value);

  /// These two raise the list-index error.
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  /// -1 without MultiSelect.
  int SelCount() const;
  void ClearSelection();
  virtual void DeleteSelected();

  // Geometry

  int TopIndex() const;
  void SetTopIndex(int value);
  /// In client coordinates; empty for an item that there is not.
  TRect ItemRect(int index);
  /// The item at a client position. Below the last one: -1 with `existing`, otherwise `Count`.
  int ItemAtPos(TPoint pos, bool existing);

  TLBGetDataEvent OnData;
  TLBGetDataObjectEvent OnDataObject;
  TLBFindDataEvent OnDataFind;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void KeyPress(char& key) override;
  bool HasVariableHeights() const override { return style_ == lbOwnerDrawVariable; }
  bool IsOwnerDrawn() const override { return style_ != lbStandard; }

 private:
  class TItems;

  TItems& BoxItems() const;
  bool IsItemsStored() const { return !IsVirtual(); }
  void ApplyColumnWidth();
  void SelectByUser(int index);

  std::string typed_;
  DWORD last_typed_at_ = 0;
  int top_index_ = 0;  // while there is no window
  int columns_ = 0;
  int tab_width_ = 0;
  TListBoxStyle style_ = lbStandard;
  TBorderStyle border_style_ = TBorderStyle::bsSingle;
  bool auto_complete_ = true;
  bool extended_select_ = true;
  bool integral_height_ = false;
  bool multi_select_ = false;
};

/// The list box that a form holds.
class TListBox : public TCustomListBox {
  VUX_CLASS(TListBox, TCustomListBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
