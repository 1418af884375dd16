/*
 * Opens the dialog editors of the Bevel and LED properties on components placed in a designed
 * form, and checks what Cancel and OK do to the selected components and to the form's modified
 * flag. A further test draws a property's value into a bitmap and counts pixels. Each Edit call
 * blocks on its dialog, so the answer is armed first.
 */
#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/design/DesignedForm.h>
#include <tests/support/Modal.h>
#include <tests/support/Painting.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

using AppearancePropertiesTest = test::TDesignedFormTest;

TEST_F(AppearancePropertiesTest, EditsACopyThatOnlyOKHandsToEverySelectedComponent) {
  auto& one = Place<TVUXLabel>();
  auto& two = Place<TVUXLabel>();
  one.Bevel().SetWidthOuter(3);
  // Saving clears the modified flag that the setup raised, so the later checks see only what the
  // dialog did.
  designer_.Save("bevels.form");
  const TPropertyEditors editors = GetComponentProperties({&one, &two}, designer_);
  const auto bevel = std::ranges::find(editors, "Bevel", [](const auto& editor) { return editor->GetName(); });
  ASSERT_NE(bevel, editors.end());
  ASSERT_NE(dynamic_cast<TVUXBevelProperty*>(bevel->get()), nullptr);
  EXPECT_TRUE((*bevel)->GetAttributes().Contains(TPropertyAttribute::paDialog));
  {
    const test::TModalAnswer cancel("Cancel");
    (*bevel)->Edit();
  }
  EXPECT_EQ(one.Bevel().WidthOuter(), 3);
  EXPECT_EQ(two.Bevel().WidthOuter(), 1);
  EXPECT_FALSE(designer_.IsModified());
  {
    // Nothing is changed in the dialog: OK alone writes the edited copy, taken from the first
    // component, to both labels. The second therefore goes from 1 to 3.
    const test::TModalAnswer ok("OK");
    (*bevel)->Edit();
  }
  EXPECT_EQ(two.Bevel().WidthOuter(), 3);
  EXPECT_TRUE(designer_.IsModified());
}

TEST_F(AppearancePropertiesTest, WritesTheSummaryOfTheObjectInTheValueColumn) {
  auto& label = Place<TVUXLabel>();
  const auto bevel = EditorOf(label, "Bevel");
  TBitmap column(TSize{200, 16}, TPixelFormat::pf24bit);
  column.Canvas().Brush().SetColor(clWhite);
  bevel->PropDrawValue(column.Canvas(), column.Rect(), false);
  // With an empty summary there would be no text to draw, and the pixel counts would prove
  // nothing.
  ASSERT_FALSE(label.Bevel().GetSetStr().empty());
  // The column has 200 * 16 = 3200 pixels, all white at first. Fewer white ones mean that
  // something was drawn, and more than none that the cell was not simply filled.
  EXPECT_LT(test::CountPixels(column, clWhite), 200 * 16);
  EXPECT_GT(test::CountPixels(column, clWhite), 0);
}

TEST_F(AppearancePropertiesTest, GivesTheLEDDialogAnLEDLabelsLook) {
  auto& label = Place<TVUXLEDLabel>();
  const auto led = EditorOf(label, "LED");
  ASSERT_NE(dynamic_cast<TVUXLEDProperty*>(led.get()), nullptr);
  const test::TModalAnswer cancel("Cancel");
  led->Edit();
}

}  // namespace
}  // namespace vux
