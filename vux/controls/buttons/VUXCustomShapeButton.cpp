#include <vux/controls/buttons/VUXCustomShapeButton.h>

#include <vux/core/base/VUXPartDefaults.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/core/drawing/VUXPlacementFlags.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/Reader.h>

#include <algorithm>

namespace vux {

using enum TVUXFillStyle;
using enum TVUXShapeButtonMode;

void TVUXCustomShapeButton::Describe(TClassBuilder<Self>& type) {
  type.Publish({"AllowTransparency", "AllowMouseOver", "AllowAllUp"});
  type.Publish("Colors", &Self::Colors);
  type.Publish({"GroupIndex", "Pressed"});
  type.Publish(kDropDownProperties);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(sbmShapeFast);
  type.Publish("Shape", &Self::Shape);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXShapeButtonStyle::sbsShadow);
  type.Publish("Transparent");
  type.Publish("ShapeFill", &Self::ShapeFill);
  type.Publish("ShapeFillImageList", &Self::ShapeFillImageList, &Self::SetShapeFillImageList)
      .Stored(&Self::IsFillListStored);
  type.Publish("ShapeFillImageIndex", &Self::ShapeFillImageIndex, &Self::SetShapeFillImageIndex).Default(0);
  type.Publish("ShapeFillListIndex", &Self::ShapeFillListIndex, &Self::SetShapeFillListIndex).Default(0);
  type.Publish("MultiLine");
}

TVUXCustomShapeButton::TVUXCustomShapeButton() {
  SetControlStyle({csCaptureMouse, csDoubleClicks, csReplicatable});
  SetAllowMouseOver(true);
  shape_.Brush().SetColor(clBtnFace);
  ForwardChangesOf(shape_, colors_, shape_fill_);
  fill_link_.OnChange = {this, &Self::GetIMLFaceChange};
  Prepare();
}

// Changes

void TVUXCustomShapeButton::GetChange(TObject*) {
  if (IsLoading() || IsDestroying()) return;
  Prepare();
  if (Transparent() && mode_ == sbmShapeFill) return ShowNewLook();
  Invalidate();
}

void TVUXCustomShapeButton::BoundsChange(TVUXBoundsChangeState state) {
  const TLifeGuard alive(this);
  Base::BoundsChange(state);
  if (alive && state.Contains(TVUXBoundsChange::bcSize)) GetChange(nullptr);
}

void TVUXCustomShapeButton::Dispatch(TMessage& message) {
  // Color shows beside a picture that does not fill the shape, and it may be a system colour.
  if (IsOneOf(message.Msg, CM_COLORCHANGED, CM_SYSCOLORCHANGE)) RenderFill();
  Base::Dispatch(message);
}

TVUXShapeGeometry TVUXCustomShapeButton::Geometry(const TVUXShadow* shadow) {
  return {.rect = ClientRect(),
          .type = shape_.Shape(),
          .square = shape_.Square(),
          .round_percent = shape_.RoundPercent(),
          .bevel = &shape_.Bevel(),
          .shadow = shadow};
}

/// Works out what painting and the hit test need.
void TVUXCustomShapeButton::Prepare() {
  RenderFill();
  VUXShapeCalc(Geometry(HasShadow() ? &shape_.Shadow() : nullptr), outline_);
}

void TVUXCustomShapeButton::RenderFill() {
  fill_picture_.Clear();
  const TRect client = ClientRect();
  if (mode_ != sbmShapeFill || client.IsEmpty()) return;
  if (!IsOneOf(shape_fill_.Style(), sfBitmap, sfBitmapList, sfGradient)) return;

  fill_picture_.SetSize(client.Size());
  TCanvas& canvas = fill_picture_.Canvas();
  if (shape_fill_.Style() == sfGradient) return shape_fill_.Gradient().PaintGradient(canvas, client);
  canvas.FillRect(client, Color());
  if (!shape_fill_.GetEmpty())
    VUXBmpDraw(canvas, client, *shape_fill_.GetBitmap(), VUXTileMode2DSF(shape_fill_.TileMode()));
}

// The picture from a list

void TVUXCustomShapeButton::SetShapeFillImageList(TVUXCustomImageList* value) {
  fill_link_.SetList(value);
  GetIMLFaceChange(nullptr);
}

void TVUXCustomShapeButton::SetBtnFaceIndex(int& index, int value) {
  if (value >= 0 && vux::StoreIfChanged(index, value) && ShapeFillImageList() != nullptr) GetIMLFaceChange(nullptr);
}

void TVUXCustomShapeButton::GetIMLFaceChange(TObject* sender) {
  if (IMLFaceEmpty()) {
    shape_fill_.ListBitmap().Clear();
  } else {
    ShapeFillImageList()->GetBitmapItem(fill_list_index_, fill_image_index_, shape_fill_.ListBitmap());
  }
  GetChange(sender);
}

// Streaming

void TVUXCustomShapeButton::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Shape.Brush.Color", shape_.Brush().Color(), clWhite);
  DefineGlobalIdent(filer, "InternalBtn", ShapeFillImageList(),
                    [this](TVUXCustomImageList* list) { SetShapeFillImageList(list); });
  for (const char* obsolete : {"CaptionClip", "MouseOver"}) {
    filer.DefineProperty(obsolete, [](TReader& reader) { reader.ReadBoolean(); });
  }
}

