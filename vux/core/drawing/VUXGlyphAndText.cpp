/*
 * Lays out a caption, a glyph and a drop-down arrow as one block, then draws them or only reports
 * where they would go. Text is measured and the glyph sized at the origin, Place moves both to
 * their final rectangles, and Report derives the result from these. The arrow has no rectangle of
 * its own: its room is added to the text or the glyph it stands beside, and its position is worked
 * out from that neighbour when it is drawn. The bitmap and option-by-option overloads all end in
 * the same routine.
 */
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXArrowPosition;
using enum TVUXDrawTextStyle;
using enum TVUXTextArrange;

constexpr int kSmallestTriangle = 2;
constexpr int kLargestTriangle = 15;

/// Text and glyph on the way to their places.
struct TPair {
  TRect text;
  TRect glyph;
};

/// The drop-down arrow of a layout that has one.
class TArrow {
 public:
  // Gives nothing for a layout that is no TVUXButtonLayout or has its arrow switched off. The
  // result refers to the layout and must not outlive it.
  static std::optional<TArrow> Of(const TVUXGlyphTextLayout& layout) {
    const auto* button_layout = dynamic_cast<const TVUXButtonLayout*>(&layout);
    if (button_layout == nullptr || !button_layout->Arrow()) return std::nullopt;
    return TArrow(*button_layout);
  }

  bool IsBesideText() const { return IsOneOf(layout_.ArrowPosition(), apLeftText, apRightText); }
  bool IsOnTheLeft() const { return IsOneOf(layout_.ArrowPosition(), apLeftText, apLeftGlyph); }
  // Returns a reference into `pair`, through which Place widens and moves the neighbour.
  TRect& Neighbour(TPair& pair) const { return IsBesideText() ? pair.text : pair.glyph; }

  /// The width of the arrow and its indent.
  int Room() const { return Width() + layout_.ArrowIndent(); }

  // Centres the arrow on the neighbour's height: 20 pixels high and size 5 put it 10 - 2 = 8 below
  // the top.
  void Draw(TCanvas& canvas, const TRect& neighbour, bool word_wrap, bool enabled) const {
    const int size = layout_.ArrowSize();
    const int y = neighbour.top + neighbour.Height() / 2 - size / 2;
    VUXDrawTriangle(canvas, Left(neighbour, word_wrap), y, size, layout_.ArrowColor(), true, enabled);
  }

 private:
  explicit TArrow(const TVUXButtonLayout& layout) : layout_(layout) {}

  int Width() const { return 2 * layout_.ArrowSize() - 1; }

  // On the left, Place has already moved the neighbour by Room(), so the arrow goes into the gap
  // before it. On the right it lies within the neighbour's widened rectangle. Beside text of size
  // 5 it starts at right - 10, or at right - 6 with word wrap.
  int Left(const TRect& neighbour, bool word_wrap) const {
    if (IsOnTheLeft()) return neighbour.left - Room();
    if (!IsBesideText()) return neighbour.right - Width();
    return neighbour.right - (word_wrap ? layout_.ArrowSize() : Width()) - 1;
  }

  const TVUXButtonLayout& layout_;
};

/// Moves text and glyph, which lie at the origin, beside each other, and returns the block that they make up.
TRect Arrange(TPair& pair, TVUXTextArrange side, int spacing) {
  const TSize text = pair.text.Size();
  const TSize glyph = pair.glyph.Size();
  const bool text_first = IsOneOf(side, taLeft, taLeftTop, taTop, taTopLeft);
  const bool centers_glyph = IsOneOf(side, taLeft, taRight, taTop, taBottom);

  if (IsOneOf(side, taLeft, taLeftTop, taRight, taRightTop)) {
    const int height = std::max(text.cy, glyph.cy);
    const int glyph_top = centers_glyph ? (height - glyph.cy) / 2 : side == taRightTop ? 1 : 0;
    pair.text = pair.text.Moved(text_first ? 0 : glyph.cx + spacing, (height - text.cy) / 2);
    pair.glyph = pair.glyph.Moved(text_first ? text.cx + spacing : 0, glyph_top);
    return {0, 0, text.cx + spacing + glyph.cx, height};
  }
  // One above the other, the same sizes with taBottom put the glyph at 12, 0 and the text at 0,
  // 20, in a block of 40 by 36. The text is centred for all sides, the glyph only for taTop and
  // taBottom.
  const int width = std::max(text.cx, glyph.cx);
  pair.text = pair.text.Moved((width - text.cx) / 2, text_first ? 0 : glyph.cy + spacing);
  pair.glyph = pair.glyph.Moved(centers_glyph ? (width - glyph.cx) / 2 : 0, text_first ? text.cy + spacing : 0);
  return {0, 0, width, text.cy + spacing + glyph.cy};
}

