#pragma once

#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/controls/base/VUXBeveled.h>

namespace vux {

/// A graphic control with a bevel. It declares "Bevel".
class TVUXGraphicControl : public TVUXBeveled<TVUXBaseGraphicControl> {
  VUX_CLASS(TVUXGraphicControl, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 protected:
  /// The bevel; for an empty control without one, the designer's outline.
  void Paint() override;
};

}  // namespace vux
