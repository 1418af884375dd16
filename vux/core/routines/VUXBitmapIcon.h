#pragma once

#include <vux/platform/graphics/GdiHandles.h>

namespace vux {

class TBitmap;

/// Crops or extends `bitmap` itself to the given size and makes an icon of it, through which the background shows
/// where the picture has its transparent colour. The handle is null when the system refuses.
TIconHandle VUXBitmap2Icon(TBitmap& bitmap, int width, int height);

}  // namespace vux
