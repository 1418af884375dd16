#include <vux/editlist/edits/VUXEdit.h>

namespace vux {

void TVUXEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish(kSingleLineEditProperties);
  type.Publish("Text");
}

}  // namespace vux
