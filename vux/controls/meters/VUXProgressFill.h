#pragma once

#include <vux/controls/meters/VUXCustomProgressFill.h>

namespace vux {

/// A progress meter whose bar shows a brush, a picture or a gradient.
class TVUXProgressFill : public TVUXCustomProgressFill {
  VUX_CLASS(TVUXProgressFill, TVUXCustomProgressFill);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
