#include <gtest/gtest.h>
#include <tests/support/Painting.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/platform/graphics/Artwork.h>

#include <vux/design/lists/ListEditorGlyphs.xpm>
#include <vux/design/texts/StringEditorTools.xpm>
#include <vux/editlist/browse/FileGlyphs.xpm>

namespace vux::test {
namespace {

// The tool buttons of the editors and the browse button of the file edit have no disabled picture of their own:
// a disabled one engraves the black ink of its glyph, so each glyph must draw its shape in black. A blank button
// or a solid silhouette would tell the user nothing.
TEST(ToolGlyphs, EachEngravesAShapeWhenDisabled) {
  const struct {
    const char* name;
    std::span<const char* const> strip;
    TSize cell;
  } strips[] = {
      {"list editors", kListEditorGlyphs, {16, 16}},
      {"strings editor", kStringEditorTools, {16, 16}},
      {"file edit", kFileGlyphs, {14, 13}},
  };
  for (const auto& s : strips) {
    const TBitmap strip = LoadArtwork(s.strip);
    ASSERT_EQ(strip.Width() % s.cell.cx, 0) << s.name;
    for (int left = 0; left < strip.Width(); left += s.cell.cx) {
      SCOPED_TRACE(std::string(s.name) + ", the glyph at " + std::to_string(left));
      TBitmap glyph(s.cell, TPixelFormat::pf24bit);
      glyph.Canvas().CopyRect(glyph.Rect(), strip.Canvas(), {TPoint(left, 0), s.cell});
      VUXBmpDrawDisabledState(glyph, glyph, 0, 0);
      const int shadow = CountPixels(glyph, clBtnShadow);
      EXPECT_GE(shadow, 12);
      EXPECT_LE(shadow, s.cell.cx * s.cell.cy / 2);
    }
  }
}

}  // namespace
}  // namespace vux::test
