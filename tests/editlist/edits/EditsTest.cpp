#include <tests/support/FormTest.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/edits/VUXEditAutoComplete.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Clipboard.h>

namespace vux {
namespace {

class CompletionTest : public test::TFormTest {
 protected:
  CompletionTest() {
    TStrings& entries = lists->AddItem().Items();
    for (const char* entry : {"apple", "Banana", "avocado", "Apricot", "apricot jam"}) entries.Add(entry);
    completion->SetStringList(lists);
    completion->SetStringListIndex(0);
    edit.SetAutoComplete(completion);
    edit.SetFocus();
  }

  std::vector<std::string> PopupEntries() const {
    std::vector<std::string> entries;
    if (TListBox* popup = completion->PopupList()) {
      for (int index = 0; index < popup->Items().Count(); ++index) entries.push_back(popup->Items()[index]);
    }
    return entries;
  }

  TVUXStringList* lists = Create<TVUXStringList>(form.Get());
  TVUXEditAutoComplete* completion = Create<TVUXEditAutoComplete>(form.Get());
  TVUXEdit& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
};

TEST_F(CompletionTest, InlineCompletionSelectsTheAddedPart) {
  completion->SetMode({TVUXAutoCompleteMode::amText});
  test::TypeText("avo");
  EXPECT_EQ(edit.Text(), "avocado");
  EXPECT_EQ(edit.SelStart(), 4);
  EXPECT_EQ(edit.SelLength(), 4);

  // Backspace takes the typed character before the completion along, and completing starts again.
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit.Text(), "avocado");
  EXPECT_EQ(edit.SelStart(), 3);

  // A selection with the caret at its end loses only itself.
  edit.SetText("abcdef");
  edit.SetCursorPos(5);
  edit.Select({3, 2});
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit.Text(), "abef");
}

TEST_F(CompletionTest, PopupListsEveryMatchSorted) {
  completion->SetMode({TVUXAutoCompleteMode::amPopup});
  test::TypeText("a");
  EXPECT_EQ(PopupEntries(), (std::vector<std::string>{"apple", "apricot jam", "avocado"}));
  test::TypeText("p");
  EXPECT_EQ(PopupEntries(), (std::vector<std::string>{"apple", "apricot jam"}));

  // Freeing the edit takes the popup down with it.
  edit.Free();
  EXPECT_EQ(completion->PopupList(), nullptr);
}

/// The windows that the desktop's task bar shows a button for, by the buttons that it shows.
int TaskBarButtons() {
  int count = 0;
  for (HWND button = FindWindowExA(FindWindowA("Shell_TrayWnd", nullptr), nullptr, "Button", nullptr);
       button != nullptr; button = FindWindowExA(GetParent(button), button, "Button", nullptr)) {
    count += IsWindowVisible(button) ? 1 : 0;
  }
  return count;
}

TEST_F(CompletionTest, ThePopupStaysOutOfTheTaskBar) {
  completion->SetMode({TVUXAutoCompleteMode::amPopup});
  test::Click(edit);
  const int buttons = TaskBarButtons();
  ASSERT_GT(buttons, 0);
  test::TypeText("a");
  ASSERT_NE(completion->PopupList(), nullptr);
  // The task bar learns of new windows in its own time.
  EXPECT_FALSE(test::PumpUntil([&] { return TaskBarButtons() != buttons; }, std::chrono::milliseconds(500)));
  EXPECT_EQ(GetAncestor(completion->PopupList()->Handle(), GA_ROOTOWNER), GetAncestor(edit.Handle(), GA_ROOTOWNER));
}

TEST_F(CompletionTest, FreeingTheCompletionWhilePoppedUp) {
  completion->SetMode({TVUXAutoCompleteMode::amPopup});
  test::TypeText("a");
  ASSERT_NE(completion->PopupList(), nullptr);
  completion->Free();
  EXPECT_EQ(edit.AutoComplete(), nullptr);
  test::TypeText("b");
  EXPECT_EQ(edit.Text(), "ab");
}

TEST_F(CompletionTest, AddingUnknownEntries) {
  completion->SetAddUnknownOn({TVUXAutoCompleteAddOn::aaControlReturn});
  int offers = 0;
  completion->OnAdd = [&](TObject*, TVUXBaseEdit* sender, std::string& text, bool&, TVUXAutoCompleteSource&) {
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(text, "cherry");
    ++offers;
  };
  test::TypeText("cherry");
  test::PressKey(VK_RETURN);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(lists->Items(0).Items().IndexOf("cherry"), 5);

  // Without a list, or with an index outside it, nothing is stored, but the offer is made.
  lists->Free();
  EXPECT_EQ(completion->StringList(), nullptr);
  edit.SetText("cherry");
  test::PressKey(VK_RETURN);
  EXPECT_EQ(offers, 2);
}

