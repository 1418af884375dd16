#pragma once

#include <vux/core/windows/VUXExplode.h>
#include <vux/platform/runtime/Enum.h>

namespace vux {

/// How a form comes into view.
VUX_ENUM(TVUXDlgEffect, deNone, deExplode, deExplodeExt);

inline void VUXPlayEffect(TVUXDlgEffect effect, TForm* form) {
  if (effect == TVUXDlgEffect::deExplode) VUXExplodeForm(form);
  if (effect == TVUXDlgEffect::deExplodeExt) VUXExplodeForm2(form);
}

}  // namespace vux