/// Takes the measured text and glyph to their places in `rect`.
TPair Place(TPair pair, const TRect& rect, const TVUXGlyphTextLayout& layout, int spacing, TVUXDrawTextStyles style) {
  const std::optional<TArrow> arrow = TArrow::Of(layout);
  // The room must be added before Arrange, or the block would be aligned without its arrow.
  if (arrow) arrow->Neighbour(pair).right += arrow->Room();

  const TRect block = Arrange(pair, layout.AlignText2Glyph(), spacing);
  // The block itself is not offset, so the offsets shift the pair away from its aligned place
  // instead of being aligned along with it.
  const TPoint offset(layout.OffsetX(), layout.OffsetY());
  pair = {pair.text.Moved(offset), pair.glyph.Moved(offset)};
  if (!style.Contains(dtAutoSize)) {
    const TPoint corner = VUXAlignRect(layout.Alignment(), block, rect).TopLeft();
    // The text was measured with a pixel to spare on every side.
    pair = {pair.text.Moved(corner + TPoint(1, 1)), pair.glyph.Moved(corner)};
  }
  // Arrange kept the room at the neighbour's right; for an arrow on the left the neighbour makes
  // way by the same amount.
  if (arrow && arrow->IsOnTheLeft()) arrow->Neighbour(pair) = arrow->Neighbour(pair).Moved(arrow->Room(), 0);

  if (style.Contains(dtRectClip)) {
    pair.text.right = std::min(pair.text.right, rect.right);
    pair.text.bottom = std::min(pair.text.bottom, rect.bottom);
  }
  return pair;
}

// If several focus styles are set, the first test that holds decides: dtCalculate, then
// dtRectGlyphText, dtRectGlyph and dtRectText. With dtCalculate a block of 60 by 16 gives a Focus
// of 64 by 20.
TVUXGlyphTextRects Report(const TPair& pair, const TRect& rect, TVUXDrawTextStyles style) {
  const TRect both = pair.text.IsEmpty() && pair.glyph.IsEmpty() ? TRect() : pair.text.Union(pair.glyph);
  const auto focus = [&] {
    if (style.Contains(dtCalculate)) return both.Inflated(2, 2);
    if (style.Contains(dtRectGlyphText)) return both.Inflated(1, 1);
    if (style.Contains(dtRectGlyph)) return pair.glyph;
    if (style.Contains(dtRectText)) return pair.text.Inflated(1, 1);
    return rect.Inflated(-1, -1);
  };
  return {.Both = both, .Text = pair.text, .Glyph = pair.glyph, .Focus = focus()};
}

// The glyph must have a canvas, which the caller has checked through has_glyph. A mask takes
// precedence over the transparent colour, and without `transparent` neither flag is set.
void DrawGlyph(TCanvas& canvas, const TRect& place, const TVUXGlyphSource& glyph, bool transparent) {
  TVUXDrawFlags flags;
  if (transparent) flags = {glyph.MaskCanvas != nullptr ? TVUXDrawFlag::dsfMask : TVUXDrawFlag::dsfTransparent};
  VUXBmpDrawExt(canvas, place, *glyph.Canvas, glyph.Rect, flags, glyph.TransparentColor, nullptr, glyph.MaskCanvas);
}

}  // namespace