void TVUXCustomShapeButton::Loaded() {
  Base::Loaded();
  if (VUXIsCollectionImageList(ShapeFillImageList())) return GetIMLFaceChange(nullptr);
  GetChange(nullptr);
}

// Painting

/// How far a press moves what is inside the shape.
int TVUXCustomShapeButton::PressOffset() const {
  constexpr int kSunkenOffset = 2;
  return HasShadow() ? shape_.Shadow().Depth() : kSunkenOffset;
}

TRect TVUXCustomShapeButton::CaptionRect() const {
  const int bevel = shape_.Bevel().Width();
  const int far_margin = 2 * bevel + shape_.Shadow().Depth() + 1;
  const TRect rect(bevel + 1, bevel + 1, Width() - far_margin, Height() - far_margin);
  return IsContentShifted() ? rect.Moved(PressOffset(), PressOffset()) : rect;
}

void TVUXCustomShapeButton::Paint() {
  if (IsLoading() || ClientRect().IsEmpty()) return;
  if (mode_ == sbmShapeFast) {
    PaintFast();
  } else {
    PaintFilled();
  }
}

void TVUXCustomShapeButton::PaintFast() {
  if (Transparent()) {
    VUXDrawParentBack(*this, Canvas(), ClientRect());
  } else {
    FillControl();
  }
  TBrush brush;
  brush.SetColor(colors_.ColorOf(State()));
  DrawShape(Canvas(), brush);
  DrawGlyphAndText(Canvas(), CaptionRect());
}

void TVUXCustomShapeButton::PaintFilled() {
  const TRect client = ClientRect();
  TBitmap buffer(client.Size());
  PaintBackground(buffer.Canvas(), client);
  if (shape_fill_.Style() == sfGradient) shape_fill_.Gradient().SetRealPalette(Canvas());
  DrawFilledShape(buffer.Canvas());
  DrawGlyphAndText(buffer.Canvas(), CaptionRect());

  if (!Transparent() || CheckOptimized()) return Canvas().Draw(0, 0, buffer);
  using enum TVUXDrawFlag;
  VUXBmpDrawExt(Canvas(), client, buffer.Canvas(), client, {dsfPalette, dsfTransparent}, Color(), GetPalette());
}

void TVUXCustomShapeButton::DrawFilledShape(TCanvas& canvas) {
  TBrush brush;
  switch (shape_fill_.Style()) {
    case sfNone:
      brush.SetStyle(TBrushStyle::bsClear);
      return DrawShape(canvas, brush);
    case sfBrushBitmap:
      brush.SetBitmap(&shape_fill_.Bitmap());
      return DrawShape(canvas, brush);
    case sfBrush:
      canvas.Brush().SetColor(Color());
      return DrawShape(canvas, shape_.Brush());
    default:
      const TBitmap picture = FillPictureOfState();
      return DrawShape(canvas, shape_.Brush(), &picture);
  }
}

TBitmap TVUXCustomShapeButton::FillPictureOfState() const {
  if (!VUXIsPressedState(State())) return fill_picture_;
  // Drawn over a copy, so that an edge which the move uncovers is not left blank.
  TBitmap moved = fill_picture_;
  if (!moved.Empty()) moved.Canvas().Draw(PressOffset(), PressOffset(), fill_picture_);
  return moved;
}

void TVUXCustomShapeButton::DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture) {
  const bool is_down = VUXIsPressedState(State());
  TVUXSimpleBevel bevel;
  bevel.Assign(shape_.Bevel());
  if (!HasShadow()) bevel.SetStyle(is_down ? TVUXSimpleBevelStyle::sbInset : TVUXSimpleBevelStyle::sbOffset);
  // Without its shadow the shape is drawn where the outline lies, which is the shadow's place.
  const TVUXShadow* shadow = HasShadow() && !is_down ? &shape_.Shadow() : nullptr;
  TVUXShapeGeometry geometry = Geometry(shadow);
  geometry.bevel = &bevel;
  VUXShapeDraw(canvas, geometry, {.brush = brush, .bitmap = picture, .transparent_color = Color(), .color2 = Color()},
               &outline_);
}

// The mouse

TRegionHandle TVUXCustomShapeButton::OutlineRegion() const {
  const TPoint first = outline_.GetPoint(0);
  const TPoint second = outline_.GetPoint(1);
  const TRect box(first.x, first.y, second.x, second.y);
  const int corner = (std::min(Width(), Height()) - shape_.Shadow().Depth()) * shape_.RoundPercent() / 100;
  switch (shape_.Shape()) {
    case TVUXShapeType::stEllipse:
      return EllipticRegion(box);
    case TVUXShapeType::stRectangle:
      return RectRegion(box);
    case TVUXShapeType::stRoundRect:
      return RoundRectRegion(box, {corner, corner});
    default:
      return PolygonRegion(outline_.Points().first(outline_.Count() / 2), WINDING);  // the outer points
  }
}

bool TVUXCustomShapeButton::VerifyTransparency(int x, int y) {
  const bool casts_shadow = HasShadow() && shape_.Shadow().Style() != TVUXShadowStyle::hssNone;
  const int depth = casts_shadow ? shape_.Shadow().Depth() : 0;
  return PtInRegion(OutlineRegion().Get(), x + depth, y + depth) != FALSE;
}

}  // namespace vux
