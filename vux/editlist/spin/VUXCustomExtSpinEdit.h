#pragma once

#include <vux/editlist/masked/VUXCustomMaskEdit.h>

namespace vux {

class TVUXSpinButton;

VUX_ENUM(TVUXNumberType, ntInteger, ntFloat, ntFloatFixed, ntFloatNumber, ntCurrency);

/// A masked edit for numbers that arrows and keys step within MinValue and MaxValue.
class TVUXCustomExtSpinEdit : public TVUXCustomMaskEdit {
  VUX_CLASS(TVUXCustomExtSpinEdit, TVUXCustomMaskEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomExtSpinEdit();
  ~TVUXCustomExtSpinEdit() override;

  /// Steps and typing change only the text; this follows when the focus leaves.
  double Value() const { return value_; }
  /// Cuts it to the range, and shows it.
  void SetValue(double value);
  /// The text for a value. An amount has no suffix.
  std::string getOutString(double value) const { return TextOfValue(value) + GetSuffix(); }

  /// A change resets the text.
  TVUXNumberType EditType() const { return edit_type_; }
  void SetEditType(TVUXNumberType value);

  /// Off, only the steps change the text.
  bool EditorEnabled() const { return editor_enabled_; }
  void SetEditorEnabled(bool value) { editor_enabled_ = value; }

  /// -1 makes the button square.
  int SpinBtnWidth() const { return spin_button_width_; }
  void SetSpinBtnWidth(int value) { StoreAndNotify(spin_button_width_, value); }

  /// Of the arrows and the keys Up and Down.
  double Step() const { return step_; }
  void SetStep(double value) { step_ = value; }
  /// Of Page Up and Page Down.
  double LargeStep() const { return large_step_; }
  void SetLargeStep(double value) { large_step_ = value; }
  /// Takes the place of every other step while the cursor stands behind the decimal separator.
  double FractionStep() const { return fraction_step_; }
  void SetFractionStep(double value) { fraction_step_ = value; }

  void Increment(double delta) { Spin(delta, true); }
  void Decrement(double delta) { Spin(delta, false); }
  void DoInc(TObject* /*sender*/) { Increment(step_); }
  void DoDec(TObject* /*sender*/) { Decrement(step_); }

  void Loaded() override;

 protected:
  void AfterConstruction() override;
  bool AllowedOperation(std::string_view text) override { return editor_enabled_ && Base::AllowedOperation(text); }
  void GetCommandKey(WORD& key, TShiftState shift) override;
  void WMKillFocus(TMessage& message) override;
  void ModifyPaintRect(TRect& rect) override;
  void DoThemeChanged() override;
  void Dispatch(TMessage& message) override;

 private:
  void Spin(double delta, bool up);
  double SteppedInteger(double number, double delta, bool up) const;
  double SteppedFloat(double number, double delta, bool up) const;

  TWeakRef<TVUXSpinButton> spin_button_;
  double value_ = 0;
  double step_ = 1;
  double large_step_ = 10;
  double fraction_step_ = 0.1;
  int spin_button_width_ = -1;
  TVUXNumberType edit_type_ = TVUXNumberType::ntInteger;
  bool editor_enabled_ = true;
};

}  // namespace vux
