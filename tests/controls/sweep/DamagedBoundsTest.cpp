#include <tests/support/ClassSweep.h>
#include <tests/support/FormTest.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>

namespace vux::test {
namespace {

// Bounds at the ends of the integer range, as a damaged form may hold them.
constexpr std::string_view kDamagedBounds[] = {
    "Width = 2147483647",
    "Height = 2147483647",
    "Constraints.MinWidth = 2147483647",
    "Constraints.MinHeight = 2147483647",
};

class DamagedBounds : public TFormTest, public testing::WithParamInterface<std::string> {};

// An error in painting comes back at every paint, and the program cannot be used.
TEST_P(DamagedBounds, PaintWithoutAnError) {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  const TClass type = FindClass(GetParam());
  if (!type.InheritsFrom(TControl::StaticClass())) return;
  std::vector<std::string> errors;
  Application().OnException = [&](TObject*, const Exception& error) { errors.push_back(error.Message()); };
  const TScopeExit restore([] { Application().OnException = nullptr; });

  for (const std::string_view bounds : kDamagedBounds) {
    SCOPED_TRACE(bounds);
    auto& control = dynamic_cast<TControl&>(*Create(type, form.Get()));
    control.SetParent(form.Get());
    try {
      ReadComponentText("object Subject: " + GetParam() + "\n" + std::string(bounds) + "\nend", control);
    } catch (const Exception&) {
      // A refusal with a message is a clear answer.
    }
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(errors, std::vector<std::string>());
    errors.clear();
    form->DestroyComponents();
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedBounds, testing::ValuesIn(NamesOfClasses(RegisterControlsClasses)), CaseName);

}  // namespace
}  // namespace vux::test
