#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/platform/stock/Edit.h>

namespace vux {

namespace spinedit {
class TVUXSpinButton;
}  // namespace spinedit

/// The system's edit as a field for a whole number, which a button, the keys and the wheel step within a range.
class TVUXCustomSpinEdit : public TVUXLibraryControl<TCustomEdit> {
  VUX_CLASS(TVUXCustomSpinEdit, TVUXLibraryControl<TCustomEdit>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomSpinEdit();
  ~TVUXCustomSpinEdit() override;

  /// The number in the text, even outside the range. A text that is none is rewritten as MinValue.
  int Value() const;
  /// Cuts it to the range, unless MinValue equals MaxValue.
  void SetValue(int value);

  /// Except while loading, a bound that reaches the other is ignored.
  int MinValue() const { return min_value_; }
  void SetMinValue(int value);
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int value);

  /// The step of the button, the arrow keys and the wheel.
  int LineSize() const { return line_size_; }
  void SetLineSize(int value) { line_size_ = value; }
  /// The step of Page Up and Page Down.
  int PageSize() const { return page_size_; }
  void SetPageSize(int value) { page_size_ = value; }
  /// The milliseconds between the steps of a button that is held down.
  std::uint16_t Interval() const;
  void SetInterval(std::uint16_t value);

  const std::string& Suffix() const { return suffix_; }
  void SetSuffix(std::string_view value);
  /// Off, typing, cutting and pasting are refused.
  bool EditorEnabled() const { return editor_enabled_; }
  void SetEditorEnabled(bool value) { editor_enabled_ = value; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

  int GetMinHeight() const;

  /// None: the button is not stored.
  void GetChildren(const TGetChildProc&, TComponent*) override {}

  /// Before the wheel steps the value; with the mouse's client position.
  TVUXMouseWheelEvent OnMouseWheel;

 protected:
  virtual void DownClick(TObject* sender);
  virtual bool IsValidChar(char key) const;
  virtual void UpClick(TObject* sender);

  void AfterConstruction() override;
  bool CanAutoSize(int& new_width, int& new_height) override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Change() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint screen_pos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint screen_pos) override;

 private:
  int GetValue();
  int CheckValue(int value) const;
  void StepBy(std::int64_t delta);
  void SendClipboardKey(WORD& key, TShiftState shift);
  enum class TBound { kEither, kMinimum, kMaximum };
  /// Sets a value beyond `bound` to it.
  void KeepInRange(TBound bound = TBound::kEither);
  void FitButton();
  void RepaintButton();
  void SetEditRect();

  std::string suffix_;
  TWeakRef<TWinControl> button_host_;  // an EDIT window would paint over a graphic child
  TWeakRef<spinedit::TVUXSpinButton> button_;
  int min_value_ = 0;
  int max_value_ = 100;
  int line_size_ = 1;
  int page_size_ = 10;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool editor_enabled_ = true;
};

}  // namespace vux