TVUXGlyphTextRects VUXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption,
                                          const TRect& rect, const TVUXGlyphSource& glyph,
                                          const TVUXGlyphTextLayout& layout, const TVUXTextAndGlyphOptions& options) {
  // The names bind by position, so they must follow the order of the struct's members. Three of
  // these are bools, and a swap would compile unnoticed.
  const auto [word_wrap, show_accel_char, transparent, style, given_flags] = options;
  UINT flags = given_flags;
  const bool has_text = !text.empty();
  const bool has_glyph = glyph.Canvas != nullptr && !glyph.Rect.IsEmpty();
  TPair pair;
  if (has_text) {
    // Only the width limits the measurement; the height starts at 0. std::abs also accepts a rect
    // whose sides are reversed.
    const TRect room(0, 0, std::abs(rect.Width()), 0);
    pair.text = VUXDrawTextCalc(text, caption, room, canvas.Font(), word_wrap, show_accel_char, 0, flags);
  }
  if (has_glyph) pair.glyph = TRect({}, glyph.Rect.Size());
  // Spacing is dropped if only text or only a glyph is there, so that a lone part is aligned by
  // its own size.
  pair = Place(pair, rect, layout, has_text == has_glyph ? layout.Spacing() : 0, style);

  // This comes before the return for dtCalculate, so a mere calculation also leaves the canvas
  // with a clear brush.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  if (style.Contains(dtCalculate)) return Report(pair, rect, style);

  flags |= DT_EXPANDTABS | (word_wrap ? DT_WORDBREAK | TVUXALIGNFLAGS[layout.Alignment()] : 0);
  const std::optional<TArrow> arrow = TArrow::Of(layout);
  const bool enabled = style.Contains(dtEnabled);
  VUXDrawTextExt(canvas, text, caption, pair.text, flags, style);
  if (arrow && arrow->IsBesideText()) arrow->Draw(canvas, pair.text, word_wrap, enabled);
  if (has_glyph) DrawGlyph(canvas, pair.glyph, glyph, transparent);
  // An arrow beside the glyph is drawn after it, so that the glyph cannot cover it.
  if (arrow && !arrow->IsBesideText()) arrow->Draw(canvas, pair.glyph, word_wrap, enabled);
  return Report(pair, rect, style);
}

void VUXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                         const TBitmap* glyph, const TBitmap* mask, const TVUXGlyphTextLayout& layout,
                         const TVUXTextAndGlyphOptions& options) {
  // For a null or empty bitmap the source keeps its null canvas, and the call below draws the text
  // without a glyph.
  TVUXGlyphSource source;
  if (glyph != nullptr && !glyph->Empty()) {
    source = {.Canvas = &glyph->Canvas(),
              .Rect = TRect({}, glyph->Size()),
              .MaskCanvas = mask != nullptr ? &mask->Canvas() : nullptr,
              .TransparentColor = glyph->TransparentColor()};
  }
  VUXDrawTextAndGlyphExt(canvas, text, caption, rect, source, layout, options);
}

TVUXGlyphTextRects VUXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption,
                                          const TRect& rect, const TVUXGlyphSource& glyph,
                                          const TVUXGlyphTextLayout& layout, bool word_wrap, bool show_accel_char,
                                          bool transparent, TVUXDrawTextStyles style, UINT flags) {
  // The braces fill TVUXTextAndGlyphOptions by position and depend on the order of its members.
  return VUXDrawTextAndGlyphExt(canvas, text, caption, rect, glyph, layout,
                                {word_wrap, show_accel_char, transparent, style, flags});
}

void VUXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                         const TBitmap* glyph, const TBitmap* mask, const TVUXGlyphTextLayout& layout, bool word_wrap,
                         bool show_accel_char, bool transparent, TVUXDrawTextStyles style, UINT flags) {
  VUXDrawTextAndGlyph(canvas, text, caption, rect, glyph, mask, layout,
                      {word_wrap, show_accel_char, transparent, style, flags});
}

void VUXDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool down, bool enabled) {
  if (size < kSmallestTriangle || size > kLargestTriangle) return;
  // The highlight goes first, a pixel to the lower right, so that the grey arrow covers all but
  // its rim. Passing true for `enabled` ends the recursion.
  if (!enabled) VUXDrawTriangle(canvas, x + 1, y + 1, size, clHighlightText, down, true);

  TPen& pen = canvas.Pen();
  pen.SetStyle(TPenStyle::psSolid);
  pen.SetWidth(1);
  pen.SetColor(enabled ? color : clGrayText);
  // `tip` is the column of the apex. Pointing down with size 5, it is x + 4, and the rows run from
  // 9 pixels at the top to 1 at the bottom. LineTo omits its end point, hence the + 1 below.
  const int tip = x + (down ? size - 1 : size / 2);
  for (int row = 0; row < size; ++row) {
    const int reach = down ? size - 1 - row : row;
    canvas.MoveTo(tip - reach, y + row);
    canvas.LineTo(tip + reach + 1, y + row);
  }
}

}  // namespace vux
