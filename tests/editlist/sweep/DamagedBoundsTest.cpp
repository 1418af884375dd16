/*
 * Runs one painting test for each class name that RegisterEditListClasses yields, handing the name
 * and the fixture's form to ExpectPaintWithDamagedBounds once all classes are registered.
 */
#include <tests/support/AllClasses.h>
#include <tests/support/ClassSweep.h>
#include <tests/support/FormTest.h>
#include <vux/editlist/EditListClasses.h>

namespace vux::test {
namespace {

class DamagedBounds : public TFormTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedBounds, PaintWithoutAnError) {
  RegisterAllClasses();
  ExpectPaintWithDamagedBounds(*form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, DamagedBounds, testing::ValuesIn(NamesOfClasses(RegisterEditListClasses)), CaseName);

}  // namespace
}  // namespace vux::test