TEST_F(CompletionTest, TheListIndexSurvivesLoading) {
  // The list is named in the form, and found only after the index has been read.
  const auto fresh = CreateOwned<TVUXEditAutoComplete>();
  ReadComponentText("object Fresh: TVUXEditAutoComplete\n  StringListIndex = 1\nend\n", *fresh);
  EXPECT_EQ(fresh->StringListIndex(), 1);
}

using ButtonPanelTest = test::TFormTest;

TEST_F(ButtonPanelTest, ReportsTheCurrentIndexAndKeepsAWidth) {
  auto& panel = Add<TVUXButtonPanel>(Bounds(8, 8, 200, 30));
  for (int count = 0; count < 3; ++count) panel.AddButton();
  std::vector<int> clicked;
  panel.OnButtonClick = [&](TObject*, TObject*, int index) { clicked.push_back(index); };
  TVUXSpecialButton& last = panel.Buttons()[2];
  panel.InsertButton(0);
  TVUXSpeedButton* button = last.Button();
  ASSERT_NE(button, nullptr);
  test::Click(*button);
  EXPECT_EQ(clicked, std::vector<int>{3});

  panel.SetButtonWidth(0);
  EXPECT_EQ(panel.ButtonWidth(), 20);
}

TEST_F(ButtonPanelTest, SevenButtonsInThreeColumns) {
  auto& panel = Add<TVUXButtonPanel>(Bounds(8, 8, 200, 30));
  for (int count = 0; count < 7; ++count) panel.AddButton();
  const int frame = panel.Width() - 20;  // added one by one, they stack in one column
  panel.SetWidth(60 + frame);
  EXPECT_EQ(panel.Width(), 60 + frame);
  EXPECT_EQ(panel.Height(), 60 + frame);
  TVUXSpeedButton* sixth = panel.Buttons()[6].Button();
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(sixth->Left(), frame / 2);
  EXPECT_EQ(sixth->Top(), frame / 2 + 40);

  panel.SetWidth(5);  // narrower than one button: still one column
  EXPECT_EQ(panel.Width(), 20 + frame);
  panel.SetButtonWidth(30);
  EXPECT_EQ(panel.Width(), 30 + frame);
}

TEST_F(CompletionTest, StepsThroughThePopupAndEscapeRestores) {
  completion->SetMode({TVUXAutoCompleteMode::amPopup});
  test::TypeText("ap");
  ASSERT_EQ(PopupEntries().size(), 2u);
  test::PressKey(VK_DOWN);
  EXPECT_EQ(edit.Text(), "apple");
  EXPECT_EQ(edit.SelLength(), 5);
  test::PressKey(VK_ESCAPE);
  EXPECT_EQ(edit.Text(), "ap");
  EXPECT_EQ(completion->PopupList(), nullptr);

  // Enter without a chosen row only closes the popup.
  edit.SetText("");
  test::TypeText("ap");
  ASSERT_NE(completion->PopupList(), nullptr);
  test::PressKey(VK_RETURN);
  EXPECT_EQ(completion->PopupList(), nullptr);
  EXPECT_EQ(edit.Text(), "ap");
  EXPECT_EQ(edit.SelLength(), 0);

  completion->SetMode({});
  edit.SetCursorPos(3);
  test::TypeText("r");
  EXPECT_EQ(edit.Text(), "apr");
  EXPECT_EQ(completion->PopupList(), nullptr);
}

using EditTest = test::TFormTest;

/// Where the screen shows ink in an edit, and its caret, in client coordinates.
struct TShownLine {
  int first_ink = -1;
  int last_ink = -1;
  int caret = -1;
};

TShownLine ShownLine(TVUXEdit& edit) {
  test::Pump();
  HideCaret(edit.Handle());
  const TBitmap shot = test::CaptureScreen(edit.ClientRect().Moved(edit.ClientOrigin()));
  ShowCaret(edit.Handle());
  TShownLine shown;
  for (int x = 0; x < shot.Width(); ++x) {
    for (int y = 0; y < shot.Height(); ++y) {
      const COLORREF pixel = ColorToRGB(test::PixelAt(shot, x, y));
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) >= 384) continue;
      if (shown.first_ink < 0) shown.first_ink = x;
      shown.last_ink = x;
      break;
    }
  }
  POINT caret{};
  GetCaretPos(&caret);
  shown.caret = caret.x;
  return shown;
}

