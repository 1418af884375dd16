#pragma once

// Valid inputs for the readers, made in code.

#include <vux/platform/graphics/Bitmap.h>

#include <string>

namespace vux::fuzz {

/// A small picture with a few colours, of the given depth.
TBitmap SamplePicture(int width, int height, TPixelFormat format);

/// The image of a short wave file.
std::string SampleWave();

}  // namespace vux::fuzz
