#pragma once

#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// The system's single-line edit. Text positions count from 0. With AutoSize its height follows the font.
class TCustomEdit : public TWinControl {
  VUX_CLASS(TCustomEdit, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomEdit();

  /// Whether all of the text is selected when the keyboard brings the focus.
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool value) { auto_select_ = value; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);

  /// How much the user may type; 0 for no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);

  // The selection lives in the window.
  int SelStart() const { return Selection().first; }
  void SetSelStart(int value) { Select(value, value); }
  int SelLength() const { return Selection().second - SelStart(); }
  void SetSelLength(int value) { Select(SelStart(), SelStart() + value); }
  void SelectAll() { Select(0, -1); }

  void Clear() { SetText(""); }

  TNotifyEvent OnChange;

 protected:
  bool CanAutoSize(int& new_width, int& new_height) override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

  /// Raises OnChange.
  virtual void Change();

 private:
  std::pair<int, int> Selection() const;
  void Select(int start, int end);

  int max_length_ = 0;
  TBorderStyle border_style_ = TBorderStyle::bsSingle;
  bool auto_select_ = true;
  bool read_only_ = false;
  bool is_making_window_ = false;
};

/// The edit that a form holds.
class TEdit : public TCustomEdit {
  VUX_CLASS(TEdit, TCustomEdit);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
