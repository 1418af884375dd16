#pragma once

#include <vux/platform/stock/ListControl.h>
#include <vux/platform/windowing/WindowSubclass.h>

namespace vux {

/// Only the first two styles have an edit part.
VUX_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);

/// The system's combo box. Unless its style is csSimple, the system chooses its height from the font and, for the
/// owner-drawn styles, `ItemHeight`; the control takes that height with or without a window, and neither a caller nor
/// the constraints change it. Without an edit part its text is that of the current item, and setting it selects the
/// item of that name.
///
/// The user's choice raises OnClick and then OnChange; typing raises OnChange.
class TCustomComboBox : public TCustomListControl {
  VUX_CLASS(TCustomComboBox, TCustomListControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TComboBoxStyle;

  TCustomComboBox();

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle value);
  bool HasEdit() const { return style_ == csDropDown || style_ == csSimple; }

  /// How many items the open list shows at most.
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);

  /// How much the user may type; 0 for no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value);

  // The selection in the edit part, counted from 0. It lives in the window.
  int SelStart() const { return LOWORD(EditSelection()); }
  void SetSelStart(int value) { SelectText(value, value); }
  int SelLength() const { return HIWORD(EditSelection()) - SelStart(); }
  void SetSelLength(int value) { SelectText(SelStart(), SelStart() + value); }
  void SelectAll() { SelectText(0, -1); }

  /// Also empties the edit part.
  void Clear() override;
  bool Focused() const override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void ConstrainedResize(TSizeLimits& limits) override;
  void ItemHeightChanged() override;
  bool HasVariableHeights() const override { return style_ == csOwnerDrawVariable; }
  bool IsOwnerDrawn() const override { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }

  /// The height of the field of an owner-drawn style, by which the system sizes the control: that of the items, unless
  /// a descendant wants another. A descendant that changes it recreates the window.
  virtual int FieldHeight() const { return ItemHeight(); }
  /// The height that the system gives the control for a field of that height.
  int HeightForField(int field_height) const;

  /// The window procedure of the edit part, which turns its focus, keys and mouse into the control's.
  virtual void ComboWndProc(TMessage& message);

  /// Raises OnChange.
  virtual void Change();

 private:
  class TItems;

  std::string ReadText() const override;
  void WriteText(std::string_view text) override;

  DWORD ComboStyle() const;
  bool HasSystemHeight() const { return style_ != csSimple; }
  /// The height that the system gives the window: its own once there is one, else that of a window of the same kind.
  int SystemHeight() const;
  /// The system would size the field of an owner-drawn style from the font, but its items have their own height.
  void ApplyFieldHeight();

  DWORD EditSelection() const;
  void SelectText(int start, int end);
  bool SwallowsEditKey(TMessage& message);
  void RaiseEditMouseEvent(const TMessage& message);
  void CNCommand(WORD code);

  TWindowSubclass edit_{{this, &Self::ComboWndProc}};
  std::string edit_text_;  // while there is no window
  int drop_down_count_ = 8;
  int max_length_ = 0;
  TComboBoxStyle style_ = csDropDown;
  bool is_key_in_edit_ = false;
};

/// The combo box that a form holds.
class TComboBox : public TCustomComboBox {
  VUX_CLASS(TComboBox, TCustomComboBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
