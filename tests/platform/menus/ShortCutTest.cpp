/*
 * Converts key combinations to text and back, and splits them again into key and modifiers, so
 * each row of the table is checked in both directions.
 */
#include <gtest/gtest.h>
#include <vux/platform/windowing/ShortCut.h>

namespace vux {
namespace {

using enum TShiftKey;

TEST(ShortCut, GoesToTextAndBack) {
  const struct {
    int key;
    TShiftState shift;
    std::string_view text;
  } rows[] = {{'S', {ssCtrl}, "Ctrl+S"},
              {'7', {ssAlt}, "Alt+7"},
              {VK_DELETE, {ssShift}, "Shift+Del"},
              {VK_SPACE, {}, "Space"},
              {VK_NUMPAD5, {ssCtrl}, "Ctrl+Num 5"},
              {VK_F12, {ssShift, ssCtrl, ssAlt}, "Shift+Ctrl+Alt+F12"}};
  // Modifiers are written in the order Shift, Ctrl, Alt, whatever the order in which they are
  // read.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const TShortCut short_cut = ShortCut(row.key, row.shift);
    EXPECT_EQ(ShortCutToText(short_cut), row.text);
    EXPECT_EQ(TextToShortCut(row.text), short_cut);
    EXPECT_EQ(ShortCutToKey(short_cut).key, row.key);
    EXPECT_EQ(ShortCutToKey(short_cut).shift, row.shift);
  }
}

TEST(ShortCut, ReadsModifiersInAnyOrderAndRefusesUnknownKeys) {
  EXPECT_EQ(TextToShortCut("alt+CTRL+x"), scCtrl | scAlt | 'X');
  // A modifier without a known key counts as no shortcut at all, not as half of one; the same
  // holds when writing, where `scCtrl` alone gives empty text.
  for (const char* text : {"", "Ctrl+", "Ctrl+Nothing"}) EXPECT_EQ(TextToShortCut(text), scNone) << text;
  EXPECT_EQ(ShortCutToText(scCtrl), "");
}

}  // namespace
}  // namespace vux
