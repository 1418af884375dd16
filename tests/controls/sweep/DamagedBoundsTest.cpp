#include <tests/support/ClassSweep.h>
#include <tests/support/FormTest.h>
#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/windowing/Application.h>

namespace vux::test {
namespace {

/// A shown form on which every class of the platform, the core and the controls can be made by name.
class TControlsForm : public TFormTest {
 protected:
  TControlsForm() {
    RegisterPlatformClasses();
    RegisterCoreClasses();
    RegisterControlsClasses();
  }
};

class DamagedBounds : public TControlsForm, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedBounds, PaintWithoutAnError) { ExpectPaintWithDamagedBounds(*form, GetParam()); }

INSTANTIATE_TEST_SUITE_P(, DamagedBounds, testing::ValuesIn(NamesOfClasses(RegisterControlsClasses)), CaseName);

using PartPaint = TControlsForm;

/// A class and the properties, as a form's text gives them, of a look that fills its pictures.
struct TLook {
  std::string name;
  std::string properties;
};

// The controls that paint through pictures of only the part that shows, each in a look that fills its pictures: one
// that lies partly outside the form shows what one wholly inside shows there, whether it paints or draws at once.
TEST_F(PartPaint, AControlPartlyOutsideItsParentShowsWhatTheWholeControlShowsThere) {
  const TLook looks[] = {
      {"TVUXClock", "Enabled = False\nFillMode = fmClock\nFillObject.Style = sfGradient"},
      {"TVUXProgressFill", "Position = 60\nFillObject.Style = sfGradient"},
      {"TVUXProgressFill", "Position = 60\nFillObject.Style = sfBrush\nFillObject.Brush.Style = bsDiagCross"},
      {"TVUXScrollText", ""},
      {"TVUXShapeLabel", "Shape = stEllipse\nShapeFill.Style = sfGradient\nShadow.Style = hssTracing"},
      {"TVUXSpinButton", "SpinButtons = [sbUp, sbDown]"},
      {"TVUXTeethShapeLabel", ""},
  };
  const TPoint inside(150, 100);
  const TPoint outside(-61, -43);            // odd, so that a pattern which moved with the part would show it
  const TRect shown = Bounds(0, 0, 59, 47);  // the part of the one outside that the form shows
  for (const auto& [name, properties] : looks) {
    SCOPED_TRACE(name);
    for (const TPoint place : {inside, outside}) {
      auto& control = dynamic_cast<TControl&>(*Create(FindClass(name), form.Get()));
      control.SetParent(form.Get());
      ReadComponentText(Format("object Subject%d: %s\n%s\nLeft = %d\nTop = %d\nWidth = 120\nHeight = 90\nend",
                               place.x + 100, name.c_str(), properties.c_str(), place.x, place.y),
                        control);
    }
    Pump();
    const TBitmap whole = CaptureScreen(shown.Moved(inside - outside).Moved(form->ClientOrigin()));
    EXPECT_TRUE(SamePixels(CaptureScreen(shown.Moved(form->ClientOrigin())), whole));
    form->DestroyComponents();
  }
}

// Looks whose pictures would be of the whole control, larger than any bitmap, if not of the part that shows.
TEST_F(PartPaint, TheLargestControlsPaintWithoutAnErrorInLooksThatFillTheirPictures) {
  const TLook looks[] = {
      {"TVUXClock", "FillObject.Style = sfGradient"},
      {"TVUXProgressFill", "Position = 60\nFillObject.Style = sfGradient"},
      {"TVUXScrollText", "Transparent = True"},
      {"TVUXShapeLabel", "ShapeFill.Style = sfGradient"},
  };
  for (const auto& [name, properties] : looks) {
    SCOPED_TRACE(name);
    ExpectPaintWithDamagedBounds(*form, name, properties);
  }
}

}  // namespace
}  // namespace vux::test
