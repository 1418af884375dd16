#pragma once

#include <vux/controls/images/VUXCustomNImage.h>

namespace vux {

/// Shows a bitmap of its own, or that of another control of its kind.
class TVUXNImage : public TVUXCustomNImage {
  VUX_CLASS(TVUXNImage, TVUXCustomNImage);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
