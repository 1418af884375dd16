#pragma once

#include <vux/core/base/VUXCustomComponent.h>

namespace vux {

/// A base for components that need nothing beyond TVUXCustomComponent.
class TVUXComponent : public TVUXCustomComponent {
  VUX_CLASS(TVUXComponent, TVUXCustomComponent);
};

}  // namespace vux
