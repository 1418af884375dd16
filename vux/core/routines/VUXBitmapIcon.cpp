#include <vux/core/routines/VUXBitmapIcon.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

TIconHandle VUXBitmap2Icon(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  TBitmap mask = bitmap;
  mask.SetMonochrome(true);
  ICONINFO info{.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask.Handle(), .hbmColor = bitmap.Handle()};
  return TIconHandle(CreateIconIndirect(&info));
}

}  // namespace vux
