/*
 * Runs SweepClass once for each class name that RegisterEditListClasses yields, with a table of
 * exemptions that names the class, the property, what to skip and the reason.
 */
#include <tests/support/AllClasses.h>
#include <tests/support/ClassSweep.h>
#include <vux/editlist/EditListClasses.h>

namespace vux::test {
namespace {

using enum TSkip;

const std::vector<TExemption> kExemptions = {
    // {"TClass", "Property", kSetting or kComparing, "the reason"},
    {"TVUXCurrencySettings", "PositiveFormatStr", kComparing, "with cmSystem, loading takes the locale's again"},
    {"TVUXCurrencySettings", "NegativeFormatStr", kComparing, "with cmSystem, loading takes the locale's again"},
    {"TVUXCurrencySettings", "Symbol", kComparing, "with cmSystem, loading takes the locale's again"},
    {"TVUXCustomExtSpinEdit", "MinValue", kComparing, "loading rounds it for whole numbers"},
    {"TVUXCustomExtSpinEdit", "Value", kComparing, "a new range leaves it, but loading cuts it into the range"},
};

using Sweep = TClassSweep;

TEST_P(Sweep, Class) {
  RegisterAllClasses();
  SweepClass(GetParam(), kExemptions);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(NamesOfClasses(RegisterEditListClasses)), CaseName);
// GoogleTest adds a failing test for a parameterized suite that ends up without any test, which an
// empty list of names would cause; this line accepts that case.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

}  // namespace
}  // namespace vux::test
