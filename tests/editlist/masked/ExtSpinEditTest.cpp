/*
 * Checks a spin edit driven by arrow and page keys, by the mouse on its button and by typed text,
 * for whole, float and currency numbers. A step rewrites the text at once, while the value catches
 * up when the focus moves to the second edit. The tests therefore step, move the focus, pump the
 * messages and only then read the value.
 */
#include <tests/editlist/masked/AmericanSettings.h>
#include <tests/support/FormTest.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using enum TVUXNumberType;

class ExtSpinEditTest : public test::TFormTest {
 protected:
  // As a member it is set up before the constructor body adds the edits, so they format with these
  // settings from the start.
  test::TAmericanSettingsScope settings_;

  ExtSpinEditTest() {
    spin = &Add<TVUXExtSpinEdit>(Bounds(8, 8, 120, 24));
    other = &Add<TVUXExtSpinEdit>(Bounds(8, 40, 120, 24));
    spin->SetFocus();
  }

  void Press(WORD key, int times = 1) {
    for (int i = 0; i < times; ++i) test::PressKey(key);
  }

  TVUXExtSpinEdit* spin = nullptr;
  TVUXExtSpinEdit* other = nullptr;
};

TEST_F(ExtSpinEditTest, StepsWholeNumbersWithinTheRange) {
  EXPECT_EQ(spin->Text(), "0");
  Press(VK_UP, 10);
  EXPECT_EQ(spin->Text(), "10");
  // Steps change only the text.
  EXPECT_EQ(spin->Value(), 0);

  spin->SetText("95");
  // The range here is 0 to 100: a page up from 95 ends at 100, and neither Down nor Page Down goes
  // below 0.
  Press(VK_PRIOR);
  EXPECT_EQ(spin->Text(), "100");
  spin->SetText("0");
  Press(VK_DOWN);
  EXPECT_EQ(spin->Text(), "0");
  Press(VK_NEXT);
  EXPECT_EQ(spin->Text(), "0");

  // A number too long for the type counts as beyond the bound on its side.
  spin->SetText("99999999999");
  Press(VK_DOWN);
  EXPECT_EQ(spin->Text(), "100");
  // This is the smallest 32-bit integer. A step below it would overflow, so the text has to stay
  // put without an exception.
  spin->SetMinValue(-2147483648.0);
  spin->SetText("-2147483648");
  EXPECT_NO_THROW(Press(VK_DOWN));
  EXPECT_EQ(spin->Text(), "-2147483648");

  // Read-only stops the steps, but not a text set by code.
  spin->SetReadOnly(true);
  spin->SetText("5");
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "5");
}

TEST_F(ExtSpinEditTest, ValueFollowsWhenTheFocusLeaves) {
  spin->SetValue(500);
  EXPECT_EQ(spin->Value(), 100);
  EXPECT_EQ(spin->Text(), "100");
  // The text is now 97 while the value is still 100, so SetValue cannot skip an equal value.
  Press(VK_DOWN, 3);
  // Setting the value that it still holds shows it again.
  spin->SetValue(100);
  EXPECT_EQ(spin->Text(), "100");

  Press(VK_DOWN, 3);
  other->SetFocus();
  test::Pump();
  EXPECT_EQ(spin->Value(), 97);

  spin->SetFocus();
  spin->SetText("99999999999");
  other->SetFocus();
  test::Pump();
  EXPECT_EQ(spin->Value(), 100);
  EXPECT_EQ(spin->Text(), "100");
}

TEST_F(ExtSpinEditTest, FloatsStepTheFractionAfterTheSeparator) {
  spin->SetEditType(ntFloatFixed);
  spin->SetDecimals(2);
  spin->SetText("1.50");
  EXPECT_EQ(spin->Text(), "1.50");
  // The cursor picks the part to step: before the separator 1.50 becomes 2.50, after it 2.50
  // becomes 2.60.
  spin->SetCursorPos(1);
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "2.50");
  EXPECT_EQ(spin->CursorPos(), 1);
  spin->SetCursorPos(4);
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "2.60");
  Press(VK_DOWN, 2);
  EXPECT_EQ(spin->Text(), "2.40");

  // A float outside the range is first brought to the bound and then stepped: 150 becomes 100 and
  // then 99.00, and 1 with a minimum of 5 becomes 6.00.
  spin->SetText("150");
  Press(VK_DOWN);
  EXPECT_EQ(spin->Text(), "99.00");
  spin->SetMinValue(5);
  spin->SetText("1");
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "6.00");

  spin->SetSuffix(" m");
  spin->SetValue(7.25);
  EXPECT_EQ(spin->Text(), "7.25 m");
}

TEST_F(ExtSpinEditTest, ValueSurvivesSavingOutsideTheFirstRange) {
  spin->SetMaxValue(500);
  spin->SetMinValue(200);
  spin->SetValue(300);
  // The other edit still has the range 0 to 100 when loading starts, and the 300 must not be cut
  // to it.
  ReadComponentText(ComponentToText(*spin), *other);
  EXPECT_EQ(other->Value(), 300);
  EXPECT_EQ(other->Text(), "300");
}

TEST_F(ExtSpinEditTest, EditorCanBeTurnedOff) {
  spin->SetEditorEnabled(false);
  test::TypeText("7");
  EXPECT_EQ(spin->Text(), "0");
  // Unlike the spin edit on the system's edit, this one refuses every change but a step, Delete too.
  spin->SetCursorPos(1);
  Press(VK_DELETE);
  EXPECT_EQ(spin->Text(), "0");
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "1");

  // The arrows are the button's halves.
  const TRect button = spin->ClientRect();
  // Six pixels from the right edge lies on the button; the height of the click then chooses up or
  // down.
  const int x = button.right - 6;
  test::Click(*spin, TPoint(x, 4));
  EXPECT_EQ(spin->Text(), "2");
  test::Click(*spin, TPoint(x, button.bottom - 4));
  test::Click(*spin, TPoint(x, button.bottom - 4));
  EXPECT_EQ(spin->Text(), "0");
}

TEST_F(ExtSpinEditTest, CurrencyStepsTheAmount) {
  TVUXCurrencySettings& currency = spin->CurrencySettings();
  currency.SetSystemDefaults(TVUXCurrencyMode::cmUser);
  currency.SetSymbol("$");
  // The literal is split because the escape would otherwise take in the digit 1 that follows it.
  currency.SetPositiveFormatStr(
      "\xA4"
      "1,1");
  spin->SetEditType(ntCurrency);
  spin->SetDecimals(2);
  spin->SetValue(12.5);
  EXPECT_EQ(spin->Text(), "$12.50");
  // Position 2 is just behind the symbol, so whole units step; position 6 is behind the separator,
  // so tenths do.
  spin->SetCursorPos(2);
  Press(VK_UP);
  EXPECT_EQ(spin->Text(), "$13.50");
  spin->SetCursorPos(6);
  Press(VK_DOWN);
  EXPECT_EQ(spin->Text(), "$13.40");
  other->SetFocus();
  test::Pump();
  EXPECT_DOUBLE_EQ(spin->Value(), 13.4);
}

}  // namespace
}  // namespace vux
