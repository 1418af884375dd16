#pragma once

// Tiny pictures written as text: rows divided by "/", one letter a pixel.
//
//     . white   # black   R red   G lime   B blue   F fuchsia   s clBtnShadow   ? anything else

#include <vux/platform/graphics/Bitmap.h>

#include <string>
#include <string_view>

namespace vux::test {

/// `Sketch("R./.B")` is a bitmap of 2 x 2 pixels.
TBitmap Sketch(std::string_view rows, TPixelFormat format = TPixelFormat::pf24bit);

std::string SketchOf(const TBitmap& bitmap);

}  // namespace vux::test
