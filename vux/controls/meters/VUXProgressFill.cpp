/*
 * Publishes the inherited properties of the fill meter by name, followed by the shared list of
 * image properties.
 */
#include <vux/controls/meters/VUXProgressFill.h>

namespace vux {

void TVUXProgressFill::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Bar3D", "Delta", "Direction", "Font3D", "MaxValue", "MinValue", "OptionsText", "UseFontColor", "Step",
                "Position", "UserValue", "BrushBackColor", "FillObject"});
  type.Publish(kImageProperties);
}

}  // namespace vux
