/*
 * Drives a list box on a form by keys, focus changes and messages, and checks its items, its
 * painting, its scroll range and the editor it opens over an item. The editor is a component of
 * the box and closes on Enter, on Escape, when the focus leaves it or when the box gets another
 * width. Results of editing are read from the items written out as one string and from a log that
 * the fixture's handlers fill.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/platform/stock/Edit.h>

namespace vux {
namespace {

using enum TVUXListBoxEditOption;
using enum TVUXListBoxLargeTextOptions;

class ListBoxTest : public test::TFormTest {
 protected:
  // The focus is set last so that the keys a test presses next reach the box. Both handlers write
  // to one log, so "change 1 hide " also proves that the text was taken over before the editor
  // went.
  TVUXCustomListBox& AddList(std::initializer_list<const char*> items, TVUXListBoxEditOptions options = {}) {
    auto& box = Add<TVUXCustomListBox>(Bounds(8, 8, 150, 120));
    for (const char* item : items) box.Items().Add(item);
    box.SetEditOptions(options);
    box.OnEditHide = [this](TObject*) { log += "hide "; };
    box.OnEditChange = [this](TObject*, int index) { log += "change " + std::to_string(index) + ' '; };
    box.SetFocus();
    return box;
  }

  static std::string Lines(const TVUXCustomListBox& box) {
    std::string text;
    for (int index = 0; index < box.Count(); ++index) text += '[' + box.Items()[index] + ']';
    return text;
  }

  // Looks through the components and not at Editor(), so an editor that the box has let go of but
  // not yet freed still counts.
  int EditorsOf(const TVUXCustomListBox& box) const {
    int count = 0;
    for (int index = 0; index < box.ComponentCount(); ++index)
      count += dynamic_cast<TVUXCustomListBoxEdit*>(box.Components(index)) != nullptr;
    return count;
  }

  std::string log;
};

// Disabled wins over hot and hot over focused: the first row is hot and focused as well and still
// gives 4.
TEST(ListBoxBorder, TakesOneThemeStateInTheOrderOfPrecedence) {
  const struct {
    bool enabled, hot, focused;
    int state;
  } rows[] = {
      {false, true, true, 4},
      {true, true, true, 2},
      {true, false, true, 5},
      {true, false, false, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "enabled " << row.enabled << ", hot " << row.hot << ", focused " << row.focused);
    EXPECT_EQ(VUXListBoxBorderState(row.enabled, row.hot, row.focused), row.state);
  }
}

TEST_F(ListBoxTest, PaintsTheSelectionOnlyWhereItShows) {
  auto& other = Add<TEdit>(Bounds(200, 8, 80, 21));
  auto& box = AddList({"a", "b"});
  int drawn = 0;
  box.SetSelectedColor(clRed);
  box.SetDisabledColor(clLime);
  box.SetItemIndex(0);
  const auto shows = [&](TColor color) { return test::CountPixels(test::CaptureScreen(box), color) > 0; };
  EXPECT_TRUE(shows(clRed));
  // Hiding works while the focus is elsewhere: the item loses its red when the other edit takes
  // the focus and has it again when the box gets the focus back.
  box.SetHideSelection(true);
  other.SetFocus();
  EXPECT_FALSE(shows(clRed));
  box.SetFocus();
  EXPECT_TRUE(shows(clRed));
  box.SetEnabled(false);
  EXPECT_FALSE(shows(clRed));
  EXPECT_TRUE(shows(clLime));

  // An empty list has no item to draw, only the focus frame.
  box.SetEnabled(true);
  box.OnDrawItem = [&](TWinControl*, int, const TRect&, TOwnerDrawState) { ++drawn; };
  box.Items().Clear();
  box.SetFocus();
  EXPECT_FALSE(shows(clRed));
  EXPECT_EQ(drawn, 0);
}

TEST_F(ListBoxTest, ShowsTheBackgroundOfItsParentThroughItsItems) {
  constexpr TColor kWallpaper = clTeal;
  TBitmap picture(300, 300, TPixelFormat::pf24bit);
  picture.Canvas().FillRect(picture.Rect(), kWallpaper);
  auto& pictures = Add<TVUXBitmapList>();
  pictures.AddItem().SetBitmap(picture);
  auto& panel = Add<TVUXBackPanel>(Bounds(180, 8, 200, 200));
  panel.SetImageList(&pictures);
  auto& box = Add<TVUXCustomListBox>(Bounds(10, 10, 150, 150), &panel);
  box.SetTransparent(true);
  // x = 30 lies to the right of the one-letter texts, so the pixel shows the background and no
  // ink.
  const auto see_through = [&](int y) {
    return test::PixelAt(test::CaptureScreen(TRect(box.ClientToScreen({30, y}), TSize(1, 1))), 0, 0) == kWallpaper;
  };
  EXPECT_TRUE(see_through(5));
  box.SetFocus();
  EXPECT_TRUE(see_through(5));
  box.Items().Add("a");
  box.Items().Add("b");
  EXPECT_TRUE(see_through(box.ItemRect(1).top + 1));
  EXPECT_TRUE(see_through(box.ItemRect(1).bottom + 10));
  box.SetItemIndex(1);
  EXPECT_FALSE(see_through(box.ItemRect(1).top + 1));
  // An empty list that has the focus, once it has had items.
  box.Items().Clear();
  EXPECT_TRUE(see_through(5));
}

TEST_F(ListBoxTest, InsertsAndDropsANewItem) {
  auto& box = AddList({"a", "b"}, {lboAllowInsert});
  box.SetItemIndex(0);
  // Ctrl+Insert puts the new item behind the current one, here at 1. Plain Insert, used further
  // down, puts it in front, or at the end when there is no current item.
  test::PressKey(VK_INSERT, {TShiftKey::ssCtrl});
  ASSERT_NE(box.Editor(), nullptr);
  EXPECT_EQ(Lines(box), "[a][][b]");
  test::TypeText("x");
  test::PressKey(VK_RETURN);
  EXPECT_EQ(Lines(box), "[a][x][b]");
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(log, "change 1 hide ");

  // A new last item that is dropped leaves the last of the others selected.
  box.SetItemIndex(-1);
  ASSERT_EQ(box.ItemIndex(), -1);
  test::PressKey(VK_INSERT);
  EXPECT_EQ(Lines(box), "[a][x][b][]");
  test::PressKey(VK_ESCAPE);
  EXPECT_EQ(Lines(box), "[a][x][b]");
  EXPECT_EQ(box.ItemIndex(), 2);

  // Leaving the editor keeps the empty item, inserted before the current one, and drops the text.
  test::PressKey(VK_INSERT);
  test::TypeText("y");
  box.SetFocus();
  EXPECT_EQ(box.Editor(), nullptr);
  EXPECT_EQ(Lines(box), "[a][x][][b]");
}

TEST_F(ListBoxTest, EditsAnItemInItsPlace) {
  auto& box = AddList({"one", "two"}, {lboAllowEdit, lboSelectText});
  box.SetItemIndex(1);
  test::PressKey(VK_F2);
  ASSERT_NE(box.Editor(), nullptr);
  EXPECT_EQ(box.Editor()->Text(), "two");
  EXPECT_EQ(box.Editor()->SelLength(), 3);
  test::TypeText("2");
  // Tab neither closes the editor nor adds a character, so Enter still takes over "2" alone.
  test::PressKey(VK_TAB);
  test::PressKey(VK_RETURN);
  EXPECT_EQ(Lines(box), "[one][2]");
  EXPECT_EQ(log, "change 1 hide ");

  box.SetItemIndex(0);
  test::PressKey(VK_F2);
  test::TypeText("zzz");
  test::PressKey(VK_ESCAPE);
  EXPECT_EQ(Lines(box), "[one][2]");
  EXPECT_EQ(box.ItemIndex(), 0);
}

TEST_F(ListBoxTest, KeepsTheObjectOfAnItemThatMovesInASortedList) {
  auto& box = AddList({}, {lboAllowEdit, lboSelectText});
  box.SetSorted(true);
  box.Items().AddObject("a", 11);
  box.Items().AddObject("b", 22);
  box.SetItemIndex(0);
  test::PressKey(VK_F2);
  test::TypeText("c");
  test::PressKey(VK_RETURN);
  // Changing "a" to "c" moves the item behind "b". Its object 11 and the current index have to
  // move with it, from 0 to 1.
  EXPECT_EQ(Lines(box), "[b][c]");
  EXPECT_EQ(box.Items().Objects(1), 11);
  EXPECT_EQ(box.ItemIndex(), 1);

  // Without a current item, the text is only added.
  box.SetItemIndex(-1);
  test::PressKey(VK_F2);
  test::TypeText("a");
  test::PressKey(VK_RETURN);
  EXPECT_EQ(Lines(box), "[a][b][c]");
  EXPECT_EQ(box.Items().Objects(1), 22);
}

TEST_F(ListBoxTest, MayRefuseToOpenTheEditor) {
  auto& box = AddList({"a"}, {lboAllowInsert});
  bool had_editor = false;
  box.OnEditShow = [&](TObject*, int, bool& cancel) {
    // The editor already exists when the event asks, so the handler can look at it; a refusal has
    // to take back both the editor and the item inserted for it.
    had_editor = box.Editor() != nullptr;
    cancel = true;
  };
  test::PressKey(VK_INSERT);
  EXPECT_TRUE(had_editor);
  EXPECT_EQ(box.Editor(), nullptr);
  EXPECT_EQ(EditorsOf(box), 0);
  EXPECT_EQ(Lines(box), "[a]");
}

TEST_F(ListBoxTest, FreesTheEditorOnlyAfterItsHandlerHasReturned) {
  auto& box = AddList({"a"}, {lboAllowEdit});
  box.SetItemIndex(0);
  bool was_detached = false;
  // Enter arrives at the editor itself, so freeing it at once would pull it from under its own key
  // handling. The box lets go of it first, Editor() being null here, and it is gone once messages
  // have been pumped, which empties the weak reference.
  box.OnEditHide = [&](TObject*) { was_detached = box.Editor() == nullptr && EditorsOf(box) <= 1; };
  test::PressKey(VK_F2);
  TWeakRef<TVUXCustomListBoxEdit> editor = box.Editor();
  test::PressKey(VK_RETURN);
  EXPECT_TRUE(was_detached);
  EXPECT_TRUE(!editor || editor->Parent() == nullptr);
  test::Pump();
  EXPECT_FALSE(editor);
  EXPECT_EQ(EditorsOf(box), 0);
}

TEST_F(ListBoxTest, KeepsTheEditorOpenWhenTheNewItemBringsAScrollBar) {
  auto& box = AddList({}, {lboAllowInsert});
  // Fills the box until the last row no longer fits and then takes that row away, so the next item
  // is the one that brings the scroll bar. The narrower client area must not close the editor,
  // though a new width of the box does.
  do {
    box.Items().Add("item");
  } while (box.ItemRect(box.Count() - 1).bottom <= box.ClientHeight());
  box.Items().Delete(box.Count() - 1);
  const int width = box.ClientWidth();
  test::PressKey(VK_INSERT);
  EXPECT_LT(box.ClientWidth(), width);
  ASSERT_NE(box.Editor(), nullptr);
  EXPECT_TRUE(box.Editor()->Focused());
  box.SetWidth(box.Width() + 10);
  EXPECT_EQ(box.Editor(), nullptr);
}

TEST_F(ListBoxTest, DeletesTheSelectedItems) {
  auto& box = AddList({"a", "b", "c"}, {lboAllowDelete});
  box.SetItemIndex(2);
  test::PressKey(VK_DELETE);
  EXPECT_EQ(Lines(box), "[a][b]");
  EXPECT_EQ(box.ItemIndex(), 1);

  box.SetMultiSelect(true);
  box.Items().Add("c");
  box.ClearSelection();
  box.SetSelected(0, true);
  box.SetSelected(2, true);
  // Once "a" is gone, "c" moves from 2 to 1, so an index collected before the first deletion no
  // longer holds for the items behind it.
  test::PressKey(VK_DELETE);
  EXPECT_EQ(Lines(box), "[b]");
}

TEST_F(ListBoxTest, WidensItsScrollRangeForTheWidestItem) {
  auto& box = AddList({"short"});
  box.SetLargeTextOptions(lbltHorzScrollBar);
  const auto extent = [&] { return static_cast<int>(box.Perform(LB_GETHORIZONTALEXTENT)); };
  const int narrow = extent();
  box.Items().Add(std::string(60, 'W'));
  box.Items().Add(std::string(40, 'W'));
  const int widest = extent();
  EXPECT_GT(widest, box.Width());
  box.Items().Delete(0);
  EXPECT_EQ(extent(), widest);
  box.Items().Delete(0);
  EXPECT_LT(extent(), widest);
  EXPECT_GT(extent(), narrow);
}

TEST_F(ListBoxTest, KeepsItsScrollRangeWhileAnotherItemIsAsWide) {
  const std::string wide(60, 'W');
  const std::string narrower(40, 'W');
  auto& box = AddList({wide.c_str(), narrower.c_str(), wide.c_str()});
  box.SetLargeTextOptions(lbltHorzScrollBar);
  const auto extent = [&] { return static_cast<int>(box.Perform(LB_GETHORIZONTALEXTENT)); };
  const int widest = extent();
  box.Items().Delete(0);
  // The other item of 60 letters still needs the full range, so removing one of the widest must
  // not shrink it.
  EXPECT_EQ(extent(), widest);
  box.Items().Delete(1);
  const int second = extent();
  EXPECT_LT(second, widest);

  // After a change of font the items are measured anew.
  box.Font().SetSize(box.Font().Size() * 2);
  const int larger = extent();
  EXPECT_GT(larger, second);
  // One item of 40 letters is left. A single letter comes and goes without touching the range,
  // which then falls when the list becomes empty.
  box.Items().Add("W");
  box.Items().Delete(1);
  EXPECT_EQ(extent(), larger);
  box.Items().Delete(0);
  EXPECT_LT(extent(), larger);
}

TEST_F(ListBoxTest, ShowsTheScrollBarByTheHeightThatARowIsGiven) {
  auto& box = AddList({"tall", "short"});
  box.SetAutoHeight(true);
  box.SetMultiLine(true);
  box.OnMeasureItem = [](TWinControl*, int index, int& height) { height = index == 0 ? 1000 : 20; };
  // The system caps a row at 255, though the handler asks for 1000. 255 + 20 = 275 fits into 300,
  // so no scroll bar shows; counting with 1000 would give 1020 and bring one.
  box.SetHeight(300);  // room for the tallest row that the system gives and the other
  EXPECT_EQ(box.Perform(LB_GETITEMHEIGHT, 0, 0), 255);
  EXPECT_EQ(GetWindowLongA(box.WindowHandle(), GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(ListBoxTest, SwitchesOffWhatDoesNotGoTogether) {
  auto& box = AddList({});
  box.SetLargeTextOptions(lbltEndEllipsis);
  // Ellipsis and several lines exclude each other, and the later setting wins in either order.
  // Hiding the selection gives way to multiple selection even when it is asked for afterwards.
  box.SetMultiLine(true);
  EXPECT_EQ(box.LargeTextOptions(), lbltNone);
  box.SetLargeTextOptions(lbltPathEllipsis);
  EXPECT_FALSE(box.MultiLine());

  box.SetMultiSelect(true);
  box.SetHideSelection(true);
  EXPECT_FALSE(box.HideSelection());
}

}  // namespace
}  // namespace vux
