/*
 * Pins the text helpers: padding and searching, texts that hold several fields between separators,
 * and the scrambler that turns text into keyed bytes and back. The coded string tests build on one
 * field order counted from zero, whereas the plain position helpers count from one and use zero
 * for "not found". Most edge cases concern empty fields, since those decide how many fields a text
 * has.
 */
#include <gtest/gtest.h>
#include <vux/core/text/VUXCodedStrings.h>
#include <vux/core/text/VUXScrambler.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/StringList.h>

#include <numeric>

namespace vux {
namespace {

using TTexts = std::vector<std::string>;

TEST(Strings, PaddingNeverCuts) {
  EXPECT_EQ(VUXAddZeroL("123", 5), "00123");
  EXPECT_EQ(VUXAddSpaceR("123", 5), "123  ");
  EXPECT_EQ(VUXAddZeroL("123", 2), "123");
  // A width below the length returns the text as it is, even INT_MIN, where subtracting the length
  // would overflow an int.
  EXPECT_EQ(VUXAddZeroR("123", INT_MIN), "123");
  EXPECT_EQ(VUXSpace(-1), "");
}

TEST(Strings, OnlyBlanksAreEmpty) {
  EXPECT_TRUE(VUXEmpty(""));
  EXPECT_TRUE(VUXEmpty("   "));
  EXPECT_FALSE(VUXEmpty("\t"));
}

TEST(Strings, PositionsCountFromOne) {
  EXPECT_EQ(VUXBackPos('a', "abca"), 4);
  EXPECT_EQ(VUXBackPos('x', "abca"), 0);
  EXPECT_EQ(VUXScanToNumber("COM12"), 4);
  EXPECT_EQ(VUXScanToNumber("none"), 0);
}

TEST(Strings, SlashesAreAddedAndRemovedOnce) {
  EXPECT_EQ(VUXSlashAdd(""), "\\");
  EXPECT_EQ(VUXSlashAdd("C:\\"), "C:\\");
  EXPECT_EQ(VUXSlashRemove("C:\\"), "C:");
  EXPECT_EQ(VUXSlashRemove("\\\\"), "\\");
}

TEST(CodedStrings, PairsSplitAtTheFirstSeparator) {
  EXPECT_EQ(VUXGetFirstString("a=b=c", '='), "a");
  EXPECT_EQ(VUXGetSecondString("a=b=c", '='), "b=c");
  EXPECT_EQ(VUXGetSecondString("whole", '='), "whole");
  // The second part is cut to 255 characters.
  EXPECT_EQ(VUXGetSecondString("a=" + std::string(300, 'x'), '='), std::string(255, 'x'));
}

TEST(CodedStrings, FieldsComeBackAsTheyWereJoined) {
  for (const TTexts& fields : {TTexts{}, {"a"}, {"a", ""}, {"", ""}, {"a", "", "c"}}) {
    const std::string text = VUXCodeString(fields, ',');
    SCOPED_TRACE(text);
    const int count = VUXGetCodedCount(text, ',');
    // This must stop the test on a mismatch, because the loop below uses count to index fields.
    ASSERT_EQ(count, std::ssize(fields));
    for (int index = 0; index < count; ++index) EXPECT_EQ(VUXGetCodedString(text, ',', index), fields[index]);
    EXPECT_EQ(VUXGetCodedString(text, ',', count), "");
    EXPECT_EQ(VUXGetCodedString(text, ',', -1), "");
  }
}

TEST(CodedStrings, NumbersAreMinusOneWhenMissing) {
  EXPECT_EQ(VUXGetCodedInt(VUXCodeInt({4, -25}, ';'), ';', 1), -25);
  EXPECT_EQ(VUXGetCodedInt("4,,6", ',', 1), -1);
  EXPECT_THROW(VUXGetCodedInt("4,x", ',', 1), EConvertError);
}

TEST(CodedStrings, SettingAFieldAddsTheMissingOnes) {
  const struct {
    std::string before;
    // Index 5 in "a,b" needs six fields, so three empty ones go in between; a negative index
    // changes nothing.
    int index;
    std::string after;
  } cases[] = {{"a,b,c", 1, "a,X,c"}, {"a,b", 5, "a,b,,,,X"}, {"a,long", 1, "a,X"}, {"", 0, "X"}, {"a", -1, "a"}};
  // Taken by value, since the call below changes text in place and the table is const.
  for (auto [text, index, after] : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << text << "\" at " << index);
    VUXSetCodedString(text, "X", ',', index);
    EXPECT_EQ(text, after);
  }
}

TEST(CodedStrings, ParsingDropsOnlyATrailingEmptyPart) {
  const std::pair<std::string, TTexts> cases[] = {
      {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,", {"a"}}, {",", {""}}, {"", {"old"}}};
  for (const auto& [text, parts] : cases) {
    TStringList list;
    // The old entry shows whether the list was replaced: empty text leaves it alone, while a lone
    // separator replaces it with one empty part.
    list.Add("old");
    VUXParseToStrList(text, ',', list);
    EXPECT_EQ(list.ToVector(), parts) << text;
  }
}

TEST(Scrambler, RestoresEveryByteWithTheRightKeyOnly) {
  std::string text(256, '\0');
  std::iota(text.begin(), text.end(), '\0');
  for (const std::uint16_t key : {0, 27068, 65535}) {
    SCOPED_TRACE(testing::Message() << "key " << key);
    EXPECT_EQ(VUXDecode(VUXEncode(text, key), key), text);
    EXPECT_NE(VUXDecode(VUXEncode(text, key), key ^ 1), text);
  }
}

// Fixes the encoding itself. A scrambler changed in both directions would still pass the round
// trip above, but could no longer read text stored earlier.
TEST(Scrambler, StillReadsStoredValues) { EXPECT_EQ(VUXDecode("\x3A\xE0\xF4\xBE\x49\x13", 27068), "Secret"); }

}  // namespace
}  // namespace vux
