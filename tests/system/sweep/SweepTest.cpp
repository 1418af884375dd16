/*
 * Runs SweepClass once for each class name that NamesOfClasses gets from RegisterSystemClasses,
 * with kExemptions telling it what to leave out and why.
 */
#include <tests/support/ClassSweep.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/system/SystemClasses.h>

namespace vux::test {
namespace {

using enum TSkip;

const std::vector<TExemption> kExemptions = {
    // {"TClass", "Property", kSetting or kComparing, "the reason"},
    {"TVUXSysInfo", "*", kSetting, "its setters change the user's settings"},
    {"TVUXOneInstance", "*", kComparing, "a program cannot hold the saved one and the loaded one at once"},
};

using Sweep = TClassSweep;

TEST_P(Sweep, Class) {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  SweepClass(GetParam(), kExemptions);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(NamesOfClasses(RegisterSystemClasses)), CaseName);
// GoogleTest reports a parameterized suite without an instance as a failure; this line lets Sweep
// go without one.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

}  // namespace
}  // namespace vux::test
