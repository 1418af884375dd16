#pragma once

// Arranging and drawing a caption together with its glyph and its drop-down arrow.

#include <vux/core/base/VUXTextStyles.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

#include <string_view>

namespace vux {

class TBitmap;
class TCanvas;
class TVUX3DCaption;
class TVUXGlyphTextLayout;

/// Where a glyph's pixels come from. Without a canvas, or with an empty rectangle, there is no glyph.
struct TVUXGlyphSource {
  const TCanvas* Canvas = nullptr;
  TRect Rect{};
  const TCanvas* MaskCanvas = nullptr;  ///< takes the place of TransparentColor
  TColor TransparentColor = clNone;
};

/// Where text and glyph have been put. The room for an arrow counts as part of what it stands beside.
struct TVUXGlyphTextRects {
  TRect Both;
  TRect Text;
  TRect Glyph;
  TRect Focus;

  bool operator==(const TVUXGlyphTextRects&) const = default;
};

/// How text and glyph are drawn.
struct TVUXTextAndGlyphOptions {
  bool word_wrap = false;
  bool show_accel_char = true;
  bool transparent = true;  ///< the glyph: without its mask, or its pixels of the transparent colour
  TVUXDrawTextStyles style{};
  UINT flags = 0;  ///< DT_ flags for the text
};

/// Arranges text, glyph and, for a TVUXButtonLayout, the arrow in `rect`, and draws them with the canvas's font.
///
/// The options' style goes to VUXDrawTextExt, and besides:
/// - dtAutoSize puts the block at the canvas's origin, whatever the layout's alignment;
/// - dtRectClip keeps the text from reaching beyond the right and the bottom of `rect`;
/// - dtRectText, dtRectGlyph and dtRectGlyphText say what Focus surrounds; without them it is just inside `rect`;
/// - dtCalculate draws nothing and gives as Focus the size that a control needs: Both and two pixels all round.
TVUXGlyphTextRects VUXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption,
                                          const TRect& rect, const TVUXGlyphSource& glyph,
                                          const TVUXGlyphTextLayout& layout, const TVUXTextAndGlyphOptions& options);

/// The same with a whole bitmap as the glyph. Both bitmaps may be null.
void VUXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                         const TBitmap* glyph, const TBitmap* mask, const TVUXGlyphTextLayout& layout,
                         const TVUXTextAndGlyphOptions& options);

/// The two above with their options one by one.
TVUXGlyphTextRects VUXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption,
                                          const TRect& rect, const TVUXGlyphSource& glyph,
                                          const TVUXGlyphTextLayout& layout, bool word_wrap, bool show_accel_char,
                                          bool transparent, TVUXDrawTextStyles style, UINT flags);
void VUXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                         const TBitmap* glyph, const TBitmap* mask, const TVUXGlyphTextLayout& layout, bool word_wrap,
                         bool show_accel_char, bool transparent, TVUXDrawTextStyles style, UINT flags);

/// Draws a filled arrow head, `size` (2 to 15) pixels high and 2 * `size` - 1 wide. One that points down has its top
/// left corner at (x, y); one that points up has its apex at (x + size / 2, y). A disabled one is grey and etched.
void VUXDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool down, bool enabled);

}  // namespace vux
