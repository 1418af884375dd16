#pragma once

// Finding words, paragraphs and given texts in a text.

#include <vux/editlist/engine/VUXTextBuffer.h>
#include <vux/platform/runtime/Enum.h>

#include <array>
#include <cstdint>
#include <optional>

namespace vux {

/// The system measures a text of a huge font or character spacing as wide as the range allows, or wraps it round.
/// The rows of edits and memos are taken as no wider than this, either way, so that the sums of placing and
/// scrolling them stay in the range.
inline constexpr int kWidestRow = INT32_MAX / 8;

/// A set of single-byte characters.
class TVUXCharSet {
 public:
  constexpr explicit TVUXCharSet(std::string_view members = {}) {
    for (const char member : members) members_[static_cast<unsigned char>(member)] = true;
  }

  constexpr bool Contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

  bool operator==(const TVUXCharSet&) const = default;

 private:
  std::array<bool, 256> members_{};
};

VUX_ENUM(TVUXSearchStart, stTop, stBottom, stCursor);
VUX_ENUM(TVUXSearchDirection, sdUp, sdDown);

struct TVUXSearchQuery {
  std::string_view text;
  bool match_case = false;  ///< otherwise the ASCII letters match in either case
  bool whole_words = false;
  TVUXSearchDirection direction = TVUXSearchDirection::sdDown;
};

/// Questions to a text whose words end at `delimiters`. The answers depend on the text near the position alone.
class TVUXTextScanner {
 public:
  TVUXTextScanner(const TVUXTextBuffer& text, const TVUXCharSet& delimiters) : text_(text), delimiters_(delimiters) {}

  int ParaStart(int pos) const;
  int ParaEnd(int pos) const;

  /// The first delimiter from `pos` on, or the end of the text.
  int WordEnd(int pos) const;

  // Where the caret stops: before the delimiter that follows, or that precedes, a word.
  int NextWordStop(int pos) const;
  int PrevWordStop(int pos) const;

  /// The word round `pos`, or the one that ends there.
  TVUXTextRange WordAt(int pos) const;
  /// From the start of the word up to `pos`; nothing before a delimiter.
  TVUXTextRange WordLeftOf(int pos) const;

  int CountWords() const;

  /// Downwards, the first match that starts at or after `from`; upwards, the last one that ends at or before it.
  std::optional<TVUXTextRange> Find(const TVUXSearchQuery& query, int from) const;

 private:
  bool IsDelimiter(int pos) const { return pos >= 1 && pos <= text_.Length() && delimiters_.Contains(text_.At(pos)); }
  int WordStart(int pos) const;
  bool IsWholeWord(TVUXTextRange range) const;

  const TVUXTextBuffer& text_;
  const TVUXCharSet& delimiters_;
};

}  // namespace vux
