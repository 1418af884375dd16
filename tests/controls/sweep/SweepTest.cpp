/*
 * Runs the class sweep once for each class name that RegisterControlsClasses yields, and hands it
 * the properties that are exempt from some of its checks.
 */
#include <tests/support/ClassSweep.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>

namespace vux::test {
namespace {

using enum TSkip;

const std::vector<TExemption> kExemptions = {
    // {"TClass", "Property", kSetting or kComparing, "the reason"},
    {"TVUXStaticText", "Width", kComparing, "with AutoSize, loading measures the caption again"},
    {"TVUXStaticText", "Height", kComparing, "with AutoSize, loading measures the caption again"},
    {"TVUXBaseLabel", "Width", kComparing, "with AutoSize, loading measures the caption again"},
    {"TVUXBaseLabel", "Height", kComparing, "with AutoSize, loading measures the caption again"},
    {"TVUXCustomTrackBar", "TabStop", kComparing, "loading turns it off for tbNoFocus"},
};

using Sweep = TClassSweep;

TEST_P(Sweep, Class) {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  SweepClass(GetParam(), kExemptions);
}

// The names come from the registration function itself, so a class added there gets its own case
// without a change here.
INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(NamesOfClasses(RegisterControlsClasses)), CaseName);
// Googletest would otherwise report a failure if the list of names came out empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

}  // namespace
}  // namespace vux::test
