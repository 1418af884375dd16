/*
 * Draws a line figure with optional signs and a shadow, and can limit left clicks to what it has
 * drawn. Paint fills the background, lets the bevel take its room and passes the rest to PaintIt,
 * which gets the geometry from VUXLineFigure. UpdateHitRegion runs the same PaintIt again inside a
 * GDI path, so the clickable area follows the drawing. Dispatch then tests left button messages
 * against that region, which is empty until a paint with ShapeOnly set has built it.
 */
#include <vux/controls/shapes/VUXTechnicalLine.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Region.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXSignPlaces;

/// Keeps a measure small enough to be added to others. No control is as large.
int Limited(int length) { return std::clamp<int>(length, INT16_MIN, INT16_MAX); }

}  // namespace

// Apart from LineSettings, which has none, the properties with accessors here repeat the initial
// value of their field as the default, so the two must be changed together.
void TVUXTechnicalLine::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel", "Transparent"});
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  VUXPublishCommonProperties(type);
  type.Publish(kHoverEvents);

  type.Publish("LineType", &Self::LineType, &Self::SetLineType).Default(TVUXTechnicalLineTypes::lsStraightLeftToRight);
  type.Publish("LineEndingsign", &Self::LineEndingsign, &Self::SetLineEndingsign)
      .Default(TVUXLineEndings::leClosedArrowRight);
  type.Publish("LineStartSign", &Self::LineStartSign, &Self::SetLineStartSign).Default(TVUXLineEndings::leNothing);
  type.Publish("LineSettings", &Self::LineSettings);
  type.Publish("SignSize", &Self::SignSize, &Self::SetSignSize).Default(40);
  type.Publish("SignPlaces", &Self::SignPlaces, &Self::SetSignPlaces).Default(spEnd);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(clBtnShadow);
  type.Publish("ShadowVisible", &Self::ShadowVisible, &Self::SetShadowVisible).Default(false);
  type.Publish("ShadowDepth", &Self::ShadowDepth, &Self::SetShadowDepth).Default(6);
  type.Publish("FillColor", &Self::FillColor, &Self::SetFillColor).Default(clNone);
  type.Publish("Arrowed", &Self::Arrowed, &Self::SetArrowed).Default(false);
  type.Publish("ShapeOnly", &Self::ShapeOnly, &Self::SetShapeOnly).Default(false);
}

TVUXTechnicalLine::TVUXTechnicalLine() {
  SetSize(130, 45);
  // The pen is changed in place through LineSettings, so its changes have to be forwarded to cause
  // a repaint.
  ForwardChangesOf(line_settings_);
}

// With Arrowed set, both signs are replaced by their turned forms for the new type, even one that
// SignPlaces hides. Setting the same type again returns early and turns nothing.
void TVUXTechnicalLine::SetLineType(TVUXTechnicalLineTypes value) {
  if (!StoreIfChanged(line_type_, value)) return;
  if (arrowed_) {
    start_sign_ = VUXTurnedSign(start_sign_, value, true);
    end_sign_ = VUXTurnedSign(end_sign_, value, false);
  }
  Invalidate();
}

// The sign is kept even while SignPlaces leaves the start out, and shows once the start is
// included. Only a visible sign needs a repaint.
void TVUXTechnicalLine::SetLineStartSign(TVUXLineEndings value) {
  if (StoreIfChanged(start_sign_, value) && IsOneOf(sign_places_, spStart, spBoth)) Invalidate();
}

void TVUXTechnicalLine::SetLineEndingsign(TVUXLineEndings value) {
  if (StoreIfChanged(end_sign_, value) && IsOneOf(sign_places_, spEnd, spBoth)) Invalidate();
}

// Dropping the region makes the whole control clickable again: at once and for good when switched
// off, and until the next paint when switched on.
void TVUXTechnicalLine::SetShapeOnly(bool value) {
  if (StoreIfChanged(shape_only_, value)) hit_region_ = {};
}

// Painting

int TVUXTechnicalLine::Depth() const { return shadow_visible_ ? Limited(shadow_depth_) : 0; }

void TVUXTechnicalLine::Paint() {
  if (!Transparent()) FillControl();
  TRect inside = ClientRect();
  // The bevel need not paint its bands when they have the colour that FillControl has just laid
  // down.
  if (BevelExt() != 0) inside = Bevel().PaintBevel(Canvas(), inside, Transparent() || Bevel().BorderColor() == Color());
  PaintIt(Canvas(), inside);
  if (shape_only_) UpdateHitRegion(inside);
}

