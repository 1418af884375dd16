/*
 * Fills a rectangle with a brush, a picture, a bitmap pattern or a gradient. FillCanvas picks the
 * routine for the style, and ClipFill adds a clip region around it where needed. Routines that can
 * leave gaps first call FillInner, which paints the background if foFillInner is set.
 * GetTransparent foretells those gaps from the same settings, so a change to one side needs the
 * same change to the other.
 */
#include <vux/core/appearance/VUXFillObject.h>

#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/drawing/VUXPlacementFlags.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>

namespace vux {

using enum TVUXDrawFlag;
using enum TVUXFillOption;
using enum TVUXFillStyle;
using enum TVUXTileMode;

namespace {

/// Outside the NT family a brush takes no pattern of another size.
TBitmap BrushPattern(const TBitmap& bitmap) {
  constexpr int kSide = 8;
  if (VUXSIWindowsNT) return bitmap;
  TBitmap corner(kSide, kSide);
  // Takes the top left 8 by 8 pixels unscaled, so a larger picture is cut and not shrunk.
  corner.Canvas().CopyRect(corner.Rect(), bitmap.Canvas(), corner.Rect());
  return corner;
}

}  // namespace

void TVUXFillObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agTopLeft);
  type.Publish("Brush", &Self::Brush);
  type.Publish("OffsetX", &Self::OffsetX, &Self::SetOffsetX).Default(0);
  type.Publish("OffsetY", &Self::OffsetY, &Self::SetOffsetY).Default(0);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("Style").Default(sfNone);
}

void TVUXFillObject::Assign(const TPersistent& source) {
  if (const auto* fill = dynamic_cast<const TVUXFillObject*>(&source)) {
    BeginUpdate();  // the base class ends it, with the one notification
    SetBrush(fill->brush_);
    options_ = fill->options_;
    alignment_ = fill->alignment_;
    offset_x_ = fill->offset_x_;
    offset_y_ = fill->offset_y_;
  }
  Base::Assign(source);
}

void TVUXFillObject::SetAlignment(TVUXAlignment value) {
  if (vux::StoreIfChanged(alignment_, value)) PlacementChanged();
}

void TVUXFillObject::SetOffsetX(int value) {
  if (vux::StoreIfChanged(offset_x_, value)) PlacementChanged();
}

void TVUXFillObject::SetOffsetY(int value) {
  if (vux::StoreIfChanged(offset_y_, value)) PlacementChanged();
}

void TVUXFillObject::PlacementChanged() {
  // Alignment and offsets matter only to a picture drawn with tmNone. Otherwise the new value is
  // stored without a notification.
  if (GetBitmap() != nullptr && TileMode() == tmNone) Change();
}

bool TVUXFillObject::GetTransparent() const {
  if (Style() == sfNone) return true;
  // FillInner closes the gaps of hatches and pictures alike, so this test comes before those for
  // each style.
  if (options_.Contains(foFillInner)) return false;
  if (Style() == sfBrush) return brush_.Style() != TBrushStyle::bsSolid;
  return GetBitmap() != nullptr && IsOneOf(TileMode(), tmNone, tmCenter);
}

bool TVUXFillObject::FillCanvas(TCanvas& canvas, const TRect& rect, TColor back_color) const {
  switch (Style()) {
    case sfNone:
      return false;
    case sfBitmap:
    case sfBitmapList:
      // The result is false for an empty picture, even if FillInner has painted the background.
      return FillWithPicture(canvas, rect, back_color);
    case sfBrush:
      FillWithBrush(canvas, rect, back_color);
      break;
    case sfBrushBitmap:
      FillWithPattern(canvas, rect);
      break;
    case sfGradient:
      FillWithGradient(canvas, rect);
      break;
  }
  return true;
}

bool TVUXFillObject::ClipFill(TCanvas& canvas, const TRect& rect, TColor back_color, TPoint clip_offset) const {
  const bool stays_inside = Style() == sfGradient && options_.Contains(foGrUseBitmap);
  // A gradient drawn through a bitmap does not paint outside the rectangle, which saves replacing
  // the clip region.
  if (stays_inside) return FillCanvas(canvas, rect, back_color);
  const TReplacedClip clip(canvas.Handle(), rect.Moved(clip_offset));
  return FillCanvas(canvas, rect, back_color);
}

void TVUXFillObject::FillInner(TCanvas& canvas, const TRect& rect, TColor back_color) const {
  if (!options_.Contains(foFillInner)) return;
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(back_color);
  canvas.FillRect(rect);
}

void TVUXFillObject::FillWithBrush(TCanvas& canvas, const TRect& rect, TColor back_color) const {
  const bool has_gaps = brush_.Style() != TBrushStyle::bsSolid;
  if (has_gaps) FillInner(canvas, rect, back_color);
  canvas.SetBrush(brush_);
  canvas.Pen().SetColor(back_color);
  if (!has_gaps) return canvas.FillRect(rect);

  // Some drivers paint the gaps of a hatch whatever the background mode.
  const HDC dc = canvas.Handle();
  // Windows paints the gaps of a hatch in the background colour, so that is set to back_color for
  // this fill, while the text colour is passed in unchanged.
  const TDCColors gap_color(dc, GetTextColor(dc), ColorToRGB(back_color));
  canvas.FillRect(rect);
}

void TVUXFillObject::FillWithPattern(TCanvas& canvas, const TRect& rect) const {
  if (Bitmap().Empty()) return canvas.FillRect(rect);
  const TBitmap pattern = BrushPattern(Bitmap());
  // Declared after the pattern and so run before it is destroyed: the canvas brush must not keep
  // pointing at a local bitmap.
  const TScopeExit drop_pattern([&] { canvas.Brush().SetBitmap(nullptr); });
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetBitmap(&pattern);
  canvas.FillRect(rect);
}

bool TVUXFillObject::FillWithPicture(TCanvas& canvas, const TRect& rect, TColor back_color) const {
  const TBitmap& picture = *GetBitmap();
  // The other tile modes cover the whole rectangle and need no background, unless the picture is
  // empty.
  if (picture.Empty() || IsOneOf(TileMode(), tmNone, tmCenter)) FillInner(canvas, rect, back_color);
  if (picture.Empty()) return false;

  TVUXDrawFlags flags = VUXTileMode2DSF(TileMode());
  flags.Set(dsfPalette, !options_.Contains(foQuickDraw));
  const TRect place =
      TileMode() == tmNone ? VUXAlignRect(alignment_, picture.Rect(), rect).Moved(offset_x_, offset_y_) : rect;
  VUXBmpDraw(canvas, place, picture, flags);
  return true;
}

void TVUXFillObject::FillWithGradient(TCanvas& canvas, const TRect& rect) const {
  const TVUXGradient& gradient = Gradient();
  TVUXDrawFlags flags;
  // ClipFill relies on this same option when it leaves out the clip region.
  flags.Set(dsfBuffered, options_.Contains(foGrUseBitmap));
  flags.Set(dsfPalette, gradient.PaletteRealize());
  VUXGradientPaintExt(canvas, rect, gradient.Style(), gradient.Steps(), gradient.GetPalette(), flags);
}

}  // namespace vux
