#pragma once

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/PopupMenu.h>

#include <functional>
#include <vector>

namespace vux::test {

/// Notes where it was to open, and closes at once.
class TMenuProbe : public TPopupMenu {
 public:
  void Popup(int x, int y) override {
    places.emplace_back(x, y);
    if (while_open) while_open();
  }

  std::vector<TPoint> places;
  std::function<void()> while_open;
};

/// A picture of `color`, but for its left half if that is given another.
inline TBitmap Swatch(TSize size, TColor color, TColor left_half = clNone) {
  TBitmap bitmap(size, TPixelFormat::pf24bit);
  bitmap.Canvas().FillRect(bitmap.Rect(), color);
  if (left_half != clNone) bitmap.Canvas().FillRect({0, 0, size.cx / 2, size.cy}, left_half);
  return bitmap;
}

}  // namespace vux::test
