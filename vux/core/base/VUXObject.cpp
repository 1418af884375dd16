#include <vux/core/base/VUXObject.h>

namespace vux {

void TVUXObject::Describe(TClassBuilder<Self>& type) { type.Declare("OnChange", &Self::OnChange); }

}  // namespace vux
