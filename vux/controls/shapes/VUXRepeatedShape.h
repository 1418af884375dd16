#pragma once

#include <vux/controls/shapes/VUXBaseShape.h>

namespace vux {

/// Draws one shape in each cell of a grid, always with ShapeFill and without teeth.
class TVUXRepeatedShape : public TVUXBaseShape {
  VUX_CLASS(TVUXRepeatedShape, TVUXBaseShape);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXRepeatedShape() { SetMode(TVUXShapeControlMode::scmShapeFill); }

  /// Whether the size of a cell follows from the counts, or the number of cells from their size.
  bool SetPerCount() const { return per_count_; }
  void SetSetPerCount(bool value) { StoreAndNotify(per_count_, value); }

  /// The size of a cell. With SetPerCount, painting sets it.
  int ShapeWidth() const { return across_.size; }
  void SetShapeWidth(int value) { StoreAndNotify(across_.size, value); }
  int ShapeHeight() const { return down_.size; }
  void SetShapeHeight(int value) { StoreAndNotify(down_.size, value); }

  /// The gaps between the columns and between the rows.
  int HorOffset() const { return across_.gap; }
  void SetHorOffset(int value) { StoreAndNotify(across_.gap, value); }
  int VerOffset() const { return down_.gap; }
  void SetVerOffset(int value) { StoreAndNotify(down_.gap, value); }

  int HorCount() const { return across_.count; }
  void SetHorCount(int value) { StoreAndNotify(across_.count, value); }
  int VerCount() const { return down_.count; }
  void SetVerCount(int value) { StoreAndNotify(down_.count, value); }

  HPALETTE GetPalette() override { return ShapeFill().GetPalette(); }
  void PaintToCanvas(TCanvas& canvas) override;

 protected:
  TRect GetGradientRect() const override;

 private:
  /// The grid in one direction.
  struct TAxis {
    /// The size that gives `count` cells in `extent`; 0 without cells.
    double SizeIn(int extent) const;

    int size = 0;
    int gap = 0;
    int count = 5;
  };

  std::vector<int> CellStarts(const TAxis& axis, int extent) const;
  TBitmap MakeCell();
  void DrawCells(TCanvas& canvas);

  TAxis across_;
  TAxis down_;
  bool per_count_ = true;
};

}  // namespace vux
