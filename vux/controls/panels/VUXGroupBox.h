#pragma once

#include <vux/controls/panels/VUXCustomGroupBox.h>

namespace vux {

/// A frame around a group of controls, with a caption on any of its sides.
class TVUXGroupBox : public TVUXCustomGroupBox {
  VUX_CLASS(TVUXGroupBox, TVUXCustomGroupBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
