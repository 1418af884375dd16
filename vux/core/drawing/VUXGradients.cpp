/*
 * Paints colour gradients as a list of solid steps, each a band or a shape. Colour lists are built
 * first, either between two colours or along a chain of them, and every painting routine hands its
 * list to VUXGradientPaintExt. That one sees to the palette and to clipping or buffering, then
 * lets PaintSteps draw. Straight styles are cut into adjoining bands; the others paint shapes over
 * one another, from the largest to the smallest.
 */
#include <vux/core/drawing/VUXGradients.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Palette.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXGradientStyle;

constexpr int kPaletteRelative = 0x02000000;

// Channels are read straight from the values, so a system colour has to go through ColorToRGB
// first, as in AppendSteps.
TColor MixChannels(COLORREF from, COLORREF to, const auto& mix) {
  return RgbColor(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)), mix(BlueOf(from), BlueOf(to)));
}

/// Band `i` of `count`, side by side or one below the other.
TRect Band(const TRect& rect, TVUXGradientStyle style, int i, int count) {
  // A band ends where the next begins because both use this same rounding. A length of 10 in 4
  // bands has its edges at 0, 3, 5, 8 and 10, without gaps or overlaps.
  const auto edge = [count](int length, int index) { return MulDiv(index, length, count); };
  if (style == gstVertical) {
    return {rect.left, rect.top + edge(rect.Height(), i), rect.right, rect.top + edge(rect.Height(), i + 1)};
  }
  return {rect.left + edge(rect.Width(), i), rect.top, rect.left + edge(rect.Width(), i + 1), rect.bottom};
}

/// Draws the shape that reaches (x, y) from where the style starts. Without a pen, GDI leaves out the last column and
/// row of a rectangle, so these are a pixel larger.
void DrawShape(TCanvas& canvas, const TRect& rect, TVUXGradientStyle style, int x, int y) {
  constexpr double kEllipseDivisor = 1.4;  // a little under the root of 2, so that the last ellipse covers the corners
  const int left = rect.left;
  const int top = rect.top;
  const int right = rect.right + 1;
  const int bottom = rect.bottom + 1;
  const TRect center({left + rect.Width() / 2, top + rect.Height() / 2}, TSize());

  switch (style) {
    case gstSquare:
      return canvas.Rectangle(center.Inflated(x / 2 + 1, y / 2 + 1).Moved(1, 1));
    case gstElliptic:
      // In a square of 100 the last ellipse has half axes of 71, while the corners are 70.7 from
      // the centre.
      return canvas.Ellipse(center.Inflated(Round(x / kEllipseDivisor), Round(y / kEllipseDivisor)));
    case gstTopLeft:
      return canvas.Rectangle(left, top, left + x + 1, top + y + 1);
    case gstTopRight:
      return canvas.Rectangle(rect.right - x, top, right, top + y + 1);
    case gstBottomLeft:
      return canvas.Rectangle(left, rect.bottom - y, left + x + 1, bottom);
    case gstBottomRight:
      return canvas.Rectangle(rect.right - x, rect.bottom - y, right, bottom);
    case gstTopLeftDiagonal:
      // The slanted side runs from 2 * x along the top to 2 * y down the left, so the last step
      // passes through the opposite corner and fills rect. The shape also reaches outside rect,
      // which only the caller's clipping or buffer holds back.
      return canvas.Polygon(
          {{left, top}, {left + 2 * x, top}, {left, top + 1 + 2 * y}, {left - 2 * x, top + 1 + 2 * y}});
    case gstTopRightDiagonal:
      return canvas.Polygon({{right, top}, {right - 2 * x, top}, {right, top + 2 * y}, {right + 2 * x, top + 2 * y}});
    // PaintSteps fills these two styles with bands and does not come here for them.
    case gstHorizontal:
    case gstVertical:
      return;
  }
}

void PaintSteps(TCanvas& canvas, const TRect& rect, TVUXGradientStyle style, std::span<const TColor> list,
                bool palette_relative) {
  const int count = static_cast<int>(list.size());
  // The high byte is cleared before the palette marker is put in, so that nothing else is left in
  // it.
  const auto color = [&](int i) {
    return palette_relative ? ToColor((list[i] & 0xFFFFFF) | kPaletteRelative) : list[i];
  };
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Pen().SetStyle(TPenStyle::psClear);

  if (IsOneOf(style, gstHorizontal, gstVertical)) {
    for (int i = 0; i < count; ++i) canvas.FillRect(Band(rect, style, i, count), color(i));
    canvas.Brush().SetColor(color(style == gstHorizontal ? count - 1 : 0));
    return;
  }
  // With i + 1 the last colour's shape spans the whole rect, and the first colour still gets a
  // shape of its own.
  for (int i = count - 1; i >= 0; --i) {  // the largest shape first, and the others on top of it
    canvas.Brush().SetColor(color(i));
    DrawShape(canvas, rect, style, MulDiv(i + 1, rect.Width(), count), MulDiv(i + 1, rect.Height(), count));
  }
}

