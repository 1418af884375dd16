/*
 * Draws a shape with its bevel, shadow, teeth and caption, either straight onto the canvas with a
 * brush or, in the fill modes, through an offscreen picture. Two results are kept between
 * paintings: the outline, recalculated by UpdateOutline once it is marked stale, and the fill
 * picture, which FillPicture rebuilds when it is empty or does not cover the part asked for. Paint
 * and SaveToFile share PaintToCanvas, so screen and file look alike. While is_painting_ is set,
 * change notifications are ignored, since painting itself causes some.
 */
#include <vux/controls/shapes/VUXBaseShape.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXListPicture.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXPlacementFlags.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <algorithm>

namespace vux {

using enum TVUXFillStyle;
using enum TVUXShapeControlMode;

void TVUXBaseShape::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Transparent", "DragCursor", "DragMode", "ParentFont"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  VUXPublishCommonProperties(type);
  type.Publish(kHoverEvents);

  type.Publish("Bevel", &Self::Bevel);
  type.Publish("Brush", &Self::Brush);
  type.Publish("BrushBackColor", &Self::BrushBackColor, &Self::SetBrushBackColor).Default(clBtnFace);
  type.Publish("Caption", &Self::Caption);
  type.Publish("CaptionClip", &Self::CaptionClip, &Self::SetCaptionClip).Default(false);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(scmShapeFast);
  type.Publish("RoundPercent", &Self::RoundPercent, &Self::SetRoundPercent).As(kPercentType).Default(33);
  type.Publish("Shadow", &Self::Shadow);
  type.Publish("Shape", &Self::Shape, &Self::SetShape).Default(TVUXShapeType::stRectangle);
  type.Publish("ShapeFill", &Self::ShapeFill);
  type.Publish("Square", &Self::Square, &Self::SetSquare).Default(false);
  type.Publish("Teeth", &Self::Teeth);
  type.Publish(kImageProperties);
}

// Clamped before the comparison, so 150 on a shape that is at 100 already changes nothing.
void TVUXBaseShape::SetRoundPercent(TVUXPercent value) { StoreAndNotify(round_percent_, std::clamp(value, 0, 100)); }

bool TVUXBaseShape::IsFillMode() const { return IsOneOf(mode_, scmShapeFill, scmTeethFill); }

// Null in the modes without teeth, which is how the geometry and WithoutTeeth learn that there are
// none.
TVUXTeeth* TVUXBaseShape::ActiveTeeth() { return IsOneOf(mode_, scmTeethFast, scmTeethFill) ? &teeth_ : nullptr; }

HPALETTE TVUXBaseShape::GetPalette() { return IsFillMode() ? shape_fill_.GetPalette() : nullptr; }

// Changes

void TVUXBaseShape::GetChange(TObject* sender) {
  // Measuring a turned caption reports where its text starts, which is no change of the look.
  if (is_painting_) return;
  // The caption has no part in the outline, but with CaptionClip it is painted into the fill
  // picture, so GetShapeChange is called for it as well.
  if (sender != &caption_) is_outline_stale_ = true;
  GetShapeChange();
  Base::GetChange(sender);
}

void TVUXBaseShape::BoundsChange(TVUXBoundsChangeState state) {
  // Moving the control keeps the outline valid, as it is calculated from the client area.
  if (state.Contains(TVUXBoundsChange::bcSize)) {
    is_outline_stale_ = true;
    GetShapeChange();
  }
  Base::BoundsChange(state);
}

void TVUXBaseShape::Dispatch(TMessage& message) {
  // All three go into the fill picture.
  if (IsOneOf(message.Msg, CM_COLORCHANGED, CM_ENABLEDCHANGED, CM_SYSCOLORCHANGE)) GetShapeChange();
  Base::Dispatch(message);
}

void TVUXBaseShape::GetIMLChange(TObject* sender) {
  VUXTakeListPicture(shape_fill_, *this);
  Base::GetIMLChange(sender);
}

void TVUXBaseShape::UpdateOutline() {
  // The flag is cleared as it is read, so repeated calls cost nothing until the next change.
  if (!std::exchange(is_outline_stale_, false)) return;
  VUXShapeCalc(Geometry(), outline_);
}

// The result points into this object's members, so it is built afresh for each use and not stored.
TVUXShapeGeometry TVUXBaseShape::Geometry() {
  return {.rect = ClientRect(),
          .type = shape_,
          .teeth = ActiveTeeth(),
          .square = square_,
          .round_percent = round_percent_,
          .bevel = &bevel_,
          .shadow = &shadow_};
}

// Painting

void TVUXBaseShape::Paint() {
  if (IsLoading()) return;
  const TScopedMember painting(this, is_painting_, true);
  PaintToCanvas(Canvas());
}

void TVUXBaseShape::SaveToFile(std::string_view file_name) {
  // A control without an area still saves a file, with an empty picture.
  TBitmap picture(BoundsRect().Size());
  if (!picture.Empty()) PaintToCanvas(picture.Canvas());
  picture.SaveToFile(file_name);
}

void TVUXBaseShape::PaintToCanvas(TCanvas& canvas) {
  if (ClientRect().IsEmpty()) return;
  // Set here as well as in Paint, because SaveToFile comes in without it.
  const TScopedMember painting(this, is_painting_, true);
  UpdateOutline();
  if (!Transparent()) VUXFillWithBrush(canvas, ClientRect(), Color());
  if (!IsFillMode()) {
    DrawShape(canvas, brush_, nullptr);
    return DrawCaption(canvas, ClientRect());
  }
  DrawFilledShape(canvas);
  // A clipped caption is already in the fill picture. With the shape's own brush no such picture
  // is made, so the caption is drawn here in either case.
  if (!caption_clip_ || FillsWithOwnBrush()) DrawCaption(canvas, WithoutTeeth(ClientRect()));
}

