/*
 * Registers the properties that the sound component publishes, Wave among them.
 */
#include <vux/core/sound/VUXWaveComp.h>

namespace vux {

void TVUXWaveComp::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Wave", &Self::Wave);
}

}  // namespace vux
