#include <vux/controls/bars/VUXTrackBar.h>

namespace vux {

void TVUXTrackBar::Describe(TClassBuilder<Self>& type) { type.Publish("Position"); }

}  // namespace vux
