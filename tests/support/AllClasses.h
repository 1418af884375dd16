#pragma once

#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/editlist/EditListClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/system/SystemClasses.h>

namespace vux::test {

/// Registers the class list of every library, for a test that reads or frees components of any of them. Written
/// here rather than in the support archive, which links the platform alone: only a program that links every
/// library includes it.
inline void RegisterAllClasses() {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  RegisterEditListClasses();
}

}  // namespace vux::test
