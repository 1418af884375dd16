/*
 * Exercises buttons, labels, panels, lists, edits and a scroll box as live controls on a test
 * form, with input sent as mouse clicks and key presses. Results are read from a shared log that
 * the event handlers append to, from the controls' bounds, or by counting pixels in a picture of
 * the control. One label test reads a component from text without any form.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/HeaderControl.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/ScrollBox.h>

namespace vux {
namespace {

class StockTest : public test::TFormTest {
 protected:
  // The handler logs the caption as it stands at the time of the click, with any ampersand, so
  // "&More" is logged as "&More ".
  TButton& AddButton(int top, std::string_view caption) {
    auto& button = Add<TButton>(Bounds(8, top, 75, 25));
    button.SetCaption(caption);
    button.OnClick = [this, &button](TObject*) { log += button.Caption() + ' '; };
    return button;
  }

  std::string log;
};

TEST_F(StockTest, ACommonControlAmongTheChildrenPaintsInTheSystemColoursOfNow) {
  auto& header = Add<THeaderControl>(Bounds(8, 8, 150, 24));
  // One section as wide as the header, so that its face colour covers nearly the whole control.
  // The check asks for just over half the area, which leaves room for edges and borders.
  header.Sections().Add().SetWidth(header.Width());
  test::Pump();
  const TColor face = RgbColor(200, 10, 10);
  // The header has already been painted in the old colour by the Pump above, so the new one can
  // show only if the control follows the change.
  const test::TSystemColorChange change(COLOR_BTNFACE, ColorToRGB(face));
  EXPECT_GT(test::CountPixels(test::CaptureScreen(header), face), header.Width() * header.Height() / 2);
}

TEST_F(StockTest, ButtonsAnswerTheMouseAndTheDialogKeys) {
  auto& edit = Add<TEdit>(Bounds(100, 8, 100, 21));
  AddButton(8, "OK").SetDefault(true);
  AddButton(40, "Cancel").SetCancel(true);
  TButton& other = AddButton(72, "&More");
  // With the focus in the edit, Return has to find the default button, Escape the cancel button
  // and Alt+M the accelerator.
  edit.SetFocus();
  test::PressKey(VK_RETURN);
  test::PressKey(VK_ESCAPE);
  test::PressKey('M', {TShiftKey::ssAlt});
  EXPECT_EQ(std::exchange(log, ""), "OK Cancel &More ");

  // The click moves the focus to this button. Return now presses it and no longer the default one,
  // so click, Return and Space make three entries.
  test::Click(other);
  test::PressKey(VK_RETURN);
  test::PressKey(VK_SPACE);
  EXPECT_EQ(log, "&More &More &More ");
}

TEST_F(StockTest, AButtonMayBeFreedByItsClick) {
  const TWeakRef button = &AddButton(8, "Go");
  // The button is destroyed while its own click is still being handled, so the code that raises
  // OnClick must not touch it afterwards. The weak reference turns false once the object is gone.
  button->OnClick = [&](TObject*) { button->Free(); };
  test::Click(*button);
  EXPECT_FALSE(button);
}

TEST_F(StockTest, ALabelFitsItsTextAndPassesOnItsAccelerator) {
  AddButton(40, "First").SetFocus();
  auto& edit = Add<TEdit>(Bounds(100, 40, 100, 21));
  auto& label = Add<TLabel>(Bounds(100, 8, 90, 30));
  label.SetAlignment(TAlignment::taRightJustify);
  label.SetCaption("&Name");
  label.SetFocusControl(&edit);
  // Measured without the ampersand, which marks the accelerator and takes up no width.
  const TSize line = TScreenCanvas(label.Font()).TextExtent("Name");
  // A right-aligned label keeps its right edge when it fits itself to the text. That edge is 100 +
  // 90 = 190, so a text 30 wide moves the left side to 160.
  EXPECT_EQ(label.BoundsRect(), Bounds(190 - line.cx, 8, line.cx, line.cy));

  test::PressKey('N', {TShiftKey::ssAlt});
  EXPECT_TRUE(edit.Focused());

  label.SetWordWrap(true);
  // The label is just wide enough for one "Name", so wrapping puts each of the three words on a
  // line of its own.
  label.SetCaption("Name Name Name");
  EXPECT_EQ(label.BoundsRect().Size(), TSize(line.cx, 3 * line.cy));
}

/// The outline font that stands in for the system's sans serif draws a closing bracket one column past the extent
/// that it measures. The label shows every column, fitted to its text or not.
TEST_F(StockTest, ALabelShowsAllTheInkOfItsText) {
  constexpr std::string_view kText = "[Visible]";
  // Counts the pixels in the text colour, which is enough to notice a column cut off at either
  // side.
  const auto ink = [](const TBitmap& bitmap) { return test::CountPixels(bitmap, clNavy); };
  TBitmap aside(200, 40);
  const auto add_label = [this]() -> TLabel& {
    // The size matters for the rows without auto-size: there the text must show in full inside
    // this fixed width.
    auto& label = Add<TLabel>(Bounds(20, 8, 79, 13));
    label.Font().SetName("MS Sans Serif");
    label.Font().SetHeight(-10);
    label.Font().SetColor(clNavy);
    label.SetColor(clWhite);
    return label;
  };
  const struct {
    TAlignment alignment;
    bool auto_size;
  } rows[] = {{TAlignment::taLeftJustify, true},
              {TAlignment::taRightJustify, true},
              {TAlignment::taRightJustify, false},
              {TAlignment::taCenter, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(EnumName(row.alignment)) + (row.auto_size ? " fitted" : " fixed"));
    TLabel& label = add_label();
    label.SetAlignment(row.alignment);
    label.SetAutoSize(row.auto_size);
    label.SetCaption(kText);
    aside.Canvas().SetFont(label.Font());
    // A clear brush draws the letters without a background box. The reference is drawn at the same
    // place in each round, and the check after the loop still relies on what the last round left
    // in it.
    aside.Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    aside.Canvas().TextOut(20, 8, kText);
    EXPECT_EQ(ink(test::PaintToBitmap(label)), ink(aside));
    label.Free();
  }
  // What the label measured goes with its text: a new caption is measured anew.
  TLabel& label = add_label();
  label.SetCaption("V");
  test::PaintToBitmap(label);
  label.SetCaption(kText);
  EXPECT_EQ(ink(test::PaintToBitmap(label)), ink(aside));
}

TEST(Label, FitsItsTextOnceLoaded) {
  const TOwned<TLabel> label = CreateOwned<TLabel>();
  // The text gives no width, so the label has to work it out from the caption after loading,
  // without a parent.
  ReadComponentText("object Label: TLabel Caption = 'A text of some length' end", *label);
  EXPECT_EQ(label->Width(), TScreenCanvas(label->Font()).TextWidth(label->Caption()));
}

TEST_F(StockTest, APanelKeepsItsChildrenInsideItsBevels) {
  auto& panel = Add<TPanel>(Bounds(0, 0, 100, 60));
  TButton& child = AddButton(0, "");
  child.SetParent(&panel);
  child.SetAlign(TAlign::alClient);
  panel.SetBevelInner(TBevelCut::bvLowered);
  panel.SetBevelWidth(2);
  panel.SetBorderWidth(3);
  // The outer bevel of 2, the border of 3 and the inner bevel of 2 add up to 7 on each side: 100 -
  // 7 = 93 and 60 - 7 = 53.
  EXPECT_EQ(child.BoundsRect(), TRect(7, 7, 93, 53));

  const TBitmap picture = test::PaintToBitmap(panel);
  // Samples along the left edge at half height: column 1 lies in the raised outer bevel, 3 in the
  // border between the bevels and 5 in the lowered inner bevel.
  EXPECT_EQ(ColorToRGB(picture.Canvas().Pixel(1, 30)), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(ColorToRGB(picture.Canvas().Pixel(3, 30)), ColorToRGB(clBtnFace));
  EXPECT_EQ(ColorToRGB(picture.Canvas().Pixel(5, 30)), ColorToRGB(clBtnShadow));
}

TEST_F(StockTest, AScrollBoxBringsTheFocusedControlIntoView) {
  auto& box = Add<TScrollBox>(Bounds(0, 0, 120, 80));
  TButton& button = AddButton(300, "Far");
  button.SetParent(&box);
  button.SetFocus();
  // The button began at 300 in a box 80 high. The intersection equals its bounds only when it has
  // been scrolled into view as a whole.
  EXPECT_EQ(box.ClientRect().Intersection(button.BoundsRect()), button.BoundsRect());
}

TEST_F(StockTest, AnEditReportsChangesButNotANewWindow) {
  auto& edit = Add<TEdit>(Bounds(8, 8, 100, 21));
  edit.OnChange = [&](TObject*) { log += edit.Text() + ' '; };
  edit.SetFocus();
  test::TypeText("ab");
  // Changing the border gives the edit a new window, which gets its text again. That must not
  // raise OnChange, or the log would hold "ab" twice.
  edit.SetBorderStyle(TBorderStyle::bsNone);
  edit.SetText("set");
  EXPECT_EQ(log, "a ab set ");
}

TEST_F(StockTest, ListsGiveBackLongItemsWhole) {
  auto& plain = Add<TListBox>(Bounds(8, 8, 100, 60));
  auto& drawn = Add<TListBox>(Bounds(8, 72, 100, 60));
  drawn.SetStyle(TListBox::lbOwnerDrawFixed);
  auto& combo = Add<TComboBox>(Bounds(120, 8, 100, 21));
  combo.SetStyle(TComboBoxStyle::csDropDownList);
  auto& drawn_combo = Add<TComboBox>(Bounds(120, 40, 100, 21));
  drawn_combo.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  // Lengths on both sides of 512, and well beyond it, would show a fixed buffer that cuts the
  // text.
  for (const std::size_t length : {511, 512, 600, 5000}) {
    SCOPED_TRACE(length);
    std::string item;
    // Repeats a letter, two bytes above 127 and a space. The items of 512, 600 and 5000 characters
    // end in the space, so trailing blanks have to survive too.
    for (std::size_t index = 0; index < length; ++index) item += "F\xE9\xFF "[index % 4];
    for (TCustomListControl* list : std::initializer_list<TCustomListControl*>{&plain, &drawn, &combo, &drawn_combo}) {
      SCOPED_TRACE(list->ClassName());
      // Replaces the items of the round before, so that the long one is at index 1 again.
      list->Items().SetText("short");
      list->Items().Add(item);
      list->SetItemIndex(1);
      EXPECT_EQ(list->Items()[1], item);
      EXPECT_EQ(list->ItemText(), item);
    }
  }
}

// The 32-bit classes under Wine take a negative height, and then give their items rectangles past the ends of the
// range.
TEST_F(StockTest, ListsRefuseAnItemHeightThatTheSystemCannotPlace) {
  auto& list = Add<TListBox>(Bounds(8, 8, 100, 60));
  list.SetStyle(TListBox::lbOwnerDrawFixed);
  auto& combo = Add<TComboBox>(Bounds(120, 8, 100, 21));
  combo.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  const struct {
    TCustomListControl* control;
    UINT message;
  } rows[] = {{&list, LB_SETITEMHEIGHT}, {&combo, CB_SETITEMHEIGHT}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.control->ClassName());
    const HWND window = row.control->Handle();
    row.control->Items().SetText("one\ntwo");
    // Sent straight to the window, so the refusal has to come from the control's message handling
    // and not from a property setter. The result -1 is LB_ERR and CB_ERR alike.
    EXPECT_EQ(SendMessageA(window, row.message, 0, INT32_MIN), -1);
    EXPECT_EQ(SendMessageA(window, row.message, 0, -1), -1);
    // 0x10000 is 65536, the first height that no longer fits in 16 bits.
    EXPECT_EQ(SendMessageA(window, row.message, 0, 0x10000), -1);
    EXPECT_EQ(SendMessageA(window, row.message, 0, 20), 0);
  }
}

}  // namespace
}  // namespace vux
