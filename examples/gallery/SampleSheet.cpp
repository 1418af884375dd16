/*
 * Lays the added samples out row by row in equal cells and paints each through one shared
 * off-screen picture, which is then copied to the sheet. Adding a sample or changing the number of
 * columns invalidates the control, and the stored painters run again at every paint.
 */
#include <examples/gallery/SampleSheet.h>

#include <algorithm>

namespace vux::gallery {

void TSampleSheet::Describe(TClassBuilder<Self>& type) {
  // The default has to agree with the initial value of columns_.
  type.Publish("Columns", &Self::Columns, &Self::SetColumns).Default(8);
}

void TSampleSheet::SetColumns(int value) {
  // At least one column is kept, since Paint divides by columns_.
  if (StoreIfChanged(columns_, std::max(value, 1))) Invalidate();
}

void TSampleSheet::Add(std::string_view name, TPainter painter) {
  samples_.push_back({std::string(name), std::move(painter)});
  Invalidate();
}

void TSampleSheet::Paint() {
  const int count = static_cast<int>(samples_.size());
  if (count == 0) return;
  // Rows are rounded up: 10 samples in 8 columns give (10 + 7) / 8 = 2 rows, and index 9 lands in
  // column 1 of row 1.
  const TSize cell(Width() / columns_, Height() / ((count + columns_ - 1) / columns_));
  Canvas().SetFont(Font());
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  for (int index = 0; index < count; ++index) {
    PaintSample(samples_[index], {TPoint(index % columns_ * cell.cx, index / columns_ * cell.cy), cell});
  }
}

void TSampleSheet::PaintSample(const TSample& sample, const TRect& cell) {
  constexpr int kGap = 6;
  const int name_top = cell.bottom - kGap - Canvas().TextHeight(sample.name);
  picture_.SetSize(cell.Width() - kGap, name_top - cell.top - 1);
  const TRect all({}, picture_.Size());
  {
    // Whatever the painter leaves in the canvas or its DC is taken back, so each sample starts as on a new picture.
    const TSavedCanvas saved(picture_.Canvas());
    picture_.Canvas().SetFont(Font());
    picture_.Canvas().Brush().SetColor(Color());
    picture_.Canvas().FillRect(all);
    sample.painter(picture_.Canvas(), all);
  }
  Canvas().Draw(cell.left, cell.top, picture_);
  Canvas().DrawText(sample.name, {cell.left, name_top, cell.right - kGap, cell.bottom},
                    DT_CENTER | DT_NOCLIP | DT_NOPREFIX);
}

}  // namespace vux::gallery
