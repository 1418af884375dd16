/*
 * Turns a mask into a list of elements, one for each position of the text, and decides which
 * characters a position accepts. The constructor parses the mask, Accepts judges a single
 * character by the element's class, and Template shows the literals with blanks between them. A
 * mask in the platform's notation is first translated into this one and can then be parsed in the
 * same way.
 */
#include <vux/editlist/masked/VUXMaskPattern.h>

#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

using enum TVUXMaskClass;

/// In the order of TVUXMaskClass, from kLowerCase on.
constexpr std::string_view kClassSymbols = "aAb09crv18#*";
constexpr char kEscape = '\\';
constexpr char kRequiredMark = '!';

std::string Escaped(char c) { return {kEscape, c}; }

std::string Translated(char platform_symbol, char letter_class) {
  switch (platform_symbol) {
    case '#':
      return "v";
    case '0':
      return "0";
    case '9':
      return "8";
    // Both cases of a platform symbol give the same class, and none of the results carries the
    // required mark.
    case 'A':
    case 'a':
      return "c";
    case 'C':
    case 'c':
      return "b";
    case 'L':
    case 'l':
      return {letter_class};
    case '_':
      return Escaped(' ');
    default:
      // Anything else is a literal and must be escaped, or a letter such as "b" would be parsed as
      // a class.
      return Escaped(platform_symbol);
  }
}

}  // namespace

bool TVUXMaskElement::Accepts(char c) const {
  const bool is_sign = c == '+' || c == '-';
  switch (kind) {
    case kLiteral:
      return c == symbol;
    case kLowerCase:
      return IsCharAlphaA(c) && IsCharLowerA(c);
    case kUpperCase:
      return IsCharAlphaA(c) && IsCharUpperA(c);
    case kLetter:
      return IsCharAlphaA(c);
    case kDigit:
      return IsDigit(c);
    case kNonZeroDigit:
      return IsDigit(c) && c != '0';
    case kLetterOrDigit:
      return IsCharAlphaNumericA(c);
    case kSign:
      return is_sign;
    case kBinaryDigit:
      return c == '0' || c == '1';
    case kDigitOrSpace:
      return IsDigit(c) || c == ' ';
    case kSignOrDigit:
      return is_sign || IsDigit(c);
    case kSignOrNonZeroDigit:
      return is_sign || (IsDigit(c) && c != '0');
    default:
      // A kind without a case above accepts nothing here.
      return false;
  }
}

TVUXMaskPattern::TVUXMaskPattern(std::string_view mask) {
  bool is_required = false;
  bool is_escaped = false;
  for (const char symbol : mask) {
    if (!is_escaped && (symbol == kEscape || symbol == kRequiredMark)) {
      (symbol == kEscape ? is_escaped : is_required) = true;
      continue;
    }
    TVUXMaskClass kind = At(Length()).kind;
    if (is_escaped) {
      kind = kLiteral;
    } else if (const std::size_t index = kClassSymbols.find(symbol); index != std::string_view::npos) {
      // The index is shifted by one because the symbols start at kLowerCase, behind the first
      // value: "0" at index 3 gives 4. A change to the string or the enumeration must keep both in
      // step.
      kind = static_cast<TVUXMaskClass>(index + 1);
    }
    // Only an escape makes an element literal. Both flags apply to one element and are then
    // cleared, so a mark at the end of the mask has no effect.
    elements_.push_back({symbol, kind, is_escaped, is_required});
    is_escaped = false;
    is_required = false;
  }
}

std::string TVUXMaskPattern::Template(char blank) const {
  std::string text;
  // With "_" as the blank, two digits, an escaped colon and two digits give "__:__".
  for (const TVUXMaskElement& element : elements_) text += element.is_literal ? element.symbol : blank;
  return text;
}

std::string convertVCLMask2VUXMask(std::string_view platform_mask) {
  std::string mask;
  char letter_class = 'b';
  for (std::string_view rest = platform_mask; !rest.empty() && rest.front() != ';';) {
    // The longer marker has to be tried first, since "<" alone would match its beginning.
    if (SkipText(rest, "<>")) {
      letter_class = 'b';
    } else if (SkipText(rest, "<")) {
      letter_class = 'a';
    } else if (SkipText(rest, ">")) {
      letter_class = 'A';
    } else {
      // A backslash at the very end has nothing to escape and is translated as a literal
      // backslash.
      const bool is_escaped = rest.size() > 1 && SkipText(rest, "\\");
      mask += is_escaped ? Escaped(rest.front()) : Translated(rest.front(), letter_class);
      rest.remove_prefix(1);
    }
  }
  return mask;
}

}  // namespace vux
