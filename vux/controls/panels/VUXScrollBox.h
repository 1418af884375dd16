#pragma once

#include <vux/controls/panels/VUXCustomScrollBox.h>

namespace vux {

/// A scroll box with a bevel, which can be transparent.
class TVUXScrollBox : public TVUXCustomScrollBox {
  VUX_CLASS(TVUXScrollBox, TVUXCustomScrollBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
