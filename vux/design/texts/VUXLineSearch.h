#pragma once

#include <optional>
#include <span>
#include <string>

namespace vux {

/// A character in a list of lines. Both numbers count from 0.
struct TVUXTextPlace {
  int line = 0;
  int column = 0;

  bool operator==(const TVUXTextPlace&) const = default;
};

/// What is searched for. An empty text is found nowhere.
struct TVUXSearchPattern {
  std::string text;
  bool match_case = false;
  bool whole_word = false;  ///< no letter, digit or underscore on either side
};

/// A search through lines that goes on from its last hit. A new one starts at the first character.
class TVUXLineSearch {
 public:
  // Without a hit the search stays where it is.
  std::optional<TVUXTextPlace> FindDown(std::span<const std::string> lines, const TVUXSearchPattern& pattern);
  std::optional<TVUXTextPlace> FindUp(std::span<const std::string> lines, const TVUXSearchPattern& pattern);

 private:
  void WrapAround(int line_count);

  // Both count from 1, and say where the last search has left off.
  int line_ = 1;
  int column_ = 1;
};

/// The line with every hit replaced. What has been put in is not searched again.
std::string VUXReplaceInLine(std::string line, const TVUXSearchPattern& pattern, std::string_view replacement);

}  // namespace vux
