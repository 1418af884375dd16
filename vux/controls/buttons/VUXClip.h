#pragma once

#include <vux/platform/graphics/Bitmap.h>

#include <optional>

namespace vux {

/// Pictures of one size, side by side in one bitmap.
class TVUXClip {
 public:
  bool IsEmpty() const { return count_ == 0 && !bitmap_; }
  void Clear() { *this = {}; }

  int Count() const { return count_; }
  /// Divides the bitmap into so many cells; 0 clears.
  void SetCount(std::uint8_t value);

  int CellWidth() const { return cell_width_; }
  void SetCellWidth(std::uint16_t value) { cell_width_ = value; }
  int CellHeight() const { return bitmap_ ? bitmap_->Height() : 0; }

  /// Null until there has been a cell.
  const TBitmap* Bitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }
  /// Leaves the number and the width of the cells as they are.
  void SetBitmap(const TBitmap& value) { bitmap_ = value; }

  HPALETTE GetPalette() const { return bitmap_ ? bitmap_->Palette() : nullptr; }

  /// Makes room for `count` cells like `first`, in its size and format, and puts it into the first.
  void Reset(std::uint8_t count, const TBitmap& first);

  /// For a cell that there is not, the first does nothing and the second gives an empty bitmap.
  void SetCell(int index, const TBitmap& picture);
  TBitmap GetCell(int index) const;

  /// -1 outside the cell.
  TColor PixelOfCell(int index, TPoint point) const;

 private:
  bool HasCell(int index) const { return index >= 0 && index < count_ && bitmap_ && !bitmap_->Empty(); }
  TRect CellRect(int index) const { return Bounds(index * cell_width_, 0, cell_width_, CellHeight()); }

  std::optional<TBitmap> bitmap_;
  std::uint16_t cell_width_ = 0;
  std::uint8_t count_ = 0;
};

}  // namespace vux
