#pragma once

#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/containers/VUXImageSource.h>

namespace vux {

/// Gives `fill` the picture that `source` names, or none, for the style sfBitmapList. Notifies nobody.
template <class Root>
void VUXTakeListPicture(TVUXShapeFill& fill, const TVUXImageSource<Root>& source) {
  if (source.IMLEmpty()) return fill.ListBitmap().Clear();
  source.ImageList()->GetBitmapItem(source.ListIndex(), source.ImageIndex(), fill.ListBitmap());
}

}  // namespace vux
