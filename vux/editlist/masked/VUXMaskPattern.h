#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vux {

/// What a position of a mask accepts. The numbers are public: see TVUXCustomMaskEdit::inputCharsAllowedAt.
enum class TVUXMaskClass {
  kNothing = -1,
  kLiteral,             ///< a backslash and the character
  kLowerCase,           ///< a
  kUpperCase,           ///< A
  kLetter,              ///< b
  kDigit,               ///< 0
  kNonZeroDigit,        ///< 9
  kLetterOrDigit,       ///< c
  kUserRule,            ///< r
  kSign,                ///< v
  kBinaryDigit,         ///< 1
  kDigitOrSpace,        ///< 8
  kSignOrDigit,         ///< #
  kSignOrNonZeroDigit,  ///< *
};

/// One position of a masked text.
struct TVUXMaskElement {
  char symbol = '\0';
  TVUXMaskClass kind = TVUXMaskClass::kNothing;
  bool is_literal = false;
  bool is_required = false;

  /// False for kUserRule, which only an edit can answer.
  bool Accepts(char c) const;
};

/// A mask, taken apart. "!" makes the next position a required one. A character that names no class and is not
/// escaped is an input position of the same class as the position before it.
class TVUXMaskPattern {
 public:
  TVUXMaskPattern() = default;
  explicit TVUXMaskPattern(std::string_view mask);

  int Length() const { return static_cast<int>(elements_.size()); }

  /// Positions count from 1. One outside the mask accepts nothing.
  TVUXMaskElement At(int pos) const { return pos >= 1 && pos <= Length() ? elements_[pos - 1] : TVUXMaskElement(); }

  /// The text before anything is typed: the literals, and `blank` everywhere else.
  std::string Template(char blank) const;

 private:
  std::vector<TVUXMaskElement> elements_;
};

/// Translates an edit mask of the platform, up to its first ";".
std::string convertVCLMask2VUXMask(std::string_view platform_mask);

}  // namespace vux
