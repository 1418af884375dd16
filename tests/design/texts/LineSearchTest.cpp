/*
 * Tests the line search behind the text editors, without any window. A search object remembers
 * where it stopped, so repeated calls on the same object walk from hit to hit, downwards or
 * upwards. Places are pairs of line and column, both counted from zero. Replacing within a single
 * line is a separate function and is tested with the same kind of pattern.
 */
#include <gtest/gtest.h>
#include <vux/design/texts/VUXLineSearch.h>

#include <vector>

namespace vux {
namespace {

using TPlaces = std::vector<TVUXTextPlace>;

/// Every hit of searches one after the other, until one finds nothing; at most `limit`.
TPlaces Walk(const std::vector<std::string>& lines, const TVUXSearchPattern& pattern, bool down, int limit = 10) {
  // One object serves the whole walk, since it carries the position from one call to the next.
  TVUXLineSearch search;
  TPlaces places;
  // The limit ends the walk even if a search kept returning the same place.
  while (std::ssize(places) < limit) {
    const auto hit = down ? search.FindDown(lines, pattern) : search.FindUp(lines, pattern);
    if (!hit) break;
    places.push_back(*hit);
  }
  return places;
}

TEST(LineSearch, FindsDownwardsFromItsLastHit) {
  const std::vector<std::string> lines = {"one two one", "", "ONE", "none"};
  const struct {
    const char* name;
    TVUXSearchPattern pattern;
    TPlaces places;
  } rows[] = {
      {"ignoring case", {"one"}, {{0, 0}, {0, 8}, {2, 0}, {3, 1}}},
      {"matching case", {"one", true}, {{0, 0}, {0, 8}, {3, 1}}},
      {"whole words", {"one", false, true}, {{0, 0}, {0, 8}, {2, 0}}},
      {"empty text", {""}, {}},
      {"missing text", {"three"}, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(Walk(lines, row.pattern, true), row.places) << row.name;
}

TEST(LineSearch, AWholeWordHasNoLetterDigitOrUnderscoreOnEitherSide) {
  const struct {
    const char* line;
    bool found;
  } rows[] = {{"word", true},   {"a word.", true}, {"(word)", true}, {"words", false},
              {"sword", false}, {"word_1", false}, {"word2", false}, {"x,word,y", true}};
  for (const auto& row : rows) {
    const std::vector<std::string> lines = {row.line};
    // A new object for each row, so that the position from the last line does not carry over.
    TVUXLineSearch search;
    EXPECT_EQ(search.FindDown(lines, {"word", false, true}).has_value(), row.found) << row.line;
  }
}

TEST(LineSearch, FindsUpwardsBeforeItsLastHit) {
  const std::vector<std::string> lines = {"ab ab", "xx", "ab"};
  TVUXLineSearch search;
  for (int step = 0; step < 3; ++step) search.FindDown(lines, {"ab"});
  EXPECT_EQ(search.FindUp(lines, {"ab"}), (TVUXTextPlace{2, 0}));
  EXPECT_EQ(search.FindUp(lines, {"ab"}), (TVUXTextPlace{0, 3}));
  EXPECT_EQ(search.FindUp(lines, {"ab"}), (TVUXTextPlace{0, 0}));
  EXPECT_EQ(search.FindUp(lines, {"ab"}), std::nullopt);
}

TEST(LineSearch, SkipsLinesThatAreNotThere) {
  // After the last hit on the last line the lines shrink: the search starts again at the top, and reads nothing else.
  TVUXLineSearch search;
  const std::vector<std::string> long_text = {"a", "b", "c", "c"};
  while (search.FindDown(long_text, {"c"})) {
  }
  const std::vector<std::string> short_text = {"c"};
  EXPECT_EQ(search.FindDown(short_text, {"c"}), (TVUXTextPlace{0, 0}));
  // With no lines at all there is neither a first nor a last one to begin with, so both directions
  // must find nothing.
  EXPECT_EQ(search.FindDown(std::vector<std::string>{}, {"c"}), std::nullopt);
  EXPECT_EQ(search.FindUp(std::vector<std::string>{}, {"c"}), std::nullopt);
}

TEST(LineSearch, ReplacesEachHitOnceAndLeavesWhatItPutInAlone) {
  // In "aa" the first "a" becomes "aa" and the search goes on at column 2, behind the inserted
  // text, where the old second "a" is replaced too: "aaaa". Searching the inserted text again
  // would never end. An empty pattern changes nothing.
  const struct {
    const char* line;
    TVUXSearchPattern pattern;
    const char* replacement;
    const char* result;
  } rows[] = {
      {"a cat and a Cat", {"cat"}, "dog", "a dog and a dog"},
      {"a cat and a Cat", {"cat", true}, "dog", "a dog and a Cat"},
      {"aa", {"a"}, "aa", "aaaa"},
      {"cat catalog", {"cat", false, true}, "x", "x catalog"},
      {"nothing", {""}, "x", "nothing"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.result);
    EXPECT_EQ(VUXReplaceInLine(row.line, row.pattern, row.replacement), row.result);
  }
}

}  // namespace
}  // namespace vux
