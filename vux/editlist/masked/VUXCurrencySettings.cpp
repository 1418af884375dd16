/*
 * Turns currency amounts into text and back, following formats in which one mark stands for the
 * symbol and another for the whole number. In system mode the formats, symbol, separators and
 * digit counts are loaded from the thread's locale; in user mode they keep the values they were
 * given. Formatting works on the absolute value and takes the sign from the chosen format. Parsing
 * goes the other way: it blanks the symbol first, then looks for a sign, then collects the digits,
 * so that characters inside the symbol are not mistaken for either.
 */
#include <vux/editlist/masked/VUXCurrencySettings.h>

#include <vux/editlist/masked/VUXNumberTexts.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

constexpr char kSymbolMark = '\xA4';
constexpr char kNumberMark = '1';
// The number's place is written "1,1", so a format scan that meets the first '1' has to step over
// three characters.
constexpr std::size_t kNumberMarkLength = 3;

// By the locale's mode, with "$" for kSymbolMark.
constexpr std::string_view kPositiveFormats[] = {"$1,1", "1,1$", "$ 1,1", "1,1 $"};
// The order is significant: the locale's mode number is the index, so mode 0 gives "($1,1)" and
// mode 5 gives "-1,1$".
constexpr std::string_view kNegativeFormats[] = {"($1,1)", "-$1,1",  "$-1,1",   "$1,1-",  "(1,1$)", "-1,1$",
                                                 "1,1-$",  "1,1$-",  "-1,1 $",  "-$ 1,1", "1,1 $-", "$ 1,1-",
                                                 "$ -1,1", "1,1- $", "($ 1,1)", "(1,1 $)"};

std::string LocaleItem(LCTYPE item) { return GetLocaleStr(GetThreadLocale(), item); }

// Leaves `format` as it was when the locale's mode is not a number or lies beyond the table.
void LoadFormat(std::string& format, LCTYPE mode_item, std::span<const std::string_view> formats) {
  const int mode = StrToIntDef(LocaleItem(mode_item), -1);
  if (mode < 0 || mode >= std::ssize(formats)) return;
  format = formats[mode];
  std::ranges::replace(format, '$', kSymbolMark);
}

// The ')' must come after a '('. Without a '(' the inner search starts at npos and finds nothing.
bool HasParentheses(std::string_view text) { return text.find(')', text.find('(')) != std::string_view::npos; }

// Counts from 1. A missing character gives 0, because npos + 1 wraps around.
int PositionOf(char c, std::string_view text) { return static_cast<int>(text.find(c) + 1); }

}  // namespace

// With two decimals and groups of three, -1234.5 in "($1,1)" becomes "($1,234.50)".
std::string VUXCurrToStr(Currency value, std::string_view symbol, std::string_view positive_format,
                         std::string_view negative_format, char decimal_separator, char thousand_separator,
                         std::uint8_t decimals, std::uint8_t group_size) {
  const std::string plain = VUXGetFloatString(kDecimalBase, std::abs(value.ToDouble()));
  const std::string whole = plain.substr(0, plain.find(FormatSettings().DecimalSeparator));
  // Without a separator `whole` is all of `plain`, and the min keeps the start within the string,
  // which leaves the fraction empty.
  std::string fraction = plain.substr(std::min(whole.size() + 1, plain.size()));
  // Pads with zeros or cuts off further digits; nothing is rounded here, so "5678" becomes "56"
  // for two decimals.
  fraction.resize(decimals, '0');
  std::string number = VUXGroupDigits(whole, thousand_separator, group_size);
  if (decimals > 0) number += decimal_separator + fraction;

  // Zero takes the positive format.
  const std::string_view format = value < Currency() ? negative_format : positive_format;
  std::string text;
  for (std::size_t i = 0; i < format.size(); i += format[i] == kNumberMark ? kNumberMarkLength : 1) {
    if (format[i] == kNumberMark) {
      text += number;
    } else if (format[i] == kSymbolMark) {
      text += symbol;
    } else {
      text += format[i];
    }
  }
  return text;
}

void TVUXCurrencySettings::Describe(TClassBuilder<Self>& type) {
  type.Publish("SystemDefaults", &Self::SystemDefaults, &Self::SetSystemDefaults).Default(TVUXCurrencyMode::cmSystem);
  type.Publish("PositiveFormatStr", &Self::PositiveFormatStr, &Self::SetPositiveFormatStr);
  type.Publish("NegativeFormatStr", &Self::NegativeFormatStr, &Self::SetNegativeFormatStr);
  type.Publish("Symbol", &Self::Symbol, &Self::SetSymbol);
}

