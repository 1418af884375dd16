/*
 * Exercises check boxes, radio buttons and their groups through mouse, keyboard, actions and code.
 * Handlers append words to one shared log, so a single comparison shows which events ran, in what
 * order and how often. Changes made by code are expected to be silent, except where a group is
 * told to report the end of an update. The group tests also change the item list, because indexes
 * and check bits have to stay within it.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Action.h>

namespace vux {
namespace {

using enum TCheckBoxState;

class ChoicesTest : public test::TFormTest {
 protected:
  // The items are set before the handlers are attached, so filling the group leaves no entries in
  // the log.
  template <class Group>
  Group& AddGroup(std::string_view items) {
    auto& group = Add<Group>(Bounds(8, 8, 300, 120));
    group.Items().SetCommaText(items);
    group.OnClick = [this](TObject*) { log += "click "; };
    group.OnChange = [this](TObject*, int index) { log += std::to_string(index) + " "; };
    return group;
  }

  std::string log;
};

TEST_F(ChoicesTest, CheckBoxTogglesByMouseSpaceAndAcceleratorUnlessReadOnly) {
  auto& box = Add<TVUXCheckBox>(Bounds(8, 8, 100, 17));
  box.SetCaption("&Bold");
  box.SetAllowGrayed(true);
  box.OnClick = [&](TObject*) { log += "click "; };
  box.OnChange = [&](TObject*) { log += std::string(EnumName(box.State())) + " "; };
  const auto use_all = [&] {
    test::Click(box);
    test::PressKey(VK_SPACE);
    test::PressKey('B', {TShiftKey::ssAlt});
    // Returns the log and empties it, so each use of the lambda reports its own events.
    return std::exchange(log, "");
  };

  // Three toggles run from unchecked through grayed and checked back to unchecked. Only the mouse
  // adds a click, after the change; a read-only box still reports that click but changes nothing.
  EXPECT_EQ(use_all(), "cbGrayed click cbChecked cbUnchecked ");
  box.SetReadOnly(true);
  EXPECT_EQ(use_all(), "click ");

  box.SetReadOnly(false);
  // The box is destroyed inside its own handler, so the click processing must not touch it
  // afterwards.
  box.OnChange = [&](TObject*) { box.Free(); };
  test::Click(box);
}

TEST_F(ChoicesTest, TheCellFollowsStateMouseAndTheStripsOwnSetSize) {
  constexpr int kCell = 10;
  TBitmap strip(12 * kCell, kCell);  // two states in three sets
  // Each cell is filled with its own number as the colour, so a pixel read from the screen names
  // the cell.
  for (int cell = 0; cell < 12; ++cell) strip.Canvas().FillRect(Bounds(cell * kCell, 0, kCell, kCell), TColor{cell});
  auto& list = Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(strip);
  auto& box = Add<TVUXCheckBox>(Bounds(8, 8, 100, 17));
  box.SetGlyphNumber(2);
  box.SetFlat(true);
  box.SetDownGlyph(true);
  box.SetImageList(&list);
  const auto shown_cell = [&] {
    test::Pump();
    return static_cast<int>(test::CaptureScreen(box).Canvas().Pixel(6, 5));
  };

  // Twelve cells in three sets make four per set: the hovered set starts at 0, the flat one at 4
  // and the pressed one at 8. Releasing the mouse checks the box while it is hovered, and the
  // checked picture is two cells on, at 2.
  EXPECT_EQ(shown_cell(), 4);
  test::MoveMouse(box);
  EXPECT_EQ(shown_cell(), 0);
  test::MouseDown();
  EXPECT_EQ(shown_cell(), 8);
  test::MouseUp();
  EXPECT_EQ(shown_cell(), 2);
}

TEST_F(ChoicesTest, AutoSizeFollowsCaptionAndGlyph) {
  auto& box = Add<TVUXCheckBox>(Bounds(8, 8, 300, 60));
  box.SetCaption("Short");
  box.SetAutoSize(true);
  const TSize small = box.BoundsRect().Size();
  EXPECT_LT(small.cx, 70);

  box.SetCaption("A much longer caption");
  EXPECT_GT(box.Width(), small.cx + 40);
  // A longer caption may widen the box but must stay on one line; only the larger glyph makes it
  // taller.
  EXPECT_EQ(box.Height(), small.cy);
  box.SetGlyphSize(30);
  EXPECT_GE(box.Height(), 30);
}

TEST_F(ChoicesTest, RadioButtonIsCheckedByEnteringOrClickingAndClicksOnce) {
  auto& first = Add<TVUXRadioButton>(Bounds(8, 8, 100, 17));
  auto& second = Add<TVUXRadioButton>(Bounds(8, 32, 100, 17));
  first.OnClick = [&](TObject*) { log += "first "; };
  second.OnClick = [&](TObject*) { log += "second "; };

  test::Click(second);
  test::PressKey(VK_UP);
  EXPECT_TRUE(first.Checked() && !second.Checked());
  // The first button keeps the focus here, so the click can't check it by entering and must do so
  // itself, with a single OnClick.
  first.SetChecked(false);
  test::Click(first);

  EXPECT_TRUE(first.Checked());
  EXPECT_EQ(log, "second first first ");
}

TEST_F(ChoicesTest, AnActionChecksWithoutBeingExecuted) {
  auto& action = Add<TAction>();
  action.OnExecute = [&](TObject*) { log += "executed"; };
  auto& button = Add<TVUXRadioButton>();
  button.SetAction(&action);
  action.SetChecked(true);
  EXPECT_TRUE(button.Checked());
  EXPECT_EQ(log, "");
}

// Seven items in three columns need three rows, so the columns hold 0 to 2, 3 to 5 and 6 alone.
// Each row takes the item height plus one pixel, 21 in all.
TEST_F(ChoicesTest, GroupFillsColumnsFromTheTopAndSizesItselfByRows) {
  auto& group = AddGroup<TVUXRadioGroup>("a,b,c,d,e,f,g");
  group.SetColumns(3);
  const auto corner = [&](int index) { return group.Controls(index)->BoundsRect().TopLeft(); };
  EXPECT_TRUE(corner(2).x == corner(0).x && corner(2).y > corner(1).y);
  EXPECT_TRUE(corner(6).y == corner(0).y && corner(6).x > corner(3).x);

  group.SetItemHeight(20);
  group.SetAutoSize(true);
  EXPECT_EQ(group.Height(), group.DblBevelExt() + 3 * 21);
}

TEST_F(ChoicesTest, RadioGroupReportsOnlyTheUsersChanges) {
  auto& group = AddGroup<TVUXRadioGroup>("a,b,c");
  // An index past the end becomes the last one, and since code set it, nothing is logged.
  group.SetItemIndex(10);
  EXPECT_EQ(group.ItemIndex(), 2);

  test::Click(*group.Controls(0));
  // The press selects the item even though the mouse is released far below it.
  test::Drag(*group.Controls(1), {5, 5}, {5, 200});
  group.SetReadOnly(true);
  test::Click(*group.Controls(2));
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(log, "click 0 click 1 ");

  group.Items().Delete(2);
  // Deleting the item that was clicked last must not take the focus out of the group.
  EXPECT_TRUE(group.Focused());
  ReadComponentText("object G: TVUXRadioGroup  ItemIndex = 7  Items.Strings = ('x' 'y')  end", group);
  // The stored index 7 exceeds the two new items and ends at the last of them.
  EXPECT_EQ(group.ItemIndex(), 1);
}

TEST_F(ChoicesTest, CheckGroupKeepsItsChecksAsBits) {
  auto& group = AddGroup<TVUXCheckGroup>("a,b,c");
  // Item n has the bit 1 << n, so 3 checks the first two. The click adds 4 to make 7, and clearing
  // item 0 leaves 6.
  group.SetValue(3);
  test::Click(*group.Controls(2));
  EXPECT_EQ(group.Value(), 7);
  group.BeginUpdate();
  group.SetItemCheck(0, false);
  group.EndUpdate(true);
  EXPECT_EQ(group.Value(), 6);
  // An update that ends with a report names no single item and passes -1 as the index.
  EXPECT_EQ(log, "click 2 click -1 ");

  const std::string too_many(33, '\n');
  EXPECT_THROW(group.Items().SetText(too_many), Exception);
  group.SetIgnoreValue(true);
  group.Items().Add("one more");
  group.SetIgnoreValue(false);
  // Item 32 would be the thirty-third, the number of lines refused above, so it has no bit and the
  // value stays as it was.
  group.SetItemCheck(32, true);
  EXPECT_EQ(group.Value(), 6);
}

}  // namespace
}  // namespace vux
