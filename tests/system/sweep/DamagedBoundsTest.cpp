/*
 * Paints the classes that RegisterSystemClasses registers with damaged bounds, one test case per
 * class name, on the form that the TFormTest fixture supplies.
 */
#include <tests/support/ClassSweep.h>
#include <tests/support/FormTest.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/system/SystemClasses.h>

namespace vux::test {
namespace {

class DamagedBounds : public TFormTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedBounds, PaintWithoutAnError) {
  // All four groups are registered, although only the system group supplies cases.
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  ExpectPaintWithDamagedBounds(*form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, DamagedBounds, testing::ValuesIn(NamesOfClasses(RegisterSystemClasses)), CaseName);

}  // namespace
}  // namespace vux::test
