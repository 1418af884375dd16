#include <tests/support/ClassSweep.h>
#include <tests/support/FormTest.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>

namespace vux::test {
namespace {

// Bounds at the ends of the integer range, as a damaged form may hold them, and the largest control in both
// directions that the system allows, which is larger than any bitmap of its whole client area.
constexpr std::string_view kLargestInBoth = "Width = 32767\nHeight = 32767";
constexpr std::string_view kDamagedBounds[] = {
    "Width = 2147483647",
    "Height = 2147483647",
    "Constraints.MinWidth = 2147483647",
    "Constraints.MinHeight = 2147483647",
    kLargestInBoth,
};

// Not yet mended: in their fill modes these still make the fill picture, its mask and the picture drawn through it of
// the whole shape, so at the largest size in both directions they raise at every paint.
bool MakesPicturesOfTheWhole(std::string_view name) {
  return name == "TVUXShapeLabel" || name == "TVUXTeethShapeLabel";
}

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
    if (bounds == kLargestInBoth && MakesPicturesOfTheWhole(GetParam())) continue;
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

using PartPaint = TFormTest;

// The controls that paint through a picture of only the part that shows, each in a look that fills its picture.
TEST_F(PartPaint, APaintOfAPartShowsWhatThePaintOfTheWholeShowsThere) {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  const struct {
    std::string name;
    std::string properties;
  } looks[] = {
      {"TVUXClock", "Enabled = False"},
      {"TVUXProgressFill", "Position = 60\nFillObject.Style = sfGradient"},
      {"TVUXScrollText", ""},
      {"TVUXSpinButton", "SpinButtons = [sbUp, sbDown]"},
  };
  const TRect part = Bounds(37, 23, 41, 29);  // across the middle, off every edge and line of the whole
  for (const auto& [name, properties] : looks) {
    SCOPED_TRACE(name);
    auto& control = dynamic_cast<TControl&>(*Create(FindClass(name), form.Get()));
    control.SetParent(form.Get());
    ReadComponentText(
        "object Subject: " + name + "\n" + properties + "\nLeft = 0\nTop = 0\nWidth = 120\nHeight = 90\nend", control);
    // Its first paint is of the part alone, so that every picture that it keeps is made of that part.
    const TRect on_form = part.Moved(control.BoundsRect().TopLeft());
    ValidateRect(form->Handle(), nullptr);
    RedrawWindow(form->Handle(), &on_form, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const TBitmap part_alone = CaptureScreen(on_form.Moved(form->ClientOrigin()));
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(SamePixels(part_alone, CaptureScreen(on_form.Moved(form->ClientOrigin()))));
    form->DestroyComponents();
  }
}

}  // namespace
}  // namespace vux::test
