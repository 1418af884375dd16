#include <vux/controls/buttons/VUXClip.h>

namespace vux {

void TVUXClip::SetCount(std::uint8_t value) {
  if (!StoreIfChanged(count_, value)) return;
  if (value == 0) return Clear();
  if (!bitmap_) bitmap_.emplace();
  if (bitmap_->Width() > 0) cell_width_ = static_cast<std::uint16_t>(bitmap_->Width() / value);
}

void TVUXClip::Reset(std::uint8_t count, const TBitmap& first) {
  TBitmap strip = first;
  strip.SetTransparent(false);
  strip.SetWidth(count * first.Width());
  bitmap_ = strip;
  cell_width_ = static_cast<std::uint16_t>(first.Width());
  count_ = count;
}

void TVUXClip::SetCell(int index, const TBitmap& picture) {
  if (HasCell(index)) bitmap_->Canvas().Draw(CellRect(index).left, 0, picture);
}

TBitmap TVUXClip::GetCell(int index) const {
  if (!HasCell(index) || cell_width_ == 0) return {};
  TBitmap cell(CellRect(index).Size());
  cell.Canvas().CopyRect(cell.Rect(), bitmap_->Canvas(), CellRect(index));
  return cell;
}

TColor TVUXClip::PixelOfCell(int index, TPoint point) const {
  const TPoint in_strip = point + CellRect(index).TopLeft();
  if (!bitmap_ || bitmap_->Empty() || !CellRect(index).Contains(in_strip)) return ToColor(-1);
  return bitmap_->Canvas().Pixel(in_strip.x, in_strip.y);
}

}  // namespace vux
