/*
 * Checks the faces of buttons in their many styles, states and flags. DrawFace paints a red face
 * on a blue square of twelve pixels and returns the bitmap with the content rectangle that the
 * drawing code left over. The classic test compares one row of pixels and that rectangle; the
 * themed test swaps the system's drawing function for a spy and compares the part and state that
 * were asked for.
 */
#include <gtest/gtest.h>
#include <tests/support/Look.h>
#include <tests/support/Painting.h>
#include <tests/support/Sketch.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/core/themes/VUXXPStyles.h>

namespace vux::test {
namespace {

using enum TVUXButtonState;
using enum TVUXFaceFlag;
using enum TVUXUserButtonStyle;

constexpr int kSide = 12;
constexpr TRect kAll(0, 0, kSide, kSide);

struct TFace {
  TBitmap bitmap;
  TRect content;
};

/// A red face on blue.
TFace DrawFace(TVUXUserButtonStyle style, TVUXButtonState state, TVUXFaceFlags flags = {}, bool mouse_over = false) {
  TFace face{TBitmap(kSide, kSide), kAll};
  face.bitmap.Canvas().FillRect(kAll, clBlue);
  // The content goes in as the whole square and comes back shrunk to the room left for caption and
  // glyph.
  VUXDrawBtnFaceExt(nullptr, face.bitmap.Canvas(), mouse_over, face.content, style, state, flags, clRed);
  return face;
}

TEST(ButtonFace, ClassicLooks) {
  // The shadow colour is also the pen's grey, and "?" is the system's dark shadow.
  const struct {
    TVUXUserButtonStyle style;
    TVUXButtonState state;
    TVUXFaceFlags flags;
    bool mouse_over;
    const char* middle_row;
    TRect content;
  } rows[] = {
      {ubsWin31, bsUp, {}, false, "?..RRRRRRss?", {4, 4, 8, 8}},
      {ubsWin31, bsDown, {}, false, "??RRRRRRRRR?", {5, 5, 9, 9}},
      {ubsAutoDetect, bsUp, {}, false, ".RRRRRRRRRs?", {3, 3, 9, 9}},
      {ubsWinXP, bsUp, {bffDefault}, false, "?.RRRRRRRs??", {4, 4, 8, 8}},
      {ubsWin40, bsDown, {bffDefault}, false, "#sRRRRRRRRs#", {4, 4, 10, 10}},
      {ubsWin40, bsDown, {bffStandardBorder, bffSunkenEdge}, false, "s?RRRRRRRR?.", {4, 4, 10, 10}},
      {ubsDelphi, bsUp, {}, false, "#.RRRRRRRRs#", {3, 3, 9, 9}},
      {ubsDelphi, bsDisabledDown, {}, false, "#sRRRRRRRRR#", {4, 4, 10, 10}},
      {ubsFlat, bsUp, {}, false, "RRRRRRRRRRRR", {3, 3, 9, 9}},
      {ubsFlat, bsOptionSet, {}, true, "sRRRRRRRRRR.", {4, 4, 10, 10}},
      {ubsNavigator, bsUp, {}, true, "#.RRRRRRRRs#", {3, 3, 9, 9}},
      {ubsExplorer, bsUp, {}, false, "BBBBBBBBBBBB", {3, 3, 9, 9}},
      {ubsWinXPTool, bsUp, {}, true, ".BBBBBBBBBBs", {3, 3, 9, 9}},
      {ubsWinXPCombo, bsUp, {}, false, "?.RRRRRRRRs#", {3, 3, 9, 9}},
      {ubsIntegrated, bsDropDownOpen, {}, false, "sRRRRRRRRRRs", {4, 4, 10, 10}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << EnumName(row.style) << " " << EnumName(row.state));
    const TFace face = DrawFace(row.style, row.state, row.flags, row.mouse_over);
    // A sketched row takes twelve letters and a separator, so row 6 starts at 6 * 13 = 78.
    EXPECT_EQ(SketchOf(face.bitmap).substr(kSide / 2 * (kSide + 1), kSide), row.middle_row);
    EXPECT_EQ(face.content, row.content);
  }
}

TEST(ButtonFace, CheckerCornersAndFocus) {
  const TBitmap checkered = DrawFace(ubsWin40, bsOptionSet).bitmap;
  EXPECT_EQ(CountPixels(checkered, clRed), 32);
  EXPECT_EQ(CountPixels(checkered, clWhite), 32);

  const TBitmap cut = DrawFace(ubsWin31, bsUp, {bffCutCorners, bffDefault}).bitmap;
  EXPECT_EQ(CountPixels(cut, clBtnFace), 4);
  // A pixel holds a plain RGB value, so the system colour has to be resolved before comparing.
  EXPECT_EQ(cut.Canvas().Pixel(kSide - 1, 0), ToColor(ColorToRGB(clBtnFace)));

  EXPECT_GT(CountPixels(DrawFace(ubsFlat, bsUp, {bffFocused}).bitmap, clAqua), 0) << "the inverse of red";
}

// The spy stands in for a plain function pointer and cannot capture anything, so it reports
// through this variable.
std::pair<int, int> asked;
HRESULT WINAPI NoteThemePart(HTHEME, HDC, int part, int state, const RECT*, const RECT*) {
  asked = {part, state};
  return S_OK;
}

TEST(ButtonFace, AsksTheThemeForTheRightPartAndState) {
  SetLook(TLook::kThemed);
  VUXApplication().InitXPSupport();
  // The spy goes in after InitXPSupport, so nothing set up there can replace it, and it stays for
  // the length of the test.
  const TScopedValue<decltype(uxtheme::DrawThemeBackground)> spy(uxtheme::DrawThemeBackground, NoteThemePart);
  // The rows fix which condition wins. For a push button, hot (2) beats default (5), pressed (3)
  // beats hot, and disabled (4) beats down. A tool button ignores default; the split flag selects
  // part 3, or part 4 together with the drop-down flag, which has no effect on the part alone.
  const struct {
    TVUXUserButtonStyle style;
    TVUXButtonState state;
    TVUXFaceFlags flags;
    std::pair<int, int> part_and_state;
  } rows[] = {
      {ubsAutoDetect, bsUp, {bffDefault}, {1, 5}},
      {ubsWinXP, bsUp, {bffDefault, bffHot}, {1, 2}},
      {ubsWinXP, bsDown, {bffHot}, {1, 3}},
      {ubsWinXPCombo, bsDisabledDown, {}, {1, 4}},
      {ubsWinXPTool, bsUp, {bffDefault, bffDropDown}, {1, 1}},
      {ubsWinXPTool, bsUp, {bffSplit}, {3, 1}},
      {ubsWinXPTool, bsUp, {bffSplit, bffDropDown}, {4, 1}},
  };
  // Every themed face is drawn in the rectangle itself, and leaves three pixels round its content.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << EnumName(row.style) << " " << EnumName(row.state) << " flags "
                                    << row.flags.Bits());
    // Cleared first, so a face that skips the theme cannot pass with the pair of the row before.
    asked = {};
    EXPECT_EQ(DrawFace(row.style, row.state, row.flags).content, kAll.Inflated(-3, -3));
    EXPECT_EQ(asked, row.part_and_state);
  }
}

}  // namespace
}  // namespace vux::test
