/*
 * Tests the combo box and its block of recent choices: chosen items are copied to the top while
 * the ordinary items stay below. Lines() writes the whole list as text, with a star after each
 * recent row, and Choose() plays the user's choice. Other tests cover the completion of typed
 * text, the jump of the focus, loading from text and the settings that a new window must be given
 * again.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>

namespace vux {
namespace {

using enum TComboBoxStyle;

class ComboBoxTest : public test::TFormTest {
 protected:
  TVUXComboBox& AddCombo(std::initializer_list<const char*> items) {
    auto& box = Add<TVUXComboBox>(Bounds(8, 8, 150, 21));
    for (const char* item : items) box.Items().Add(item);
    return box;
  }

  /// What the user's choice of an item in the open list does.
  static void Choose(TVUXComboBox& box, int index) {
    box.SetItemIndex(index);
    // Setting the index from code brings no notification from the system, so it is sent here by
    // hand, with CBN_SELCHANGE in the high word.
    box.Perform(CN_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE));
  }

  static std::string Lines(const TVUXComboBox& box) {
    std::string text;
    for (int index = 0; index < box.Count(); ++index) text += box.Items()[index] + (box.isMRUItem(index) ? "* " : " ");
    return text;
  }
};

TEST_F(ComboBoxTest, KeepsTheLatestChoicesOnTop) {
  auto& box = AddCombo({"a", "b", "c", "d", "e", "f"});
  box.SetMRUList(true);
  EXPECT_EQ(box.Style(), csOwnerDrawFixed);
  // The block holds five rows here: choosing f pushes out a, the oldest.
  for (const char* item : {"a", "b", "c", "d", "e", "f"}) Choose(box, box.Items().IndexOf(item));
  // Each choice is found among the ordinary items, below the recent block.
  EXPECT_EQ(Lines(box), "f* e* d* c* b* a b c d e f ");
  // Row 2 is the recent d; choosing it there neither moves it up nor adds a copy.
  Choose(box, 2);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(Lines(box), "f* e* d* c* b* a b c d e f ");

  box.SetMRUMax(2);
  EXPECT_EQ(Lines(box), "f* e* a b c d e f ");
  box.SetMRUMax(0);
  Choose(box, 3);
  EXPECT_EQ(Lines(box), "a b c d e f ");
}

/// The lowest row of ink in the rectangle, counted from its top; -1 if there is none.
int LowestInk(const TBitmap& picture, const TRect& rect) {
  for (int y = rect.bottom - 1; y >= rect.top; --y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (static_cast<COLORREF>(test::PixelAt(picture, x, y)) != ColorToRGB(clWindow)) return y - rect.top;
    }
  }
  return -1;
}

TEST_F(ComboBoxTest, TheSeparatorUnderTheRecentItemsCrossesNoText) {
  for (const bool is_set_late : {false, true}) {
    SCOPED_TRACE(is_set_late ? "MRUList set on a fixed style" : "MRUList sets the style");
    // These letters reach below the baseline, the part of a text that a line at the bottom of a
    // row would touch first.
    auto& box = AddCombo({"gjy", "gjy", "gjy"});
    if (is_set_late) box.SetStyle(csOwnerDrawFixed);
    box.HandleNeeded();
    box.SetMRUList(true);
    Choose(box, 1);
    box.SetDroppedDown(true);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    box.Perform(CB_GETCOMBOBOXINFO, 0, ToLParam(&parts));
    TRect list;
    GetWindowRect(parts.hwndList, &list);
    const TBitmap picture = test::CaptureScreen(list);
    // A row below the recent block has the same height and text, and neither the selection nor the focus.
    TRect row;
    SendMessageA(parts.hwndList, LB_GETITEMRECT, 2, ToLParam(&row));
    // A null target turns the rectangle into screen coordinates; the next step makes them relative
    // to the captured list.
    MapWindowPoints(parts.hwndList, nullptr, reinterpret_cast<POINT*>(&row), 2);
    row = row.Moved(-list.left, -list.top);
    const int upper_line = row.Height() - 3;
    // Without this check an empty row, with -1, would pass the next one. For a row 20 high,
    // upper_line is 17 and the lowest ink may be at 15.
    EXPECT_GE(LowestInk(picture, row), 0);
    EXPECT_LT(LowestInk(picture, row), upper_line - 1) << "the text would touch the separator of a recent row";
    box.SetDroppedDown(false);
    box.Free();
  }
}

TEST_F(ComboBoxTest, SwitchingTheRecentBlockRemeasuresTheRowsAndKeepsTheChoice) {
  for (const TComboBoxStyle style : {csOwnerDrawFixed, csOwnerDrawVariable}) {
    SCOPED_TRACE(EnumName(style));
    auto& box = AddCombo({"a", "b", "c"});
    box.SetMRUList(true);
    box.SetStyle(style);
    box.SetItemIndex(2);
    // Counted only after the set-up, so that switching the block alone must raise nothing.
    int events = 0;
    box.OnChange = [&](TObject*) { ++events; };
    box.OnClick = [&](TObject*) { ++events; };
    box.OnSelect = [&](TObject*) { ++events; };
    const auto row_height = [&] {
      box.HandleNeeded();
      return static_cast<int>(box.Perform(CB_GETITEMHEIGHT, 1));
    };
    EXPECT_EQ(row_height(), box.ItemHeight() + 4);

    for (const bool is_on : {false, true}) {
      box.SetMRUList(is_on);
      // Switching the block on forces the fixed style even on a variable box; switching it off
      // leaves the style alone. With the block, each row is 4 higher.
      EXPECT_EQ(box.Style(), is_on ? csOwnerDrawFixed : style);
      EXPECT_EQ(row_height(), box.ItemHeight() + (is_on ? 4 : 0));
      EXPECT_EQ(Lines(box), "a b c ");
      EXPECT_EQ(box.ItemIndex(), 2);
      EXPECT_EQ(box.Text(), "c");
    }
    EXPECT_EQ(events, 0);
    box.Free();
  }
}

TEST_F(ComboBoxTest, ForgetsTheRecentBlockWithTheItems) {
  auto& box = AddCombo({"b", "a"});
  box.SetMRUList(true);
  Choose(box, 1);
  box.SetSorted(true);
  box.RecreateWnd();
  box.HandleNeeded();
  // The recent a stays on top while the ordinary b and a are sorted, and the block outlives the
  // new window.
  EXPECT_EQ(Lines(box), "a* a b ");

  // Clearing must also reset the size of the block, or the new x would count as recent.
  box.Items().Clear();
  box.Items().Add("x");
  box.Items().Add("y");
  Choose(box, 1);
  EXPECT_EQ(Lines(box), "y* x y ");
  box.SetMRUList(false);
  EXPECT_EQ(Lines(box), "x y ");
}

TEST_F(ComboBoxTest, CompletesTheTypedTextAfterTheInterval) {
  test::TManualTimers timers;
  auto& box = AddCombo({"banana", "abacus", "abbey"});
  box.SetSearch(true);
  EXPECT_TRUE(box.Sorted());
  box.SetInterval(1234);  // the pool serves only multiples of its tick
  box.SetFocus();
  test::TypeText("ab");
  // 1200 is short of the interval of 1234, and 1300 is past it. In sorted order abacus comes
  // before abbey; the added "acus" is selected, so that typing on replaces it.
  timers.Advance(1200);
  EXPECT_EQ(box.Text(), "ab");
  timers.Advance(100);
  EXPECT_EQ(box.Text(), "abacus");
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 4);

  test::PressKey(VK_END);
  test::PressKey(VK_BACK);
  // After Backspace the wait is longer: nothing yet at 1300, completed by 2300.
  timers.Advance(1300);
  EXPECT_EQ(box.Text(), "abacu");
  timers.Advance(1000);
  EXPECT_EQ(box.Text(), "abacus");

  for (const int interval : {0, -5, 70000}) {
    SCOPED_TRACE(testing::Message() << "interval " << interval);
    box.SetInterval(interval);
    EXPECT_NO_THROW(test::PressKey('x'));
  }
}

TEST_F(ComboBoxTest, ReadsSearchWithoutSortingAListThatWasStoredUnsorted) {
  RegisterClasses<TForm, TVUXComboBox>();
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted ? "sorted" : "not sorted");
    const TOwned<TForm> owner = CreateOwned<TForm>();
    auto& box = *Create<TVUXComboBox>(owner.Get());
    box.SetName("Box");
    box.SetSearch(true);
    // Must follow SetSearch, which turns sorting on; the loaded box has to keep false in spite of
    // its Search.
    box.SetSorted(sorted);
    for (const char* item : {"b", "c", "a"}) box.Items().Add(item);
    const TOwned<TForm> again = CreateOwned<TForm>();
    ReadComponentText(ComponentToText(*owner), *again);
    const auto& read = again->Get<TVUXComboBox>("Box");
    EXPECT_TRUE(read.Search());
    EXPECT_EQ(read.Sorted(), sorted);
    EXPECT_EQ(read.Items().Text(), sorted ? "a\r\nb\r\nc\r\n" : "b\r\nc\r\na\r\n");
  }
}

TEST_F(ComboBoxTest, JumpsOnlyToAControlThatCanTakeTheFocus) {
  auto& edit = Add<TEdit>(Bounds(200, 8, 80, 21));
  auto& box = AddCombo({"a", "b", "c"});
  box.SetStyle(csDropDownList);
  box.SetFocusControl(&edit);
  box.SetFocus();
  test::PressKey(VK_DOWN);  // a navigation key keeps the focus
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_TRUE(box.Focused());
  test::PressKey(VK_RETURN);
  EXPECT_TRUE(edit.Focused());

  // With the target hidden, neither a choice nor Enter moves the focus.
  edit.SetVisible(false);
  box.SetFocus();
  EXPECT_NO_THROW(Choose(box, 2));
  EXPECT_NO_THROW(test::PressKey(VK_RETURN));
  EXPECT_TRUE(box.Focused());
}

TEST_F(ComboBoxTest, ForgetsAFocusControlOfAnotherOwner) {
  auto& box = AddCombo({});
  TOwned<TEdit> edit = CreateOwned<TEdit>();
  box.SetFocusControl(edit.Get());
  // The edit has no owner in common with the box, which must still drop its pointer when the edit
  // is destroyed.
  edit.Reset();
  EXPECT_EQ(box.FocusControl(), nullptr);
  EXPECT_NO_THROW(test::PressKey(VK_RETURN));
}

TEST_F(ComboBoxTest, GivesEveryNewWindowTheDropDownWidth) {
  auto& box = AddCombo({"a"});
  box.SetDropDownWidth(300);
  EXPECT_EQ(box.Perform(CB_GETDROPPEDWIDTH), 300);
  box.SetStyle(csDropDownList);
  // The new style needs a new window, which starts without the width set before.
  box.HandleNeeded();
  EXPECT_EQ(box.Perform(CB_GETDROPPEDWIDTH), 300);
}

TEST_F(ComboBoxTest, RaisesOnSelectAndOnEditClick) {
  auto& box = AddCombo({"a", "b"});
  std::string log;
  box.OnSelect = [&](TObject*) { log += "select "; };
  box.OnEditClick = [&](TObject*) { log += "edit-click "; };
  Choose(box, 1);
  test::Click(box, TPoint(10, 10));
  EXPECT_EQ(log, "select edit-click ");
}

}  // namespace
}  // namespace vux
