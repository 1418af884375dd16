#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/Currency.h>

#include <optional>

namespace vux {

VUX_ENUM(TVUXCurrencyMode, cmSystem, cmUser);

/// Writes an amount after one of two patterns. In them character 164 stands for the symbol, "1" and the two characters
/// after it for the number without its sign, and all else for itself. Decimals are cut, not rounded.
std::string VUXCurrToStr(Currency value, std::string_view symbol, std::string_view positive_format,
                         std::string_view negative_format, char decimal_separator, char thousand_separator,
                         std::uint8_t decimals, std::uint8_t group_size);

/// How a masked edit writes and reads amounts of money. It starts with the settings of the thread's locale.
class TVUXCurrencySettings : public TVUXObject {
  VUX_CLASS(TVUXCurrencySettings, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCurrencySettings() { LoadDefaults(); }

  /// The formats are taken only from a source in cmUser mode, and the group size never.
  void Assign(const TPersistent& source) override;

  void LoadDefaults();

  /// With cmSystem an edit takes the locale's settings whenever it is loaded.
  TVUXCurrencyMode SystemDefaults() const { return mode_; }
  void SetSystemDefaults(TVUXCurrencyMode value);

  const std::string& PositiveFormatStr() const { return positive_format_; }
  void SetPositiveFormatStr(std::string_view value) { StoreAndNotify(positive_format_, value); }
  const std::string& NegativeFormatStr() const { return negative_format_; }
  void SetNegativeFormatStr(std::string_view value) { StoreAndNotify(negative_format_, value); }
  const std::string& Symbol() const { return symbol_; }
  void SetSymbol(std::string_view value) { StoreAndNotify(symbol_, value); }

  std::uint8_t Decimals() const { return decimals_; }
  void SetDecimals(std::uint8_t value) { decimals_ = value; }
  char DecimalSeparator() const { return decimal_separator_; }
  char ThousandSeparator() const { return thousand_separator_; }

  std::string toStr(Currency value) const;

  /// Reads the digits, the decimal separator and the sign, and passes over everything else. Nothing for two separators
  /// or too many digits.
  std::optional<Currency> TryToCur(std::string_view text) const;
  Currency toCur(std::string_view text) const { return TryToCur(text).value_or(Currency()); }

  /// Where the number stands in the pattern for that amount, counting from 1; 0 if nowhere.
  int firstDigitPos(Currency value) const;
  /// The same for the decimal separator in a text. One that is part of the symbol does not count.
  int DecimalSeparatorPos(std::string_view text) const;

 private:
  std::string WithSymbolBlanked(std::string_view text) const;
  bool IsNegative(std::string_view text) const;

  std::string positive_format_;
  std::string negative_format_;
  std::string symbol_;
  TVUXCurrencyMode mode_ = TVUXCurrencyMode::cmSystem;
  std::uint8_t group_size_ = 3;
  std::uint8_t decimals_ = 0;
  char thousand_separator_ = '\0';
  char decimal_separator_ = '.';
};

}  // namespace vux
