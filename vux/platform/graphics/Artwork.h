#pragma once

#include <vux/platform/graphics/Bitmap.h>

#include <span>

namespace vux {

/// Makes a 24-bit bitmap of the library's own artwork.
///
/// Artwork is kept as XPM files, which a text editor or a paint program can change and which are C++ as they stand.
/// The one source file that needs a picture includes it, so a program carries only the pictures that it uses:
///
///     #include <vux/system/dialogs/LightBulb.xpm>
///     ...
///     picture.Assign(LoadArtwork(kLightBulb));
///
/// Each pixel is one character and each colour is given as `c #RRGGBB`. Raises EInvalidGraphic for anything else.
TBitmap LoadArtwork(std::span<const char* const> xpm);

}  // namespace vux
