// The masked edit: its properties, and how it keeps its text in form.

#include <vux/editlist/masked/VUXCustomMaskEdit.h>

#include <vux/core/routines/VUXNumbers.h>

#include <cmath>

namespace vux {

using enum TVUXMaskType;

void TVUXCustomMaskEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("MaskType", &Self::MaskType, &Self::SetMaskType).Default(meMask);
  type.Declare("Mask", &Self::Mask, &Self::SetMask).Default("");
  type.Declare("NumberBase", &Self::NumberBase, &Self::SetNumberBase)
      .Range(kLowestNumberBase, kHighestNumberBase)
      .Default(kDecimalBase);
  type.Declare("BlankChar", &Self::BlankChar, &Self::SetBlankChar).Default('_');
  type.Declare("Decimals", &Self::Decimals, &Self::SetDecimals).Default(1);
  type.Declare("Suffix", &Self::Suffix, &Self::SetSuffix).Default("");
  type.Declare("CurrencySettings", &Self::CurrencySettings);
  type.Declare("DateSettings", &Self::DateSettings);
  type.Declare("MinValue", &Self::MinValue, &Self::SetMinValue);
  type.Declare("MaxValue", &Self::MaxValue, &Self::SetMaxValue);
  // Even an empty text is written, since loading MaskType leaves another.
  type.Declare("Text").NoDefault().Stored(&Self::NoDateTime);
  type.Declare("OnUserRule", &Self::OnUserRule);
}

TVUXCustomMaskEdit::TVUXCustomMaskEdit(TVUXMaskType type) : mask_type_(type) {
  ForwardChangesOf(currency_settings_, date_settings_);
  date_settings_.OnFormatChange = {this, &Self::DateFormatChange};
  date_settings_.OnFormatChanged = {this, &Self::DateFormatChanged};
}

// The text is put in form while the edit still counts as loading, so that no change is reported.
void TVUXCustomMaskEdit::Loaded() {
  const TLifeGuard alive(this);
  if (currency_settings_.SystemDefaults() == TVUXCurrencyMode::cmSystem) {
    const Currency amount = AsCurrency();
    currency_settings_.LoadDefaults();
    if (mask_type_ == meCurrency) StoreText(currency_settings_.toStr(amount));
  }
  // A form without a date gives today, as setting the type does; the format was not known before.
  if (mask_type_ == meDate && GetLength() == 0) StoreText(date_settings_.DateToStr(Date()));
  StoreText(GetPureText() + GetSuffix());

  accepted_text_ = mask_type_ == meMask ? literalChars() : TextOfValue(0) + GetSuffix();
  ConformText();
  if (alive) Base::ChangedText(1);
  if (alive) Base::Loaded();
}

// Properties

bool TVUXCustomMaskEdit::HoldsFloat() const { return IsOneOf(mask_type_, meFloat, meFloatFixed, meFloatNumber); }

bool TVUXCustomMaskEdit::NoDateTime() const { return !IsOneOf(mask_type_, meDate, meTime); }

void TVUXCustomMaskEdit::SetMaskType(TVUXMaskType value) {
  if (!StoreIfChanged(mask_type_, value)) return;
  selection_allowed_ = value != meDate;
  if (IsOneOf(value, meFloatFixed, meFloatNumber, meCurrency)) number_base_ = kDecimalBase;
  ResetText();
}

void TVUXCustomMaskEdit::SetMask(std::string_view value) {
  if (!StoreIfChanged(mask_, value)) return;
  pattern_ = TVUXMaskPattern(mask_);
  if (mask_type_ == meMask) ResetText();
}

void TVUXCustomMaskEdit::SetBlankChar(char value) {
  if (value == blank_char_) return;
  const char old_blank = std::exchange(blank_char_, value);
  if (mask_type_ == meMask) {
    accepted_text_ = Text();
    for (int pos = 1; char& c : accepted_text_) {
      const TVUXMaskElement element = pattern_.At(pos++);
      if (c == old_blank) c = element.is_literal && element.symbol == c ? c : value;
    }
    Rewrite(accepted_text_);
  }
  ChangedText(1);
}

void TVUXCustomMaskEdit::SetNumberBase(TVUXNumberBase value) {
  if (IsOneOf(mask_type_, meFloatFixed, meFloatNumber, meCurrency)) return;
  if (value >= kLowestNumberBase && value <= kHighestNumberBase) number_base_ = value;
}

