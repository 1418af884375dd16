#pragma once

#include <vux/design/components/VUXVerbEditor.h>

namespace vux {

/// The form enhancer's switches, and its size limits taken from the form as it stands.
TVUXVerbs VUXFormVerbs(const TVUXVerbKinds& make);
using TVUXFormComponentEditor = TVUXTableEditor<VUXFormVerbs>;

}  // namespace vux
