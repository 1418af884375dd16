#pragma once

// Bitmaps inside the library's streams, as images of bitmap files.
//
// A colour count chooses the depth: 2, 16 or 256 colours; 0 for the bitmap's own depth, with 24 bits for every depth
// that has no palette; or kOwnBitmapFormat.

#include <vux/core/application/VUXApplicationTypes.h>

namespace vux {

class TBitmap;
class TStream;

/// The colour count that leaves the file's form to the bitmap itself.
inline constexpr int kOwnBitmapFormat = -1;

inline constexpr TEnumArray<TVUXSavePixelFormat, int> VUXPixelFormatColors = {kOwnBitmapFormat, 2, 16, 256};

/// Writes a section (see VUXStreamUtils.h) that holds the image. In a compressed one a monochrome bitmap stays
/// monochrome, whatever `colors` says. An empty bitmap raises an exception, except in its own format.
void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int colors);
void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed);

/// Writes the bare image, with two colours for a monochrome bitmap, and then rewinds the stream to its very start.
void VUXBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int colors);

}  // namespace vux
