#include <vux/core/routines/VUXBitmapIcon.h>

#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

TIconHandle VUXBitmap2Icon(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  // The mask is white where the picture has its transparent colour, and there the colours are black, so that the
  // background shows through unchanged.
  TBitmap mask;
  TBitmap colors;
  VUXBmpCreateMasks(bitmap, mask, colors, bitmap.TransparentColor());
  ICONINFO info{.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask.Handle(), .hbmColor = colors.Handle()};
  return TIconHandle(CreateIconIndirect(&info));
}

}  // namespace vux
