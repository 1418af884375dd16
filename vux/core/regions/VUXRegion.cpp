/*
 * Builds the GDI region for a chosen shape, gives it to a window and paints the shadow and border
 * that belong to it. CreateRegion must run before SetRegion or DrawShadow, since both work from
 * the region it stored. Three handles are kept apart: the user region as input, the built shape
 * without its shadow, and the copy with the shadow that went to the window. The point list feeds
 * the user region through its change handler, and so the polygon shape takes the same path as a
 * region supplied by the caller.
 */
#include <vux/core/regions/VUXRegion.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

using enum TVUXRegionShape;

// VUXCalcBubbles makes count + 2 circles, here six, of which the first has radius zero and adds
// nothing.
constexpr int kBubbleCount = 4;
constexpr int kBorderPenWidth = 2;

// Building and border painting both take their sizes from these two helpers, which keeps the line
// on the outline. A 300 pixel wide rectangle gives a nose of 30 and bubbles of 50.
int NoseSize(const TRect& rect) { return rect.Width() / 10; }
int BubblesSize(const TRect& rect) { return rect.Width() / 6; }

TRegionHandle CopyIfAny(HRGN region) { return region != nullptr ? CopyRegion(region) : TRegionHandle(); }

}  // namespace

void TVUXRegion::Describe(TClassBuilder<Self>& type) {
  type.Publish("Points", &Self::Points);
  type.Publish("Shape", &Self::Shape, &Self::SetShape).Default(rsRoundRect);
  type.Publish("ExtPos", &Self::ExtPos, &Self::SetExtPos).Default(TVUXExtPos::epLeftTop);
  type.Publish("Mask", &Self::Mask);
  type.Publish("RoundX", &Self::RoundX, &Self::SetRoundX).Default(kDefaultRounding);
  type.Publish("RoundY", &Self::RoundY, &Self::SetRoundY).Default(kDefaultRounding);
  type.Publish("Shadow", &Self::Shadow);
  // Declared without being published here; TVUXBorderRegion publishes it by name.
  type.Declare("Border", &Self::Border);
}

void TVUXBorderRegion::Describe(TClassBuilder<Self>& type) { type.Publish("Border"); }

TVUXRegion::TVUXRegion() {
  ForwardChangesOf(border_, mask_, shadow_);
  // The points get a handler of their own, because a change to them rebuilds the user region
  // instead of being forwarded.
  points_.OnChange = {this, &Self::GetPointListChange};
}

// Copies the settings but not the control or the regions built for it. The fields are written
// directly inside one update, so listeners do not see a half-copied shape.
void TVUXRegion::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXRegion*>(&source);
  if (other == nullptr) return Base::Assign(source);
  if (other == this) return;
  BeginUpdate();
  shape_ = other->shape_;
  round_x_ = other->round_x_;
  round_y_ = other->round_y_;
  ext_pos_ = other->ext_pos_;
  shadow_.Assign(other->shadow_);
  border_.Assign(other->border_);
  mask_.Assign(other->mask_);
  points_.Assign(other->points_);
  // Must follow the points: assigning them can rebuild the user region from the polygon, and the
  // source's own region, or its absence, has to win.
  SetUserRgn(other->user_rgn_.Get());
  EndUpdate(true);
}

void TVUXRegion::SetShape(TVUXRegionShape value) {
  if (!vux::StoreIfChanged(shape_, value)) return;
  // Switching to rsPointList needs the polygon in place before listeners rebuild from it.
  GetPointListChange(nullptr);
  Change();
}

void TVUXRegion::UpdateRounding(int& field, int value) {
  // The value is stored for every shape, and used as soon as one with round corners is chosen.
  if (vux::StoreIfChanged(field, value) && IsOneOf(shape_, rsRoundRect, rsRoundNoseRect, rsRoundThinkBubble)) Change();
}

void TVUXRegion::SetControl(TWinControl* value) { control_ = value; }

// The user region and the points

void TVUXRegion::SetUserRgn(HRGN region) { user_rgn_ = CopyIfAny(region); }

void TVUXRegion::SetUserPolygonRgn(std::span<const TPoint> points) {
  // Built before the points are replaced and stored after, because their change handler may write
  // the user region too. An empty span has to end with no region, which the handler alone would
  // not do, as it ignores an empty list.
  TRegionHandle polygon = points.empty() ? TRegionHandle() : PolygonRegion(points);
  ReplacePoints({points.begin(), points.end()});
  user_rgn_ = std::move(polygon);
}

void TVUXRegion::GetPointListChange(TObject*) {
  if (shape_ == rsPointList && points_.Count() > 0) user_rgn_ = PolygonRegion(points_.Points());
}

