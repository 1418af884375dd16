/*
 * Draws the shape once into a bitmap of one cell and copies that to each visible place of the
 * grid. PaintToCanvas settles the size of a cell first, because MakeCell and CellStarts read it
 * from the two axes.
 */
#include <vux/controls/shapes/VUXRepeatedShape.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {

void TVUXRepeatedShape::Describe(TClassBuilder<Self>& type) {
  // Differs from the initial value in the base class because the constructor switches to this
  // mode.
  type.Publish("Mode").Default(TVUXShapeControlMode::scmShapeFill);
  type.Publish("ShapeWidth", &Self::ShapeWidth, &Self::SetShapeWidth).Default(0);
  type.Publish("ShapeHeight", &Self::ShapeHeight, &Self::SetShapeHeight).Default(0);
  type.Publish("HorOffset", &Self::HorOffset, &Self::SetHorOffset).Default(0);
  type.Publish("VerOffset", &Self::VerOffset, &Self::SetVerOffset).Default(0);
  type.Publish("HorCount", &Self::HorCount, &Self::SetHorCount).Default(5);
  type.Publish("VerCount", &Self::VerCount, &Self::SetVerCount).Default(5);
  type.Publish("SetPerCount", &Self::SetPerCount, &Self::SetSetPerCount).Default(true);
}

double TVUXRepeatedShape::TAxis::SizeIn(int extent) const {
  // With an extent of 103, a gap of 5 and 5 cells this is (103 - 20) / 5 = 16.6. It is negative
  // when the gaps alone exceed the extent, and then no cells are drawn.
  return count < 1 ? 0 : (extent - (count - 1.0) * gap) / count;
}

TRect TVUXRepeatedShape::GetGradientRect() const {
  if (!per_count_) return {0, 0, across_.size, down_.size};
  return {0, 0, Round(across_.SizeIn(Width())), Round(down_.SizeIn(Height()))};
}

void TVUXRepeatedShape::PaintToCanvas(TCanvas& canvas) {
  if (per_count_) {
    // Cutting off the fraction keeps the grid inside the control: 16.6 becomes 16, where
    // GetGradientRect rounds to 17. The fields are set directly, as the setters would report a
    // change during painting.
    across_.size = Round(std::trunc(across_.SizeIn(Width())));
    down_.size = Round(std::trunc(down_.SizeIn(Height())));
  }
  if (!Transparent()) VUXFillWithBrush(canvas, ClientRect(), Color());
  bool has_cells = across_.size >= 1 && down_.size >= 1;
  try {
    if (has_cells) DrawCells(canvas);
  } catch (const EOutOfResources&) {
    // Cells larger than any bitmap come from a damaged form, and an error message at every paint would never end.
    has_cells = false;
  }
  // With CaptionClip the caption belongs to the fill of the cells, so it is drawn here only if
  // there are none.
  if (!CaptionClip() || !has_cells) DrawCaption(canvas, ClientRect());
}

/// Where the cells that can be seen begin.
std::vector<int> TVUXRepeatedShape::CellStarts(const TAxis& axis, int extent) const {
  const std::int64_t pitch = std::int64_t{axis.size} + axis.gap;
  // A negative gap can use up the whole size; all cells would then start at or before the first,
  // so one is enough.
  if (pitch < 1) return {0};
  // The division needs a size of at least 1, which PaintToCanvas checks before it calls DrawCells.
  // In a transparent control `extent` is a sufficient limit, as the pitch is at least 1.
  const int count = per_count_ ? axis.count : Transparent() ? extent : extent / axis.size + 1;
  std::vector<int> starts;
  for (int i = 0; i < count && i * pitch < extent; ++i) starts.push_back(static_cast<int>(i * pitch));
  return starts;
}

TBitmap TVUXRepeatedShape::MakeCell() {
  TBitmap cell(across_.size, down_.size);
  // The same colour is the transparent one in DrawCells, so whatever the shape leaves uncovered
  // becomes a gap.
  cell.Canvas().FillRect(cell.Rect(), Color());
  TBrush own_brush;
  if (FillsWithOwnBrush()) MakeFillBrush(own_brush);
  const bool has_picture = !FillsWithOwnBrush() && ShapeFill().Style() != TVUXFillStyle::sfBrush;
  VUXShapeDraw(cell.Canvas(),
               {.rect = cell.Rect(),
                .type = Shape(),
                .square = Square(),
                .round_percent = RoundPercent(),
                .bevel = &Bevel(),
                .shadow = &Shadow()},
               {.brush = FillsWithOwnBrush() ? own_brush : Brush(),
                .bitmap = has_picture ? &FillPicture() : nullptr,
                .transparent_color = Color(),
                .color2 = BrushBackColor()});
  return cell;
}

void TVUXRepeatedShape::DrawCells(TCanvas& canvas) {
  const TBitmap cell = MakeCell();
  if (ShapeFill().Style() == TVUXFillStyle::sfGradient) ShapeFill().Gradient().SetRealPalette(canvas);
  TVUXDrawFlags flags;
  flags.Set(TVUXDrawFlag::dsfTransparent, Transparent());
  const std::vector<int> lefts = CellStarts(across_, Width());
  for (const int top : CellStarts(down_, Height())) {
    for (const int left : lefts) VUXBmpDraw(canvas, cell.Rect().Moved(left, top), cell, flags, Color());
  }
}

}  // namespace vux
