#pragma once

#include <vux/core/containers/VUXImageSource.h>

namespace vux {

/// The base of the non-visual components that show a picture from an image list.
class TVUXContainerComponent : public TVUXImageSource<TVUXCustomComponent> {
  VUX_CLASS(TVUXContainerComponent, TVUXImageSource<TVUXCustomComponent>);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
