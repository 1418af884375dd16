/*
 * Declares its properties by way of DeclareImageSource alone.
 */
#include <vux/core/containers/VUXContainerComponent.h>

namespace vux {

void TVUXContainerComponent::Describe(TClassBuilder<Self>& type) { DeclareImageSource(type); }

}  // namespace vux
