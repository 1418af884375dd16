/*
 * Keeps what image lists share regardless of how they store images: the current index, the default
 * pixel format and a size query answered through the virtual ImageSize.
 */
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/platform/graphics/Graphic.h>

namespace vux {

void TVUXCustomImageList::Describe(TClassBuilder<Self>& type) {
  type.Declare("DefaultPixelFormat", &Self::DefaultPixelFormat, &Self::SetDefaultPixelFormat)
      .Default(TVUXSavePixelFormat::spfDefault);
}

void TVUXCustomImageList::SetIndex(int value) {
  if (value == index_) return;
  // With three items, 2 is stored and 3 raises, leaving index_ as it was.
  if (value >= Count()) throw EInvalidGraphicOperation(ListIndexErrorText(value));
  index_ = value;
}

int TVUXCustomImageList::Dimensions(int list_index, int which) const {
  if (which == 0) return ImageSize(list_index).cx;
  return which == 1 ? ImageSize(list_index).cy : 0;
}

void TVUXCustomImageList::AssignContents(const TVUXCustomContainer& source) {
  Base::AssignContents(source);
  // The cast is unchecked, so source must be an image list.
  default_pixel_format_ = static_cast<const TVUXCustomImageList&>(source).default_pixel_format_;
}

}  // namespace vux
