#pragma once

// The BMP format; the inside of TBitmap.

#include <vux/platform/graphics/BitmapImage.h>

namespace vux {

class TStream;

/// Reads a BMP file and leaves the stream after its pixels. Raises EInvalidGraphic, saying which part is wrong, for a
/// damaged one, and does so before it allocates what the data could not fill.
TBitmapImage::TPtr ReadBitmapFile(TStream& stream);

/// The same without the file header, as in a resource.
TBitmapImage::TPtr ReadPackedDib(TStream& stream);

/// Writes an uncompressed BMP file, of 24 bits for a device bitmap. The image must not be empty.
void WriteBitmapFile(TStream& stream, TBitmapImage& image);

}  // namespace vux