// The figure is laid out from (0, 0) in an area that is inset so that thick strokes stay inside. A
// pen 5 wide gives half_pen 2 and an inset of 3 on each side, so 130 by 45 leaves 124 by 39, and
// the points are then moved by (3, 3).
void TVUXTechnicalLine::PaintIt(TCanvas& canvas, const TRect& rect) const {
  const int half_pen = Limited(line_settings_.Width()) / 2;
  const TRect area = rect.Inflated(-half_pen - 1, -half_pen - 1);
  const TVUXLineFigure figure =
      VUXLineFigure(line_type_, sign_places_, {area.Size(), Limited(sign_size_), Depth(), half_pen});

  // DrawSign sets no brush when FillColor is clNone, so hollow signs depend on this one.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  for (std::size_t i = 1; i < figure.points.size(); ++i) {
    DrawStroke(canvas, area.TopLeft(), [&](TPoint offset) {
      canvas.MoveTo(figure.points[i - 1] + offset);
      canvas.LineTo(figure.points[i] + offset);
    });
  }
  if (const auto& arc = figure.arc) {
    DrawStroke(canvas, area.TopLeft(),
               [&](TPoint offset) { canvas.Arc(arc->bounds.Moved(offset), arc->start + offset, arc->end + offset); });
  }
  if (figure.start_sign) DrawSign(canvas, start_sign_, figure.start_sign->Moved(area.TopLeft()));
  if (figure.end_sign) DrawSign(canvas, end_sign_, figure.end_sign->Moved(area.TopLeft()));
}

void TVUXTechnicalLine::UsePen(TCanvas& canvas, TColor color) const {
  canvas.SetPen(line_settings_);
  // The colour must follow SetPen, which brings the line's own.
  canvas.Pen().SetColor(color);
}

/// Has `draw` draw the shadow, if there is one, and then the stroke itself.
void TVUXTechnicalLine::DrawStroke(TCanvas& canvas, TPoint origin, TFunctionRef<void(TPoint)> draw) const {
  // The shadow goes first, so that the stroke covers it where they overlap.
  if (shadow_visible_) {
    UsePen(canvas, shadow_color_);
    draw(origin + TPoint(Depth(), Depth()));
  }
  UsePen(canvas, line_settings_.Color());
  draw(origin);
}

void TVUXTechnicalLine::DrawSign(TCanvas& canvas, TVUXLineEndings sign, const TRect& box) const {
  // The box includes the room for the shadow. A box 40 wide with a depth of 6 leaves a sign 34
  // wide, and its shadow spans 6 to 40.
  const TRect own(box.left, box.top, box.right - Depth(), box.bottom - Depth());
  const auto draw = [&](const TRect& rect, TColor pen, TColor fill) {
    UsePen(canvas, pen);
    if (fill_color_ != clNone) {
      canvas.Brush().SetStyle(TBrushStyle::bsSolid);
      canvas.Brush().SetColor(fill);
    }
    VUXDrawLineSign(canvas, sign, rect);
  };
  if (shadow_visible_) draw(own.Moved(Depth(), Depth()), shadow_color_, shadow_color_);
  draw(own, line_settings_.Color(), fill_color_);
}

// The mouse

void TVUXTechnicalLine::UpdateHitRegion(const TRect& rect) {
  // A path comes out in device coordinates, and only on a canvas of its own are those the control's.
  TBitmap scratch(1, 1);
  TCanvas& canvas = scratch.Canvas();
  // With winding fill, figures that overlap in the same direction leave no hole in the region.
  SetPolyFillMode(canvas.Handle(), WINDING);
  // An empty region, unlike no region, makes Misses reject every point, even if no path adds to
  // it.
  hit_region_ = EmptyRegion();
  // The first pass adds the areas that the figures enclose, the second the strokes themselves,
  // widened by the pen that PaintIt left selected. A visible shadow is recorded too and so counts
  // as figure.
  for (const bool is_outline : {false, true}) {
    BeginPath(canvas.Handle());
    PaintIt(canvas, rect);
    EndPath(canvas.Handle());
    if (is_outline) WidenPath(canvas.Handle());
    if (const TRegionHandle part(PathToRegion(canvas.Handle())); part) UniteRegion(hit_region_.Get(), part.Get());
  }
}

// Without a region nothing is a miss.
bool TVUXTechnicalLine::Misses(TPoint point) const {
  return hit_region_ && !PtInRegion(hit_region_.Get(), point.x, point.y);
}

// A left press or release off the figure is kept from the base class.
void TVUXTechnicalLine::Dispatch(TMessage& message) {
  const bool is_left_button = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP;
  if (!is_left_button || !Misses(message.Pos())) return Base::Dispatch(message);
  // The press may have begun on the figure.
  SetControlStateFlag(csClicked, false);
  // The base class does not see this message, so the state and the capture of an earlier press are
  // ended here, and no click follows.
  SetControlStateFlag(csLButtonDown, false);
  SetMouseCapture(false);
}

}  // namespace vux