void TVUXRegion::ReplacePoints(const std::vector<TPoint>& points) {
  // One update around the whole exchange lets the polygon be built from the full list rather than
  // after each point.
  points_.BeginUpdate();
  points_.Clear();
  for (const TPoint point : points) points_.AddPoint(point);
  points_.EndUpdate(true);
}

void TVUXRegion::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Points are streamed as a custom property, and only if there are some.
  filer.DefineProperty(
      "PointList", [this](TReader& reader) { ReadPoints(reader); }, [this](TWriter& writer) { WritePoints(writer); },
      points_.Count() > 0);
}

void TVUXRegion::ReadPoints(TReader& reader) {
  std::vector<TPoint> points;
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    // Read in a statement of its own: as two arguments of one call, x and y could be read in
    // either order.
    const int x = reader.ReadInteger();
    points.emplace_back(x, reader.ReadInteger());
  }
  reader.ReadListEnd();
  // The old points stay until the list has been read to its end, so a failing read does not leave
  // half a polygon.
  ReplacePoints(points);
}

// Writes flat pairs that ReadPoints takes back in the same order: (1,2) and (3,4) become 1, 2, 3,
// 4.
void TVUXRegion::WritePoints(TWriter& writer) const {
  writer.WriteListBegin();
  for (const TPoint point : points_.Points()) {
    writer.WriteInteger(point.x);
    writer.WriteInteger(point.y);
  }
  writer.WriteListEnd();
}

// Building

bool TVUXRegion::IsControlDestroying() const { return Control() != nullptr && Control()->IsDestroying(); }

void TVUXRegion::CreateRegion(const TRect& rect) {
  // Takes the shadow's depth off first, so shape and shadow together fit the rectangle. For a
  // dying control the last region stays.
  if (!IsControlDestroying()) rgn_ = BuildRegion(shadow_.ShapeRect(rect));
}

void TVUXRegion::CreateSpecialRectRgn(const TRect& rect) {
  if (!IsControlDestroying()) rgn_ = RectRegion(rect);
}

TRegionHandle TVUXRegion::BuildRegion(const TRect& rect) const {
  switch (shape_) {
    case rsRect:
      return RectRegion(rect);
    case rsRoundRect:
      return RoundRectRegion(rect, {round_x_, round_y_});
    case rsBitmap:
      // The mask, like the user region and the point list below, keeps its own size and place; the
      // rectangle does not scale it.
      return mask_.MakeRegion();
    case rsNoseRect:
      return VUXCreateNoseRectRgn(rect, NoseSize(rect), ext_pos_);
    case rsRoundNoseRect:
      return VUXCreateRoundNoseRectRgn(rect, NoseSize(rect), round_x_, round_y_, ext_pos_);
    case rsElliptic:
      return EllipticRegion(rect);
    case rsStar:
      return VUXCreateStarRgn(rect);
    case rsRoundShield:
      return VUXCreateRoundShieldRgn(rect);
    case rsSharpShield:
      return VUXCreateSharpShieldRgn(rect);
    case rsDiamond:
      return VUXCreateDiamondRgn(rect);
    case rsOctagon:
      return VUXCreateOctagonRgn(rect);
    case rsComb:
      return VUXCreateCombRgn(rect);
    case rsHalfRound:
      return EllipticRegion(VUXHalfRoundBox(rect));
    case rsUserRegion:
      // The designer shows the full rectangle, so the control stays visible there without a user
      // region.
      return Control() != nullptr && Control()->IsDesigning() ? RectRegion(rect) : CopyIfAny(user_rgn_.Get());
    case rsThinkBubble:
      return VUXCreateThinkBubbleRgn(rect, BubblesSize(rect), kBubbleCount, ext_pos_);
    case rsRoundThinkBubble:
      return VUXCreateRoundThinkBubbleRgn(rect, BubblesSize(rect), kBubbleCount, ext_pos_, round_x_, round_y_);
    case rsEllipticThinkBubble:
      return VUXCreateEllipticThinkBubbleRgn(rect, BubblesSize(rect), kBubbleCount, ext_pos_);
    case rsPointList:
      return CopyIfAny(user_rgn_.Get());
  }
  return {};
}

// The window

HWND TVUXRegion::ControlWindow() const { return Control() != nullptr ? Control()->WindowHandle() : nullptr; }

void TVUXRegion::SetRegion() {
  // A shape that built nothing gives the window an empty region: the window shows nothing of a shape without data,
  // rather than its whole rectangle.
  window_rgn_ = rgn_ ? CopyRegion(rgn_.Get()) : EmptyRegion();
  // The shadow goes into the window's copy alone; DrawShadow needs Rgn without it.
  shadow_.AddTo(window_rgn_.Get());
  // Windows owns a region once it is set on a window, so it gets a second copy and WindowRgn
  // remains ours.
  if (const HWND window = ControlWindow()) VUXSetWindowRgn(window, CopyRegion(window_rgn_.Get()));
}

