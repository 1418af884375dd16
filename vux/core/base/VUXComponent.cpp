#include <vux/core/base/VUXComponent.h>

namespace vux {

void TVUXComponent::Describe(TClassBuilder<Self>&) {}

}  // namespace vux
