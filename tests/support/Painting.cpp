/*
 * Gets a control's pixels in two ways: by having it paint into a bitmap, or by copying what the
 * screen shows after the waiting messages are handled. A control without a window cannot be
 * painted alone, so its parent is painted and its rectangle cut out. The remaining functions read,
 * count and compare the pixels of such bitmaps.
 */
#include <tests/support/Painting.h>

#include <tests/support/Pump.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>

namespace vux::test {
namespace {

TBitmap CopyOf(const TCanvas& source, const TRect& rect) {
  TBitmap bitmap(rect.Size(), TPixelFormat::pf24bit);
  bitmap.Canvas().CopyRect({TPoint(), rect.Size()}, source, rect);
  return bitmap;
}

TRect ScreenRect(TControl& control) {
  TWinControl* window = control.AsWinControl();
  // Without a window handle, the place on the screen comes from the client area and its origin.
  if (window == nullptr) return control.ClientRect().Moved(control.ClientOrigin());
  TRect rect;
  GetWindowRect(window->Handle(), &rect);
  return rect;
}

}  // namespace

TBitmap PaintToBitmap(TControl& control) {
  TWinControl* window = control.AsWinControl();
  if (window == nullptr) {
    TWinControl& parent = *control.Parent();
    // A form is painted without its frame.
    const TPoint corner = parent.Parent() != nullptr ? ScreenRect(parent).TopLeft() : parent.ClientOrigin();
    // Screen coordinates become those of the parent's bitmap: a control at (110, 220) in a parent
    // whose corner is (100, 200) is cut out at (10, 20). The temporary bitmap lives until the copy
    // is done.
    return CopyOf(PaintToBitmap(parent).Canvas(), ScreenRect(control).Moved(-corner));
  }
  TBitmap bitmap(control.BoundsRect().Size(), TPixelFormat::pf24bit);
  window->PaintTo(bitmap.Canvas(), 0, 0);
  return bitmap;
}

TBitmap CaptureScreen(TControl& control) {
  // Waiting messages may still move or resize the control, so they are handled before its
  // rectangle is taken.
  Pump();
  return CaptureScreen(ScreenRect(control));
}

TBitmap CaptureScreen(const TRect& rect) {
  Pump();
  return CopyOf(TScreenCanvas(), rect);
}

TColor PixelAt(const TBitmap& bitmap, int x, int y) { return bitmap.Canvas().Pixel(x, y); }

int CountPixels(const TBitmap& bitmap, TColor color) {
  // A system colour is resolved to its present RGB value first, as pixels hold only that.
  const TPixel24 wanted = TPixel24::FromRGB(ColorToRGB(color));
  const auto rows = bitmap.ReadRows<TPixel24>();
  int count = 0;
  for (int y = 0; y < rows.Height(); ++y) count += static_cast<int>(std::ranges::count(rows[y], wanted));
  return count;
}

testing::AssertionResult SamePixels(const TBitmap& actual, const TBitmap& expected) {
  // The row by row comparison below relies on equal sizes.
  if (actual.Size() != expected.Size()) {
    return testing::AssertionFailure() << "the size is " << actual.Width() << " x " << actual.Height() << ", not "
                                       << expected.Width() << " x " << expected.Height();
  }
  const auto actual_rows = actual.ReadRows<TPixel24>();
  const auto expected_rows = expected.ReadRows<TPixel24>();
  for (int y = 0; y < actual_rows.Height(); ++y) {
    const auto row = actual_rows[y];
    // Both iterators stop at the first difference. In equal rows they stop at the end, where
    // neither may be dereferenced.
    const auto [found, wanted] = std::ranges::mismatch(row, expected_rows[y]);
    if (found == row.end()) continue;
    return testing::AssertionFailure() << "pixel (" << found - row.begin() << ", " << y << ") is "
                                       << ColorToString(found->Color()) << ", not " << ColorToString(wanted->Color());
  }
  return testing::AssertionSuccess();
}

}  // namespace vux::test
