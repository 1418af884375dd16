#pragma once

#include <string>
#include <string_view>

namespace vux {

/// A stretch of a text. Positions count from 1, here and in all edits.
struct TVUXTextRange {
  int start = 1;
  int length = 0;

  static constexpr TVUXTextRange Between(int start, int end) { return {start, end - start}; }

  /// The position after the last character.
  constexpr int End() const { return start + length; }

  bool operator==(const TVUXTextRange&) const = default;
};

/// A text with a gap at the place of its latest change, so that the cost of a change nearby ignores the text's size.
class TVUXTextBuffer {
 public:
  TVUXTextBuffer() = default;
  explicit TVUXTextBuffer(std::string text);

  int Length() const { return length_; }
  /// The position after the last character.
  int End() const { return length_ + 1; }

  /// Character 0 outside the text.
  char At(int pos) const {
    if (pos < 1 || pos > length_) return '\0';
    return bytes_[pos <= gap_start_ ? pos - 1 : pos - 1 + GapSize()];
  }

  /// Whether a CR/LF pair starts at `pos`.
  bool IsPairAt(int pos) const { return At(pos) == '\r' && At(pos + 1) == '\n'; }

  /// The part of `range` that lies in the text. Every function that takes a range applies this first.
  TVUXTextRange Clamp(TVUXTextRange range) const;

  /// Grows `range` over a CR/LF pair that it would split. An empty one moves in front of the pair.
  TVUXTextRange WithWholePairs(TVUXTextRange range) const;

  std::string Copy(TVUXTextRange range) const;

  /// The whole text, until the next change. It moves the gap to the end.
  std::string_view View() const { return ViewBefore(End()); }

  /// The text before `end`, until the next change. It moves the gap there.
  std::string_view ViewBefore(int end) const;

  /// The text from `start` on, until the next change. It moves the gap there, where a change has just left it when
  /// the text after the change is read, so going on through a text that one changes on the way costs no moves.
  std::string_view ViewFrom(int start) const;

  /// `text` must not be a view of this buffer.
  void Replace(TVUXTextRange range, std::string_view text);

 private:
  /// Whether `text` lies in the bytes of this buffer.
  bool Holds(std::string_view text) const;
  int GapSize() const { return static_cast<int>(bytes_.size()) - length_; }
  void MoveGap(int offset) const;
  void WidenGap(int needed);

  mutable std::string bytes_;
  mutable int gap_start_ = 0;  // the number of characters before the gap
  int length_ = 0;
};

}  // namespace vux
