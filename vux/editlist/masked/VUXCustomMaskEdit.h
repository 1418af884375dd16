#pragma once

#include <vux/editlist/edits/VUXCustomEdit.h>
#include <vux/editlist/masked/VUXCurrencySettings.h>
#include <vux/editlist/masked/VUXDateFormat.h>
#include <vux/editlist/masked/VUXMaskPattern.h>
#include <vux/editlist/masked/VUXNumberTexts.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/FunctionRef.h>

namespace vux {

VUX_ENUM(TVUXMaskType, meInteger, meWord, meFloat, meFloatFixed, meFloatNumber, meCurrency, meDate, meTime, meMask,
         meNone);

/// Whether position `at` of a mask, which is of class "r", takes `c`. `ok` starts false.
using TVUXOnUserRule = TEvent<void(TObject* sender, bool& ok, char c, int at)>;
/// What the handler leaves outside the range is cut to it.
using TVUXOnRangeError = TEvent<void(TObject* sender, double lower, double upper, double& value)>;

/// A masked edit was asked for a type of value that it does not hold.
struct EVUXWrongDataType : Exception {
  using Exception::Exception;
};

/// An edit for numbers, amounts, dates, times or texts of a fixed pattern. Input that does not fit is dropped silently.
class TVUXCustomMaskEdit : public TVUXCustomEdit {
  VUX_CLASS(TVUXCustomMaskEdit, TVUXCustomEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomMaskEdit() : TVUXCustomMaskEdit(TVUXMaskType::meMask) {}

  /// A change resets the text, unless it is a date or a time that the new type can read.
  TVUXMaskType MaskType() const { return mask_type_; }
  void SetMaskType(TVUXMaskType value);

  // Masks. See TVUXMaskPattern for their language. Typing in one turns all edits of the application to overwriting.

  const std::string& Mask() const { return mask_; }
  void SetMask(std::string_view value);
  char BlankChar() const { return blank_char_; }
  void SetBlankChar(char value);

  /// The text before anything is typed.
  std::string literalChars() const { return pattern_.Template(blank_char_); }
  /// A TVUXMaskClass, as its number.
  int inputCharsAllowedAt(int pos) const { return static_cast<int>(pattern_.At(pos).kind); }
  char getCharAt(int pos) const { return pattern_.At(pos).symbol; }
  bool isLiteral(int pos) const { return pattern_.At(pos).is_literal; }
  bool RealCharAllowedAt(int pos, char c);
  bool CharAllowedAt(int pos, char c) { return c == blank_char_ || RealCharAllowedAt(pos, c); }
  /// Whether the text fits the mask, blanks allowed.
  bool checkText(std::string_view text);
  /// The first required position that the text does not fill, or 0.
  int NeededEntered(std::string_view text);

  /// The nearest input position of a mask, or the next or previous segment of a date; 1 for the other types.
  int NextEditChar();
  int PrevEditChar();

  // Numbers

  /// 2 to 36. Always 10 for meFloatFixed, meFloatNumber and meCurrency.
  TVUXNumberBase NumberBase() const { return number_base_; }
  void SetNumberBase(TVUXNumberBase value);
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);

  /// Follows the number, out of the user's reach, in the types meInteger to meFloatNumber.
  const std::string& Suffix() const { return suffix_; }
  void SetSuffix(std::string_view value);
  /// Empty for the other types.
  std::string GetSuffix() const;
  std::string GetPureText() const;
  void SetTextWithSuffix(std::string_view text) { SetText(std::string(text) + GetSuffix()); }

  /// Each pushes the other aside.
  double MinValue() const { return min_value_; }
  void SetMinValue(double value);
  double MaxValue() const { return max_value_; }
  void SetMaxValue(double value);
  /// Whether the number is brought into the range when the focus leaves.
  bool CheckRange() const { return check_range_; }
  void SetCheckRange(bool value) { check_range_ = value; }

  TVUXCurrencySettings& CurrencySettings() { return currency_settings_; }
  const TVUXCurrencySettings& CurrencySettings() const { return currency_settings_; }
  void SetCurrencySettings(const TVUXCurrencySettings& value) { currency_settings_.Assign(value); }

  // Dates

  /// Changing it does not rewrite the text.
  TVUXDateFormat& DateSettings() { return date_settings_; }
  const TVUXDateFormat& DateSettings() const { return date_settings_; }
  void SetDateSettings(const TVUXDateFormat& value) { date_settings_.Assign(value); }

  /// Steps the day, month or year at the cursor by 1 or -1. Months wrap within their year.
  void ToDate(int delta);

  // The value. A getter of another type than the edit's raises EVUXWrongDataType, and one that cannot read the text a
  // conversion error. An empty text is 0, except as a time.