void TVUXCustomMaskEdit::SetDecimals(int value) {
  if (!StoreIfChanged(decimals_, value)) return;
  currency_settings_.SetDecimals(static_cast<std::uint8_t>(VUXClampToByte(value)));
  ChangedText(1);
}

// The suffix

void TVUXCustomMaskEdit::SetSuffix(std::string_view value) {
  const std::string number = GetPureText();
  if (StoreIfChanged(suffix_, value)) SetTextWithSuffix(number);
}

std::string TVUXCustomMaskEdit::GetSuffix() const { return mask_type_ <= meFloatNumber ? suffix_ : std::string(); }

std::string TVUXCustomMaskEdit::GetPureText() const {
  const std::string text = Text();
  const std::string suffix = GetSuffix();
  return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

// Gives a text back what MaxLength has cut off its suffix.
void TVUXCustomMaskEdit::NormalizeText(std::string& text) const {
  Base::NormalizeText(text);
  if (text.empty() || std::ssize(text) != MaxLength()) return;
  const std::string suffix = GetSuffix();
  std::string_view kept = suffix;
  while (!text.ends_with(kept)) kept.remove_suffix(1);
  text += suffix.substr(kept.size());
}

// The mask

bool TVUXCustomMaskEdit::RealCharAllowedAt(int pos, char c) {
  const TVUXMaskElement element = pattern_.At(pos);
  if (element.kind != TVUXMaskClass::kUserRule) return element.Accepts(c);
  const TLifeGuard alive(this);
  bool ok = false;
  OnUserRule(this, ok, c, pos);
  return ok && alive;
}

bool TVUXCustomMaskEdit::checkText(std::string_view text) {
  if (std::ssize(text) != pattern_.Length()) return false;
  for (int pos = 1; const char c : text) {
    if (!CharAllowedAt(pos++, c)) return false;
  }
  return true;
}

int TVUXCustomMaskEdit::NeededEntered(std::string_view text) {
  for (int pos = 1; pos <= pattern_.Length(); ++pos) {
    if (pattern_.At(pos).is_required && (pos > std::ssize(text) || !RealCharAllowedAt(pos, text[pos - 1]))) return pos;
  }
  return 0;
}

// Keeping the text in form

void TVUXCustomMaskEdit::ResetText() {
  switch (mask_type_) {
    case meDate:
      if (GetLength() > 0 && date_settings_.TryStrToDate(Text())) return;
      // While loading, the format is yet to come.
      return SetText(IsLoading() ? std::string() : date_settings_.DateToStr(Date()));
    case meTime:
      if (!TryStrToTime(Text())) SetText(TimeToStr(Time()));
      return;
    case meNone:
      return;
    default:
      accepted_text_ = mask_type_ == meMask ? literalChars() : TextOfValue(0) + GetSuffix();
      return SetText(std::string(accepted_text_));
  }
}

void TVUXCustomMaskEdit::ChangedText(int at) {
  const TLifeGuard alive(this);
  // The properties that shape a stored text may come after it.
  if (!IsLoading()) ConformText();
  if (alive && !IsLoading() && CursorPos() > GetLength() + 1) PlaceCursor(GetLength() + 1);
  if (alive) Base::ChangedText(at);
}

void TVUXCustomMaskEdit::ConformText() {
  if (mask_type_ == meDate) return RenderDate();
  if (mask_type_ == meMask) {
    const TLifeGuard alive(this);
    const bool fits = checkText(Text());
    if (!alive) return;
    if (fits) {
      accepted_text_ = Text();
    } else {
      StoreText(accepted_text_);
    }
  } else if (IsOneOf(mask_type_, meFloatFixed, meFloatNumber, meCurrency)) {
    if (const std::optional<std::string> number = CanonicalNumber()) {
      accepted_text_ = number->substr(0, MaxLength() > 0 ? MaxLength() : number->size()) + GetSuffix();
    }
    Rewrite(accepted_text_);
  }
}

std::optional<std::string> TVUXCustomMaskEdit::CanonicalNumber() const {
  const std::optional<double> number = ShownNumber();
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return mask_type_ == meCurrency ? currency_settings_.toStr(AsCurrency()) : TextOfValue(*number);
}

// For use in the middle of a change, which is reported once, with the final text.
void TVUXCustomMaskEdit::Rewrite(std::string_view text) {
  if (text == Text()) return;
  StoreText(text);
  ClearUndo();
}

}  // namespace vux
