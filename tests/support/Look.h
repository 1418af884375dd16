#pragma once

#include <vux/platform/runtime/Enum.h>

namespace vux::test {

VUX_ENUM(TLook, kClassic, kThemed);

/// Turns the desktop's visual style on or off, which changes the system colours too. Every test begins in the classic
/// look, the only one whose pixels are stable enough to compare.
void SetLook(TLook look);

}  // namespace vux::test
