#pragma once

#include <gtest/gtest.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/Control.h>

namespace vux::test {

/// Paints a control afresh, with its border and children, into a bitmap of its size. A graphic control is painted as
/// part of its parent.
TBitmap PaintToBitmap(TControl& control);

/// What the screen shows of a control once the waiting messages are handled: a missing Invalidate shows here.
TBitmap CaptureScreen(TControl& control);
TBitmap CaptureScreen(const TRect& rect);

/// The colour of one pixel. Compare it with a system colour through ColorToRGB.
TColor PixelAt(const TBitmap& bitmap, int x, int y);

/// `color` may be a system colour.
int CountPixels(const TBitmap& bitmap, TColor color);

/// For EXPECT_TRUE; a failure names the first pixel that differs.
testing::AssertionResult SamePixels(const TBitmap& actual, const TBitmap& expected);

}  // namespace vux::test
