#pragma once

#include <vux/controls/meters/VUXCustomProgress.h>

namespace vux {

/// A progress meter with a solid, segmented, owner-drawn or themed bar.
class TVUXProgress : public TVUXCustomProgress {
  VUX_CLASS(TVUXProgress, TVUXCustomProgress);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
