#include <vux/platform/PlatformClasses.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterPlatformClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TPen, TBrush, TFont, TBitmap, TIcon, TPicture, TImageList>();
}

}  // namespace vux