// Relies on an outline that is up to date, so UpdateOutline has to run before it.
void TVUXBaseShape::DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture,
                              std::optional<TRect> picture_part) {
  VUXShapeDraw(canvas, Geometry(),
               {.brush = brush,
                .bitmap = picture,
                .transparent_color = Color(),
                .color2 = brush_back_color_,
                .bitmap_part = picture_part},
               &outline_);
}

bool TVUXBaseShape::FillsWithOwnBrush() const { return IsOneOf(shape_fill_.Style(), sfNone, sfBrushBitmap); }

// With an empty bitmap the brush keeps its initial style.
void TVUXBaseShape::MakeFillBrush(TBrush& brush) const {
  if (shape_fill_.Style() == sfNone) return brush.SetStyle(TBrushStyle::bsClear);
  if (!shape_fill_.Bitmap().Empty()) brush.SetBitmap(&shape_fill_.Bitmap());
}

void TVUXBaseShape::DrawFilledShape(TCanvas& canvas) {
  if (FillsWithOwnBrush()) {
    TBrush brush;
    MakeFillBrush(brush);
    return DrawShape(canvas, brush, nullptr);
  }
  // The pictures are only of the part that shows: a shape may be larger than any bitmap.
  const TRect shown = ClientRect().Intersection(canvas.ClipRect());
  if (shown.IsEmpty()) return;
  // Holds the visible part only: of a shape of 3000 by 2000 with 100 to 300 across and 50 to 150
  // down showing, it is 200 by 100.
  TBitmap work(shown.Size());
  {
    // Lets the drawing use the shape's own coordinates, so that in this example the point (100,
    // 50) lands on (0, 0). The shift ends with the block, before `work` is copied out.
    const TOriginShift to_shape(work.Canvas().Handle(), -shown.TopLeft());
    // The same colour is the transparent one in the copy below, so what the shape leaves uncovered
    // keeps the canvas as it was.
    work.Canvas().FillRect(shown, Color());
    const TBitmap& picture = FillPicture(shown);
    DrawShape(work.Canvas(), brush_, &picture, fill_part_);
  }
  if (shape_fill_.Style() == sfGradient) shape_fill_.Gradient().SetRealPalette(canvas);
  VUXBmpDraw(canvas, shown, work, {TVUXDrawFlag::dsfTransparent}, Color());
}

const TBitmap& TVUXBaseShape::FillPicture() { return FillPicture(TRect({}, GetGradientRect().Size())); }

const TBitmap& TVUXBaseShape::FillPicture(const TRect& part) {
  // A picture of 0 to 200 serves a request for 50 to 150, while one for 150 to 250 has it painted
  // again.
  if (fill_picture_.Empty() || !fill_part_.Contains(part)) OffscreenPaint(part);
  return fill_picture_;
}

void TVUXBaseShape::OffscreenPaint() { OffscreenPaint(TRect({}, GetGradientRect().Size())); }

void TVUXBaseShape::OffscreenPaint(const TRect& part) {
  const TScopedMember painting(this, is_painting_, true);
  UpdateOutline();
  // The full area, although only `fill_part_` is kept. Gradient and tiles are laid out over all of
  // it, so they look the same whichever part is painted.
  const TRect rect(TPoint(), GetGradientRect().Size());
  fill_part_ = rect.Intersection(part);
  fill_picture_.SetSize(fill_part_.Size());
  if (fill_part_.IsEmpty()) return;

  TCanvas& canvas = fill_picture_.Canvas();
  const TOriginShift to_shape(canvas.Handle(), -fill_part_.TopLeft());
  // Covers what an earlier painting left, and shows wherever the fill has no picture or does not
  // reach.
  VUXFillWithBrush(canvas, rect, Color());
  if (shape_fill_.Style() == sfBrush) {
    DrawShape(canvas, brush_, nullptr);
  } else if (shape_fill_.Style() == sfGradient) {
    shape_fill_.Gradient().PaintGradient(canvas, rect);
  } else if (const TBitmap* picture = shape_fill_.GetBitmap(); picture != nullptr && !picture->Empty()) {
    VUXBmpDraw(canvas, rect, *picture, VUXTileMode2DSF(shape_fill_.TileMode()));
  }
  if (caption_clip_) DrawCaption(canvas, WithoutTeeth(rect));
}

// Takes off the strip on the side the teeth point to: with teeth 8 wide to the right, a rectangle
// from 0 to 100 ends at 92.
TRect TVUXBaseShape::WithoutTeeth(TRect rect) {
  using enum TVUXDirection;
  if (ActiveTeeth() == nullptr) return rect;
  switch (teeth_.Direction()) {
    case tdRight:
      rect.right -= teeth_.Width();
      break;
    case tdLeft:
      rect.left += teeth_.Width();
      break;
    case tdDown:
      rect.bottom -= teeth_.Height();
      break;
    case tdUp:
      rect.top += teeth_.Height();
      break;
  }
  return rect;
}

void TVUXBaseShape::DrawCaption(TCanvas& canvas, const TRect& rect) {
  const int edge = bevel_.Width();
  // The bevel counts on both sides and the shadow once. A bevel of 2 and a shadow of depth 3 take
  // 7, which leaves 93 by 33 of 100 by 40.
  const int taken = 2 * edge + (shadow_.Style() != TVUXShadowStyle::hssNone ? shadow_.Depth() : 0);
  const TRect place = Bounds(edge, edge, rect.Width() - taken, rect.Height() - taken);
  caption_.DrawCaption(canvas, GetLabelText(), place, VUXTextStyleOf(*this), Color());
}

}  // namespace vux