// The system measures such a row as wide as the range allows, and an edit narrower than its frame has less than no
// room for it.
TEST_F(EditTest, PlacesARowThatTheSystemMeasuresToTheEndOfTheRange) {
  for (const TAlignment alignment : {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter}) {
    auto& edit = Add<TVUXEdit>(Bounds(8, 8, 0, 24));
    edit.SetAlignment(alignment);
    edit.Font().SetName("No such font");
    edit.Font().SetHeight(INT32_MAX);
    edit.Font3D().SetTracing(INT32_MAX);
    edit.SetText("clRed");
    edit.SetFocus();
    test::PressKey(VK_END);
    test::PressKey(VK_LEFT);
    test::PaintToBitmap(edit);
  }
}

TEST_F(EditTest, ShowsThePartOfTheTextAtTheCaretAfterAReplacement) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  const std::string long_line = "The quick brown fox jumps over the lazy dog, and then over the fence again";
  const auto paste_over_all = [&](std::string_view text) {
    Clipboard().SetAsText(text);
    test::PressKey('A', {TShiftKey::ssCtrl});
    test::PressKey('V', {TShiftKey::ssCtrl});
  };
  test::Click(edit);
  test::TypeText(long_line + long_line);

  // A shorter text that fits shows whole, with the caret after it.
  paste_over_all("short words");
  TShownLine shown = ShownLine(edit);
  EXPECT_LE(shown.first_ink, 3);
  EXPECT_GT(shown.last_ink, 30);
  EXPECT_NEAR(shown.caret, shown.last_ink, 2);

  // A long text that is shorter than the old one shows its end at the caret, before End and after.
  test::TypeText(long_line + long_line);
  paste_over_all(long_line);
  for (const WORD key : {WORD(0), WORD(VK_END)}) {
    if (key != 0) test::PressKey(key);
    shown = ShownLine(edit);
    EXPECT_LT(shown.first_ink, 5) << key;
    EXPECT_GT(shown.caret, edit.ClientWidth() - 12) << key;
    EXPECT_NEAR(shown.caret, shown.last_ink, 2) << key;
  }

  // A letter typed over a long selection shows whole at the start.
  test::PressKey(VK_HOME);
  test::PressKey(VK_END, {TShiftKey::ssShift});
  test::TypeText("W");
  shown = ShownLine(edit);
  EXPECT_LE(shown.first_ink, 3);
  EXPECT_GE(shown.last_ink - shown.first_ink + 2, TScreenCanvas(edit.Font()).TextWidth("W"));
}

TEST_F(EditTest, PastesOneLine) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  test::Click(edit);
  for (const char* copied : {"first line\r\nsecond line", "first line\n", "first line"}) {
    Clipboard().SetAsText(copied);
    test::PressKey('A', {TShiftKey::ssCtrl});
    test::PressKey('V', {TShiftKey::ssCtrl});
    EXPECT_EQ(edit.Text(), "first line") << copied;
  }
  Clipboard().SetAsText("\r\nnothing before the break");
  test::PressKey(VK_INSERT, {TShiftKey::ssShift});
  EXPECT_EQ(edit.Text(), "first line");
}

TEST_F(EditTest, TheCaretStandsBeforeTheLetter) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  test::Click(edit);
  test::TypeText("HIH");
  const int end = ShownLine(edit).caret;
  test::PressKey(VK_HOME);
  const TShownLine shown = ShownLine(edit);
  EXPECT_LT(shown.caret, shown.first_ink);
  EXPECT_GT(end, shown.last_ink);
}

TEST_F(EditTest, APasswordStaysOffTheClipboard) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetPasswordChar('*');
  edit.SetText("secret");
  Clipboard().SetAsText("kept");
  edit.SelectAll();
  edit.CopyToClipboard();
  edit.CutToClipboard();
  EXPECT_EQ(Clipboard().AsText(), "kept");
  EXPECT_EQ(edit.Text(), "secret");
}

TEST_F(EditTest, InnerButtonsTakeRoomFromTheText) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText(std::string(60, 'W'));
  const int wide = test::CountPixels(test::PaintToBitmap(edit), clBlack);
  edit.CustomButtons().Add();
  edit.CustomButtons().Add();
  test::Pump();
  EXPECT_LT(test::CountPixels(test::PaintToBitmap(edit), clBlack), wide);
}

}  // namespace
}  // namespace vux
