/*
 * Draws the selection as a window cut to the shape of its own marks. Mark builds a region from
 * one-pixel frames and eight handles and gives it to the window; Paint then just fills rectangles,
 * as the region clips away the rest. HandleAt uses the same HandleRect as the drawing, so what is
 * seen and what can be grabbed stay together.
 */
#include <designer/SelectionMarks.h>

#include <designer/Theme.h>
#include <vux/platform/graphics/Region.h>

namespace vux::designer {
namespace {

constexpr int kHandleSize = 7;
// The order decides in HandleAt, which returns the first hit: where handles overlap on a small
// control, corners win over edges and the bottom right one comes first.
constexpr TSizingHandle kHandles[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};

/// Centred on the line that runs round `frame`.
TRect HandleRect(const TRect& frame, TSizingHandle handle) {
  const auto along = [](int side, int low, int high) {
    // For a frame from 10 to 50 the line runs at 9 and at 50, and the middle is 30. A handle on
    // the low side thus covers 6 to 12.
    return side < 0 ? low - 1 : side > 0 ? high : (low + high) / 2;
  };
  return Bounds(along(handle.dx, frame.left, frame.right) - kHandleSize / 2,
                along(handle.dy, frame.top, frame.bottom) - kHandleSize / 2, kHandleSize, kHandleSize);
}

}  // namespace

void TSelectionMarks::Mark(TWinControl& form, std::vector<TRect> frames, std::optional<TRect> sizeable) {
  // The shape belongs to the window handle. When the window has been created anew it must be set
  // again, even if the frames are the same.
  const bool is_new_window = !HandleAllocated() || shaped_window_ != WindowHandle();
  if (is_new_window) ShowOnTop(form.Handle(), {});  // without a size until it has its shape
  if (is_new_window || frames != frames_ || sizeable != sizeable_) {
    frames_ = std::move(frames);
    sizeable_ = sizeable;
    TRegionHandle shape = EmptyRegion();
    for (const TRect& frame : frames_) {
      const TRegionHandle line = RectRegion(frame.Inflated(1, 1));
      // Taking the frame out of the rectangle one pixel larger leaves just the line round it.
      SubtractRegion(line.Get(), RectRegion(frame).Get());
      UniteRegion(shape.Get(), line.Get());
    }
    for (const TSizingHandle handle : kHandles) {
      if (sizeable_) UniteRegion(shape.Get(), RectRegion(HandleRect(*sizeable_, handle)).Get());
    }
    shaped_window_ = Handle();
    // The system owns the region from here on, hence Release rather than Get.
    SetWindowRgn(shaped_window_, shape.Release(), TRUE);
    Invalidate();
  }
  ShowOnTop(form.Handle(), form.ClientRect());
}

std::optional<TSizingHandle> TSelectionMarks::HandleAt(TPoint point) const {
  for (const TSizingHandle handle : kHandles) {
    // One pixel more on each side makes a handle easier to hit: 9 by 9 instead of 7 by 7.
    if (sizeable_ && HandleRect(*sizeable_, handle).Inflated(1, 1).Contains(point)) return handle;
  }
  return std::nullopt;
}

void TSelectionMarks::Paint() {
  Canvas().FillRect(ClientRect(), kAccentColor);
  if (!sizeable_) return;
  // The white is one pixel smaller on each side, so an accent-coloured border remains.
  for (const TSizingHandle handle : kHandles)
    Canvas().FillRect(HandleRect(*sizeable_, handle).Inflated(-1, -1), clWhite);
}

}  // namespace vux::designer
