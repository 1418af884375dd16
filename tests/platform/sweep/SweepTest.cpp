/*
 * Runs SweepClass as one parameterized test for each class name that RegisterPlatformClasses
 * yields. kExemptions names the property that is excused, together with the reason.
 */
#include <tests/support/ClassSweep.h>
#include <vux/platform/PlatformClasses.h>

namespace vux::test {
namespace {

using enum TSkip;

const std::vector<TExemption> kExemptions = {
    {"TForm", "PixelsPerInch", kSetting, "a form stored at another resolution is scaled to the screen's when read"},
};

using Sweep = TClassSweep;

TEST_P(Sweep, Class) {
  RegisterPlatformClasses();
  SweepClass(GetParam(), kExemptions);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(NamesOfClasses(RegisterPlatformClasses)), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

}  // namespace
}  // namespace vux::test