/// Appends the steps of a run of `count` from the step `first` on.
void AppendSteps(std::vector<TColor>& list, TColor color1, TColor color2, int count, int first) {
  // Dividing by count - 1 makes the last step exactly color2: from 0 to 255 in 3 steps gives 0,
  // 128, 255. The minimum of 1 avoids a division by zero for a single step, which is color1.
  const int last = std::max(count - 1, 1);
  for (int i = first; i < count; ++i) {
    list.push_back(MixChannels(ColorToRGB(color1), ColorToRGB(color2),
                               [&](int from, int to) { return from + MulDiv(i, to - from, last); }));
  }
}

}  // namespace

// Unlike the lists, this divides by count, so color2 is reached only at index == count. Fractions
// are cut off: halfway from 0 to 255 is 127.
TColor VUXGradientGetColor(TColor color1, TColor color2, int index, int count) {
  if (count == 0) return color1;
  return MixChannels(color1, color2, [&](int from, int to) {
    return static_cast<int>(static_cast<std::int64_t>(from + static_cast<double>(to - from) * index / count));
  });
}

std::vector<TColor> VUXGradientSteps(TColor color1, TColor color2, int count) {
  std::vector<TColor> list;
  AppendSteps(list, color1, color2, count, 0);
  return list;
}

void VUXGradientCreateColorList(TColor color1, TColor color2, int count, std::vector<TColor>& list, bool clear) {
  if (count <= 0) return;
  if (clear) list.clear();
  // When the list is continued, color1 is left out, as it is taken to be the colour the list
  // already ends with. A count of 1 then adds nothing.
  AppendSteps(list, color1, color2, count, clear ? 0 : 1);
}

std::vector<TColor> VUXGradientChain(std::span<const TColor> colors, int steps_per_run) {
  std::vector<TColor> list;
  for (std::size_t i = 1; i < colors.size(); ++i) {
    // At least two steps let each run reach its end colour, which the next run does not repeat:
    // three colours with 4 steps per run give 4 + 3 = 7 entries. Fewer than two colours give an
    // empty list.
    AppendSteps(list, colors[i - 1], colors[i], std::max(steps_per_run, 2), i == 1 ? 0 : 1);
  }
  return list;
}

TPaletteHandle VUXGradientCreatePalette(std::span<const TColor> list) { return MakePalette(list, PC_NOCOLLAPSE); }

void VUXGradientPaintExt(TCanvas& canvas, const TRect& rect, TVUXGradientStyle style, std::span<const TColor> list,
                         HPALETTE palette, TVUXDrawFlags flags, TPoint clip_offset) {
  if (list.empty() || rect.IsEmpty()) return;
  const bool uses_palette = VUXUsesPalette(flags);
  if (uses_palette) VUXRealizePalette(canvas.Handle(), palette);

  if (flags.Contains(TVUXDrawFlag::dsfBuffered)) {
    // The buffer holds only the part that the canvas shows: a gradient may be larger than any bitmap.
    const TRect shown = rect.Intersection(canvas.ClipRect());
    if (shown.IsEmpty()) return;
    TBitmap buffer(shown.Size());
    // The buffer needs the palette as well, because PaintSteps gives it palette-relative colours.
    const TPaletteSelection selection(buffer.Canvas().Handle(), uses_palette ? palette : nullptr);
    {
      // Lets PaintSteps use the canvas's coordinates, with the top left of `shown` landing on the
      // buffer's first pixel. The inner scope ends the shift before the buffer is copied.
      const TOriginShift to_rect(buffer.Canvas().Handle(), -shown.TopLeft());
      PaintSteps(buffer.Canvas(), rect, style, list, uses_palette);
    }
    canvas.Draw(shown.left, shown.top, buffer);
    return;
  }
  // Only this unbuffered path uses clip_offset. The clip has to last until PaintSteps is done.
  const TReplacedClip clip(canvas.Handle(), VUXClipRectFor(flags, rect, clip_offset));
  PaintSteps(canvas, rect, style, list, uses_palette);
}

void VUXGradientPaint(TCanvas& canvas, const TRect& rect, TColor color1, TColor color2, int color_count,
                      TVUXGradientStyle style, TVUXDrawFlags flags, TPoint clip_offset) {
  const std::vector<TColor> list = VUXGradientSteps(color1, color2, color_count);
  const TPaletteHandle palette = VUXUsesPalette(flags) ? VUXGradientCreatePalette(list) : TPaletteHandle();
  // Declared after `palette`, so it is destroyed first.
  const TPaletteSelection selection(canvas.Handle(), palette.Get());  // it cannot be deleted while it is selected
  VUXGradientPaintExt(canvas, rect, style, list, palette.Get(), flags, clip_offset);
}

void VUXSuperGradientPaint(TCanvas& canvas, const TRect& rect, std::span<const TColor> colors, int color_count,
                           TVUXGradientStyle style, TVUXDrawFlags flags, TPoint clip_offset) {
  if (colors.size() < 2) return;
  const int runs = static_cast<int>(colors.size()) - 1;
  // The count is shared among the runs: 64 for three colours makes 32 each and, without the
  // repeated joint, 63 steps. A share below 2 is raised to 2 by VUXGradientChain.
  VUXGradientPaintExt(canvas, rect, style, VUXGradientChain(colors, color_count / runs), nullptr, flags, clip_offset);
}

}  // namespace vux
