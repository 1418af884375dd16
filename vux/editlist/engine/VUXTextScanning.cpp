#include <vux/editlist/engine/VUXTextScanning.h>

#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <utility>

namespace vux {

int TVUXTextScanner::ParaStart(int pos) const {
  while (pos > 1 && text_.At(pos - 1) != '\n') --pos;
  return pos;
}

int TVUXTextScanner::ParaEnd(int pos) const {
  while (pos < text_.End() && text_.At(pos) != '\r') ++pos;
  return pos;
}

int TVUXTextScanner::WordStart(int pos) const {
  while (pos > 1 && !IsDelimiter(pos - 1)) --pos;
  return pos;
}

int TVUXTextScanner::WordEnd(int pos) const {
  while (pos < text_.End() && !IsDelimiter(pos)) ++pos;
  return pos;
}

int TVUXTextScanner::NextWordStop(int pos) const {
  if (IsDelimiter(pos) && pos < text_.Length()) pos += text_.IsPairAt(pos) ? 2 : 1;
  return WordEnd(pos);
}

int TVUXTextScanner::PrevWordStop(int pos) const {
  const int stop = std::max(WordStart(pos) - 1, 1);
  return text_.IsPairAt(stop - 1) ? stop - 1 : stop;
}

TVUXTextRange TVUXTextScanner::WordAt(int pos) const { return TVUXTextRange::Between(WordStart(pos), WordEnd(pos)); }

TVUXTextRange TVUXTextScanner::WordLeftOf(int pos) const {
  return TVUXTextRange::Between(IsDelimiter(pos) ? pos : WordStart(pos), pos);
}

int TVUXTextScanner::CountWords() const {
  int count = 0;
  bool is_in_word = false;
  for (const char c : text_.View()) {
    const bool was_in_word = std::exchange(is_in_word, !delimiters_.Contains(c));
    if (is_in_word && !was_in_word) ++count;
  }
  return count;
}

bool TVUXTextScanner::IsWholeWord(TVUXTextRange range) const {
  return (range.start == 1 || IsDelimiter(range.start - 1)) && (range.End() == text_.End() || IsDelimiter(range.End()));
}

std::optional<TVUXTextRange> TVUXTextScanner::Find(const TVUXSearchQuery& query, int from) const {
  if (query.text.empty()) return std::nullopt;
  std::array<char, 256> folded;
  for (std::size_t code = 0; code < folded.size(); ++code) {
    folded[code] = query.match_case ? static_cast<char>(code) : UpCase(static_cast<char>(code));
  }
  const auto fold = [&](char c) { return folded[static_cast<unsigned char>(c)]; };

  const int length = static_cast<int>(query.text.size());
  const int last_start = text_.End() - length;
  const bool is_down = query.direction == TVUXSearchDirection::sdDown;
  const int step = is_down ? 1 : -1;
  const int first_start = is_down ? from : std::min(from + 1 - length, last_start);
  if (first_start < 1 || first_start > last_start) return std::nullopt;

  // Only the part that the search covers is read in one piece, so a search that goes on after a replacement finds
  // the text's gap where the replacement left it.
  const std::string_view text = is_down ? text_.ViewFrom(first_start) : text_.ViewBefore(first_start + length);
  const int text_start = is_down ? first_start : 1;
  const char first = fold(query.text.front());
  const auto matches = [&](int start) {
    const std::size_t offset = start - text_start;
    return fold(text[offset]) == first && std::ranges::equal(text.substr(offset, length), query.text, {}, fold, fold) &&
           (!query.whole_words || IsWholeWord({start, length}));
  };

  for (int start = first_start; start >= 1 && start <= last_start; start += step) {
    if (matches(start)) return TVUXTextRange{start, length};
  }
  return std::nullopt;
}

}  // namespace vux