  int AsInteger() const;
  std::int64_t AsInt64() const;
  std::uint32_t AsCardinal() const;
  double AsFloat() const;
  TDateTime AsDate() const;
  TDateTime AsTime() const;
  // These two serve every type.
  Currency AsCurrency() const { return currency_settings_.toCur(GetPureText()); }
  std::string AsString() const { return GetPureText(); }

  /// Does nothing for meMask and meNone.
  void SetValue(double value);

  void CutToClipboard() override;
  void PasteFromClipboard() override;

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  TVUXOnUserRule OnUserRule;
  TVUXOnRangeError OnRangeError;

 protected:
  /// The text starts empty, whatever the type.
  explicit TVUXCustomMaskEdit(TVUXMaskType type);

  /// The text that SetValue gives, without the suffix.
  std::string TextOfValue(double value) const;
  /// The number that the text shows, however long; nothing if it shows none.
  std::optional<double> ShownNumber() const;
  /// 0 if the number has none.
  int DecimalSeparatorPos() const;
  void CheckNumberRange();

  /// Moves the cursor and selects nothing, even with Shift held.
  void PlaceCursor(int pos);

  // The events of DateSettings.
  virtual void DateFormatChange(TObject* /*sender*/) {}
  virtual void DateFormatChanged(TObject* /*sender*/) {}

  void BeforeChangeText() override;
  void HandleInsertText(int pos, std::string& text) override;
  void ChangedText(int at) override;
  void CursorPosChanged() override;
  bool AcceptsDrop(TVUXTextRange block, int target) override;
  void FinishedSetSelText() override;
  /// MaxLength limits the number alone.
  int UncountedLength() const override { return GetLength() - PureEnd() + 1; }
  void NormalizeText(std::string& text) const override;

  void Dispatch(TMessage& message) override;
  void GetCommandKey(WORD& key, TShiftState shift) override;
  void WMChar(TMessage& message) override;
  void WMSetFocus(TMessage& message) override;
  void WMKillFocus(TMessage& message) override;
  int CalcMousePos(TPoint point) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) override;

 private:
  bool HoldsFloat() const;
  bool NoDateTime() const;

  // Keeping the text in form
  void ResetText();
  void ConformText();
  std::optional<std::string> CanonicalNumber() const;
  void Rewrite(std::string_view text);

  // Values
  std::int64_t WholeNumber(std::int64_t lowest, std::int64_t highest) const;
  std::optional<double> StreamedValue() const;
  void TakeStreamedValue(double value);

  // Input
  bool AcceptsTyped(char c);
  bool AcceptsTypedInNumber(char c) const;
  /// `rest` is the number that the text keeps besides.
  bool AcceptsInsertedInNumber(std::string_view rest, int pos, std::string_view text) const;
  void TypeCurrencySeparator(TMessage& message);
  void RemoveCurrencySeparator();
  int SeparatorsBeforeCursor() const;
  void BlankPositions(bool is_backspace);
  int PureEnd() const;
  bool SelectionReachesSuffix() const;
  void ClipSelectionToNumber();
  bool IsAtSuffix() const;
  static void WithoutOverwriting(TFunctionRef<void()> insert);
  void LeaveTime();
  void KeepFocus();
  void TakeFocusBack();

  // Dates
  TVUXDateSegment CurrentSegment() const { return date_settings_.SegmentAt(CursorPos(), Text()); }
  void SelectSegment();
  void TypeInDate(TMessage& message);
  std::optional<std::string> SegmentAfterDigit(TVUXDateSegment segment, char digit);
  std::optional<std::string> MonthNameAfterDigit(TVUXDateSegment segment, char digit);
  bool DateKey(WORD key);
  void RenderDate();
  void EnterDate();
  void LeaveDate();

  TVUXDateFormat date_settings_;
  TVUXCurrencySettings currency_settings_;
  TVUXMaskPattern pattern_;
  std::string mask_;
  std::string suffix_;
  std::string accepted_text_;  // what a change that breaks the mask or the number is rolled back to
  double min_value_ = -1;
  double max_value_ = -1;
  TVUXNumberBase number_base_ = kDecimalBase;
  int decimals_ = 1;
  int separators_before_change_ = 0;
  int date_keystrokes_ = 0;  // typed into the current segment
  int typed_month_ = 0;      // the number so far, where the segment shows a name
  TVUXMaskType mask_type_;
  char blank_char_ = '_';
  char thousand_separator_ = FormatSettings().ThousandSeparator;
  char decimal_separator_ = FormatSettings().DecimalSeparator;
  bool check_range_ = false;
  bool is_moving_separator_ = false;
};

}  // namespace vux