void TVUXRegion::FreeRegion() {
  // Without an earlier SetRegion the window is left alone, so a region set by other means is not
  // removed.
  if (!window_rgn_) return;
  window_rgn_.Reset();
  if (const HWND window = ControlWindow()) SetWindowRgn(window, nullptr, FALSE);
}

// Painting

void TVUXRegion::DrawShadow(TCanvas& canvas, TRect& rect) {
  if (!shadow_.IsVisible()) return;
  // Reduces the caller's rectangle even if no region was built, so the border lies where the shape
  // would be.
  rect = shadow_.ShapeRect(rect);

  TBrush& brush = canvas.Brush();
  brush.SetStyle(TBrushStyle::bsSolid);
  brush.SetColor(shadow_.Color());
  if (shadow_.Style() == TVUXShadowStyle::hssTracing) {
    brush.SetBitmap(&VUXApplication().GetBrushBitmap(shadow_.Color()));
    canvas.Pen().SetMode(TPenMode::pmMask);
  }
  if (rgn_) {
    // Shape plus shadow minus shape leaves the part of the shadow that sticks out. Filling just
    // that keeps the background already painted inside the shape.
    const TRegionHandle crescent = CopyRegion(rgn_.Get());
    shadow_.AddTo(crescent.Get());
    SubtractRegion(crescent.Get(), rgn_.Get());
    FillRgn(canvas.Handle(), crescent.Get(), brush.Handle());
  }
  // The canvas belongs to the caller, so the pattern and the mask mode must not stay behind. The
  // clear brush lets the border be drawn without filling the interior.
  brush.SetBitmap(nullptr);
  brush.SetStyle(TBrushStyle::bsClear);
  canvas.Pen().SetMode(TPenMode::pmCopy);
  canvas.Pen().SetStyle(TPenStyle::psSolid);
}

void TVUXRegion::PaintRegionShape(TCanvas& canvas, const TRect& rect) {
  // Set here as well, because DrawShadow returns early when there is no shadow.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.Pen().SetWidth(kBorderPenWidth);
  TRect shape_rect = rect;
  DrawShadow(canvas, shape_rect);
  DrawBorder(canvas, shape_rect);
}

// Mirrors BuildRegion: a shape must get the same size, corner and rounding arguments in both, or
// the line leaves the edge. Mask and user regions get no line.
void TVUXRegion::DrawBorder(TCanvas& canvas, const TRect& rect) const {
  const TVUXFrameLook& look = border_.Look();
  switch (shape_) {
    case rsRect:
      return VUXFrameRectRgn(canvas, rect, look);
    case rsRoundRect:
      return VUXFrameRoundRectRgn(canvas, rect, look, round_x_, round_y_);
    case rsNoseRect:
      return VUXFrameNoseRectRgn(canvas, rect, NoseSize(rect), ext_pos_, look);
    case rsRoundNoseRect:
      return VUXFrameRoundNoseRectRgn(canvas, rect, NoseSize(rect), round_x_, round_y_, ext_pos_, look);
    case rsElliptic:
      return VUXFrameEllipticRgn(canvas, rect, look);
    case rsStar:
      return VUXFrameStarRgn(canvas, rect, look);
    case rsRoundShield:
      return VUXFrameRoundShieldRgn(canvas, rect, look);
    case rsSharpShield:
      return VUXFrameSharpShieldRgn(canvas, rect, look);
    case rsDiamond:
      return VUXFrameDiamondRgn(canvas, rect, look);
    case rsOctagon:
      return VUXFrameOctagonRgn(canvas, rect, look);
    case rsComb:
      return VUXFrameCombRgn(canvas, rect, look);
    case rsHalfRound:
      return VUXFrameHalfRoundRgn(canvas, rect, look);
    case rsThinkBubble:
      return VUXFrameThinkBubbleRgn(canvas, rect, BubblesSize(rect), kBubbleCount, ext_pos_, look);
    case rsRoundThinkBubble:
      return VUXFrameRoundThinkBubbleRgn(canvas, rect, BubblesSize(rect), kBubbleCount, ext_pos_, round_x_, round_y_,
                                         look);
    case rsEllipticThinkBubble:
      return VUXFrameEllipticThinkBubbleRgn(canvas, rect, BubblesSize(rect), kBubbleCount, ext_pos_, look);
    case rsPointList:
      return VUXFramePointListRgn(canvas, &points_, look);
    case rsBitmap:
    case rsUserRegion:
      return;
  }
}

}  // namespace vux
