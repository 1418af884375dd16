#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/platform/stock/ComboBox.h>

namespace vux {

/// The base of the library's combo boxes. It adds a block of recent choices at the top of the list, a flat border, a
/// jump of the focus after a choice, and a search that completes the typed text. All its properties are declared for
/// descendants to publish.
class TVUXCustomComboBox : public TVUXLibraryControl<TCustomComboBox> {
  VUX_CLASS(TVUXCustomComboBox, TVUXLibraryControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomComboBox();

  /// The border is sunken only under the mouse and with the focus.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);

  /// The width of the open list; 0 for that of the control.
  int DropDownWidth() const { return drop_down_width_; }
  void SetDropDownWidth(int value);

  /// Gets the focus after Enter, and after a choice that was not made with a navigation key.
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* value);

  /// Whether copies of the latest choices stand at the top of Items. Switching it on makes the style csOwnerDrawFixed.
  bool MRUList() const { return mru_list_; }
  void SetMRUList(bool value);
  int MRUMax() const { return mru_max_; }
  void SetMRUMax(int value);
  bool isMRUItem(int index) const { return index < recent_count_; }

  /// Whether the text is completed `Interval` milliseconds after the last key. Changing it sorts the list, except
  /// while a form is read.
  bool Search() const { return search_; }
  void SetSearch(bool value);
  int Interval() const { return interval_; }
  void SetInterval(int value) { interval_ = value; }

  void Notification(TComponent* component, TOperation operation) override;

  /// The user has chosen an item.
  TNotifyEvent OnSelect;
  /// The left button has gone down in the edit part.
  TNotifyEvent OnEditClick;

 protected:
  /// The height with which the items of the font and printer pickers start.
  static constexpr int kPickerItemHeight = 15;

  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void ComboWndProc(TMessage& message) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  int PinnedCount() const override { return recent_count_; }
  void ItemDeleted(int index) override;
  void ItemsCleared() override { recent_count_ = 0; }

  /// Raises OnSelect.
  virtual void DoSelect() { OnSelect(this); }

  /// The double line under the last of the recent items, in the open list.
  void DrawSeparator(int index, const TRect& rect, TOwnerDrawState state);
  /// Greys the text of a disabled item, and makes the brush clear for it.
  void PrepareItemText(TOwnerDrawState state);
  /// Makes the items as high as a line of the font.
  void FitItemsToFont();

 private:
  /// The height of a row of the open list: the items', and room for the separator with the recent block.
  int RowHeight() const;
  void MeasureFixedRow(MEASUREITEMSTRUCT& item) const;
  void SelectionChanged();
  void RememberChoice();
  void TrimRecentItems(int count);
  void JumpToFocusControl(bool wake_its_host);
  void Leave();
  void ArmSearch(WORD key);
  void CompleteText(TObject* sender);
  void ApplyDropDownWidth();
  void DrawBorder(HDC dc = nullptr, bool is_leaving = false);

  TVUXPoolTimer search_timer_{{this, &Self::CompleteText}};
  TWeakRef<TWinControl> focus_control_;
  int drop_down_width_ = 0;
  int interval_ = 1500;
  int mru_max_ = 5;
  int recent_count_ = 0;
  bool flat_ = false;
  bool mru_list_ = false;
  bool search_ = false;
  bool is_mouse_in_control_ = false;
  bool is_navigating_ = false;
};

/// The combo box that a form holds.
class TVUXComboBox : public TVUXCustomComboBox {
  VUX_CLASS(TVUXComboBox, TVUXCustomComboBox);
  static void Describe(TClassBuilder<Self>& type);
};

// What the combo boxes that make their own items publish, in the order in which they do.
inline constexpr std::string_view kPickerProperties[] = {
    "About",          "Color",     "Ctl3D",        "DragMode", "DragCursor",  "DropDownCount", "DropDownWidth",
    "Enabled",        "Flat",      "FocusControl", "Font",     "ParentColor", "ParentCtl3D",   "ParentFont",
    "ParentShowHint", "PopupMenu", "ShowHint",     "TabOrder", "TabStop",     "Visible"};
inline constexpr std::string_view kPickerEvents[] = {
    "OnSelect",  "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
    "OnEndDrag", "OnEnter",  "OnExit",  "OnKeyDown",  "OnKeyPress", "OnKeyUp",    "OnStartDrag"};
inline constexpr std::string_view kComboPlacement[] = {"Anchors",        "Constraints", "DragKind",   "BiDiMode",
                                                       "ParentBiDiMode", "OnEndDock",   "OnStartDock"};

}  // namespace vux
