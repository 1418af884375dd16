/*
 * Publishes the inherited properties and events of the progress meter by name, and adds no
 * behaviour of its own.
 */
#include <vux/controls/meters/VUXProgress.h>

namespace vux {

void TVUXProgress::Describe(TClassBuilder<Self>& type) {
  type.Publish({"CtlXP", "BarColor", "Bar3D", "Delta", "Direction", "Font3D", "MaxValue", "MinValue", "OptionsText",
                "SmallBar", "Style", "UseFontColor", "Step", "Position", "UserValue", "OnPaint", "OnGetColor"});
}

}  // namespace vux
