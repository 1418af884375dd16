#include <vux/design/texts/VUXLineSearch.h>
#include <vux/platform/runtime/AnsiText.h>

#include <algorithm>

namespace vux {
namespace {

bool IsWordCharacter(char c) { return c == '_' || IsCharAlphaNumericA(c) != FALSE; }

/// Whether the text at `position` of `line`, `length` characters long, stands as a word of its own.
bool IsWholeWord(std::string_view line, std::size_t position, std::size_t length) {
  const bool open_before = position == 0 || !IsWordCharacter(line[position - 1]);
  const bool open_after = position + length >= line.size() || !IsWordCharacter(line[position + length]);
  return open_before && open_after;
}

/// The lines and the text as they are compared.
class TMatcher {
 public:
  explicit TMatcher(const TVUXSearchPattern& pattern)
      : pattern_(pattern), text_(pattern.match_case ? pattern.text : AnsiUpperCase(pattern.text)) {}

  std::string Prepare(std::string_view line) const {
    return pattern_.match_case ? std::string(line) : AnsiUpperCase(line);
  }

  bool IsHit(std::string_view line, std::size_t position) const {
    return !pattern_.whole_word || IsWholeWord(line, position, text_.size());
  }

  /// The first hit at or after `from`; npos for none.
  std::size_t First(std::string_view line, std::size_t from) const {
    for (std::size_t found = line.find(text_, from); found != std::string_view::npos;
         found = line.find(text_, found + 1)) {
      if (IsHit(line, found)) return found;
    }
    return std::string_view::npos;
  }

  /// The last hit that lies wholly within the first `length` characters; npos for none.
  std::size_t Last(std::string_view line, std::size_t length) const {
    const std::string_view part = line.substr(0, std::min(length, line.size()));
    if (part.size() < text_.size()) return std::string_view::npos;
    for (std::size_t start = part.size() - text_.size() + 1; start-- > 0;) {
      if (part.compare(start, text_.size(), text_) == 0 && IsHit(line, start)) return start;
    }
    return std::string_view::npos;
  }

  std::size_t Length() const { return text_.size(); }

 private:
  const TVUXSearchPattern& pattern_;
  std::string text_;
};

bool Exists(std::span<const std::string> lines, int index) { return index >= 0 && index < std::ssize(lines); }

}  // namespace

void TVUXLineSearch::WrapAround(int line_count) {
  if (line_ > line_count) line_ = 0;
}

std::optional<TVUXTextPlace> TVUXLineSearch::FindDown(std::span<const std::string> lines,
                                                      const TVUXSearchPattern& pattern) {
  if (pattern.text.empty()) return std::nullopt;
  WrapAround(static_cast<int>(lines.size()));
  const TMatcher matcher(pattern);
  const int first = line_ - 1;
  for (int index = first; index < std::ssize(lines); ++index) {
    if (!Exists(lines, index)) continue;  // the line before the first, after a wrap
    const std::size_t from = index == first ? static_cast<std::size_t>(std::max(column_ - 1, 0)) : 0;
    const std::size_t found = matcher.First(matcher.Prepare(lines[index]), from);
    if (found == std::string_view::npos) continue;
    line_ = index + 1;
    column_ = static_cast<int>(found) + 2;
    return TVUXTextPlace{index, static_cast<int>(found)};
  }
  return std::nullopt;
}

std::optional<TVUXTextPlace> TVUXLineSearch::FindUp(std::span<const std::string> lines,
                                                    const TVUXSearchPattern& pattern) {
  if (pattern.text.empty()) return std::nullopt;
  WrapAround(static_cast<int>(lines.size()));
  const TMatcher matcher(pattern);
  const int first = line_ - 1;
  for (int index = first; index >= 0; --index) {
    if (!Exists(lines, index)) continue;
    const std::string line = matcher.Prepare(lines[index]);
    const std::size_t part = index == first ? static_cast<std::size_t>(std::max(column_, 0)) : line.size();
    const std::size_t found = matcher.Last(line, part);
    if (found == std::string_view::npos) continue;
    line_ = index + 1;
    column_ = static_cast<int>(found);
    return TVUXTextPlace{index, static_cast<int>(found)};
  }
  return std::nullopt;
}

std::string VUXReplaceInLine(std::string line, const TVUXSearchPattern& pattern, std::string_view replacement) {
  if (pattern.text.empty()) return line;
  const TMatcher matcher(pattern);
  std::string compared = matcher.Prepare(line);
  for (std::size_t found = matcher.First(compared, 0); found != std::string::npos;) {
    line.replace(found, matcher.Length(), replacement);
    compared = matcher.Prepare(line);
    found = matcher.First(compared, found + replacement.size());
  }
  return line;
}

}  // namespace vux