void TVUXCurrencySettings::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXCurrencySettings*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // Another object in system mode passes on its mode alone; the fields below are copied for user
  // mode.
  SetSystemDefaults(other->mode_);
  if (mode_ != TVUXCurrencyMode::cmUser) return;
  symbol_ = other->symbol_;
  decimals_ = other->decimals_;
  decimal_separator_ = other->decimal_separator_;
  thousand_separator_ = other->thousand_separator_;
  positive_format_ = other->positive_format_;
  negative_format_ = other->negative_format_;
  Change();
}

void TVUXCurrencySettings::LoadDefaults() {
  symbol_ = LocaleItem(LOCALE_SCURRENCY);
  LoadFormat(negative_format_, LOCALE_INEGCURR, kNegativeFormats);
  LoadFormat(positive_format_, LOCALE_ICURRENCY, kPositiveFormats);
  const std::string grouping = LocaleItem(LOCALE_SMONGROUPING);
  // The grouping is a list such as "3;0", of which the first number is used.
  group_size_ = static_cast<std::uint8_t>(StrToIntDef(grouping.substr(0, grouping.find(';')), group_size_));
  decimals_ = static_cast<std::uint8_t>(StrToIntDef(LocaleItem(LOCALE_ICURRDIGITS), decimals_));
  // The fallback "." ensures that there is a character to take.
  decimal_separator_ = GetLocaleStr(GetThreadLocale(), LOCALE_SDECIMAL, ".")[0];
  thousand_separator_ = LocaleItem(LOCALE_SMONTHOUSANDSEP)[0];
}

void TVUXCurrencySettings::SetSystemDefaults(TVUXCurrencyMode value) {
  // Loads on the change to system mode alone. A change to user mode keeps the present values as a
  // starting point.
  if (vux::StoreIfChanged(mode_, value) && value == TVUXCurrencyMode::cmSystem) LoadDefaults();
}

std::string TVUXCurrencySettings::toStr(Currency value) const {
  return VUXCurrToStr(value, symbol_, positive_format_, negative_format_, decimal_separator_, thousand_separator_,
                      decimals_, group_size_);
}

// With '.' as the separator, "($1,234.50)" is read as "-1234.50". Grouping characters, spaces and
// other text are dropped, and the separator is replaced by the one in FormatSettings, which the
// conversion expects.
std::optional<Currency> TVUXCurrencySettings::TryToCur(std::string_view text) const {
  const std::string bare = WithSymbolBlanked(text);
  std::string number = IsNegative(bare) ? "-" : "";
  for (const char c : bare) {
    if (IsDigit(c)) number += c;
    if (c == decimal_separator_) number += FormatSettings().DecimalSeparator;
  }
  const std::optional<double> amount = VUXTryDecimalFloatValue(kDecimalBase, number);
  if (!amount) return std::nullopt;
  try {
    return Currency(*amount);
  } catch (const ERangeError&) {
    // An amount too large for Currency counts as unreadable, like malformed text.
    return std::nullopt;
  }
}

int TVUXCurrencySettings::firstDigitPos(Currency value) const {
  return PositionOf(kNumberMark, value < Currency() ? negative_format_ : positive_format_);
}

int TVUXCurrencySettings::DecimalSeparatorPos(std::string_view text) const {
  // Blanking keeps the length, so the position also holds for `text`: with the symbol "Rs.",
  // "Rs.5.00" gives 5, not 3.
  return PositionOf(decimal_separator_, WithSymbolBlanked(text));
}

// A symbol may hold digits or the separator, and so look like a part of the number: it is sought from its own side.
std::string TVUXCurrencySettings::WithSymbolBlanked(std::string_view text) const {
  // The positive format decides the side for negative texts too.
  const bool symbol_leads = positive_format_.find(kSymbolMark) < positive_format_.find(kNumberMark);
  const std::size_t start = symbol_leads ? text.find(symbol_) : text.rfind(symbol_);
  std::string blanked(text);
  // A text without the symbol is returned unchanged, as when the user typed the number alone.
  if (start != std::string_view::npos) blanked.replace(start, symbol_.size(), symbol_.size(), ' ');
  return blanked;
}

bool TVUXCurrencySettings::IsNegative(std::string_view text) const {
  // Minus signs and parentheses that belong to the positive format say nothing about the sign, so
  // just those beyond it count.
  return std::ranges::count(text, '-') > std::ranges::count(positive_format_, '-') ||
         (HasParentheses(text) && !HasParentheses(positive_format_));
}

}  // namespace vux
