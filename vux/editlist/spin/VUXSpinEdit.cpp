/*
 * Makes Value a published property of the ready-made spin edit.
 */
#include <vux/editlist/spin/VUXSpinEdit.h>

namespace vux {

void TVUXSpinEdit::Describe(TClassBuilder<Self>& type) { type.Publish("Value"); }

}  // namespace vux
