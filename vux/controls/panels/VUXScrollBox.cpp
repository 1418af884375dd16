/*
 * Publishes six members that TVUXCustomScrollBox declares, and adds nothing else.
 */
#include <vux/controls/panels/VUXScrollBox.h>

namespace vux {

void TVUXScrollBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Bevel", "CtlXP", "InstantUpdate", "MouseWheelSupport", "Transparent", "OnPaint"});
}

}  // namespace vux
