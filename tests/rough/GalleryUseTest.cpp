// Gallery pages used as a person uses them, following what their words say.

#include <examples/gallery/GalleryForm.h>
#include <gtest/gtest.h>
#include <tests/support/Input.h>
#include <tests/support/Look.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXCustomFileEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/edits/VUXEditAutoComplete.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>

#include <commdlg.h>

#include <algorithm>
#include <thread>

namespace vux::gallery {
namespace {

using namespace test;

// Each test gets its own gallery, created for the fixture and freed with it, so no page state
// passes from one test to the next. The mouse is moved away before and after, so that a pointer
// left over a control does not affect what follows.
class GalleryUse : public testing::Test {
 protected:
  GalleryUse() {
    MoveMouseAway();
    gallery->Show();
    SetForegroundWindow(gallery->Handle());
  }

  // The gallery goes first, so the switch back to the classic look and the last pump run without
  // it.
  ~GalleryUse() override {
    gallery.Reset();
    SetLook(TLook::kClassic);
    MoveMouseAway();
    Pump();
  }

  // The title must be exactly that of a page, because the place where it is found in Pages() is
  // the index that ShowPage takes. The pump lets the page finish its pending messages before a
  // test clicks on it.
  TPage& Open(std::string_view title) {
    const auto found = std::ranges::find(Pages(), title, &TPageInfo::title);
    gallery->ShowPage(static_cast<int>(found - Pages().begin()));
    Pump();
    return *gallery->Page();
  }

  TOwned<TGalleryForm> gallery{Application().CreateForm<TGalleryForm>()};
};

/// Opens the menu of the right button at `point` and chooses the item of that accelerator, as a person does.
void ChooseFromContextMenu(TControl& control, TPoint point, char accelerator) {
  // An open menu runs its own message loop inside the click, so the key has to come from a second
  // thread, started before the click. It polls every 10 ms for a visible window of class #32768,
  // the system's class for menus.
  const std::jthread chooser([accelerator](const std::stop_token& stop) {
    while (!stop.stop_requested() && !IsWindowVisible(FindWindowA("#32768", nullptr))) Sleep(10);
    // If no menu appears, the jthread's destructor requests the stop at the end of the function,
    // and no stray key is sent to whatever has the focus.
    if (stop.stop_requested()) return;
    // The character serves as a virtual key code, which for a letter is its capital: 'U' is the U
    // key, while 'u' (0x75) would be F6.
    keybd_event(accelerator, 0, 0, 0);
    keybd_event(accelerator, 0, KEYEVENTF_KEYUP, 0);
  });
  Click(control, point, TMouseButton::mbRight);
  Pump();
}

TEST_F(GalleryUse, TheMemoOfTheEditsPageDoesWhatItSays) {
  auto& memo = Open("Edits").Get<TVUXMemo>("Memo");
  const std::string words = memo.Text();
  // The edits have no keys for undo and redo; their menu has Undo.
  EXPECT_EQ(words.find("Ctrl+Z"), std::string::npos);
  EXPECT_EQ(words.find("Ctrl+Y"), std::string::npos);
  EXPECT_NE(words.find("Undo twice puts it back"), std::string::npos);

  // A word of the first row, dragged down to another row, and Undo twice from the menu.
  const TScreenCanvas canvas(memo.Font());
  const int row_height = canvas.TextHeight("Qp");
  // Two pixels past the width of "A me" and just below the middle of the first row, so the double
  // click lands inside a word and not on its edge.
  const TPoint word(canvas.TextWidth("A me") + 2, row_height / 2 + 1);
  DoubleClick(memo, word);
  // Without a selection the drag would have no text to move.
  ASSERT_GT(memo.SelLength(), 0);
  // The drop point is half a row below six full rows: with rows of 16 pixels, y is 6 * 16 + 8 =
  // 104.
  Drag(memo, word, {60, row_height * 6 + row_height / 2});
  // Had the drag changed nothing, the comparison after the two Undos would hold without proving
  // anything.
  ASSERT_NE(memo.Text(), words);
  ChooseFromContextMenu(memo, {100, 100}, 'U');
  ChooseFromContextMenu(memo, {100, 100}, 'U');
  EXPECT_EQ(memo.Text(), words);
}

TEST_F(GalleryUse, TheFruitEditListsEveryFruitThatBeginsSo) {
  auto& edit = Open("Edits").Get<TVUXEdit>("Completion");
  Click(edit);
  TypeText("B");
  // An assertion rather than an expectation, since the next line dereferences the list.
  ASSERT_NE(edit.AutoComplete()->PopupList(), nullptr);
  const TStrings& listed = edit.AutoComplete()->PopupList()->Items();
  EXPECT_EQ(listed.Count(), 3);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  // The whole word replaces the typed "B", so the choice came from the list.
  EXPECT_EQ(edit.Text(), "Blackberry");
}

/// Clicks the inner button at the right end of an edit.
void ClickBrowseButton(TControl& edit) { Click(edit, TPoint(edit.Width() - 9, edit.Height() / 2)); }

TEST_F(GalleryUse, TheBrowseEditsTellAChoiceFromACancel) {
  TPage& page = Open("Edits");
  const auto& status = page.Get<TLabel>("Status");
  auto& folder = page.Get<TVUXBrowseEdit>("Folder");
  const std::string path = folder.Path();
  {
    // The answer must be in place before the click, which opens a modal dialog and does not return
    // until that closes. The inner block ends the answer before the next dialog needs its own.
    const TModalAnswer cancel(IDCANCEL);
    ClickBrowseButton(folder);
  }
  EXPECT_EQ(status.Caption(), "Folder: kept " + path);

  // The file dialogs start in the folder of the edit's file, and the open dialog shows every file.
  for (const char* name : {"OpenFile", "SaveFile"}) {
    SCOPED_TRACE(name);
    auto& file = page.Get<TVUXCustomFileEdit>(name);
    std::string dialog_folder(MAX_PATH, '\0');
    {
      const TModalAnswer cancel([&](HWND dialog) {
        // The message is sent before the resize takes place, so it writes into the full MAX_PATH
        // buffer. Its result counts the terminating null, which stays in the string until c_str()
        // drops it in the comparison below.
        dialog_folder.resize(
            SendMessageA(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(dialog_folder.data())));
        // Posted rather than sent, so that the callback returns before the dialog starts to close.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      });
      ClickBrowseButton(file);
    }
    EXPECT_EQ(AnsiLowerCase(VUXSlashAdd(dialog_folder.c_str())), AnsiLowerCase(ExtractFilePath(file.Filename())))
        << name;
    EXPECT_EQ(status.Caption(), std::string(name) + ": kept " + file.Filename());
  }
  EXPECT_TRUE(page.Get<TVUXFileOpenEdit>("OpenFile").Filter().starts_with("All files"));
}

TEST_F(GalleryUse, ThePhoneNumberIsTypedAsItsLabelSays) {
  TPage& page = Open("Masked edits");
  EXPECT_NE(page.Get<TLabel>("PhoneLabel").Caption().find("keeps the focus until filled; Right steps over ( ) -"),
            std::string::npos);
  auto& phone = page.Get<TVUXMaskEdit>("Phone");
  auto& hex = page.Get<TVUXMaskEdit>("Hex");
  Click(phone);
  Click(hex);
  // The click on the other edit must not keep the focus while the number is unfilled. The test
  // pumps until the focus is back instead of expecting it at once.
  EXPECT_TRUE(PumpUntil([&] { return phone.Focused(); }));

  // Typing does not skip the literals of a mask.
  PressKey(VK_HOME);
  // An empty part stands for a Right alone. The steps are Right over "(", 555, Right over ")",
  // Right over the space, 123, Right over "-", and 4567 with no Right after it.
  for (const std::string_view part : {"", "555", "", "123", "4567"}) {
    if (!part.empty()) TypeText(part);
    if (part != "4567") PressKey(VK_RIGHT);
  }
  EXPECT_EQ(phone.Text(), "(555) 123-4567");
  // Now that the mask is filled, the same click as before does move the focus.
  Click(hex);
  EXPECT_TRUE(hex.Focused());
}

TEST_F(GalleryUse, TheMultiColumnListSortsByTheClickedColumn) {
  auto& columns = Open("Lists").Get<TVUXListBox>("Columns");
  // Reads one column from top to bottom in the present row order, so the result shows how the list
  // is sorted.
  const auto column = [&](int index) {
    std::vector<std::string> parts;
    for (int row = 0; row < columns.Items().Count(); ++row) parts.push_back(columns.ItemPart(row, index));
    return parts;
  };
  const auto click_section = [&](int index) {
    int left = 0;
    // The widths of the sections before it give the left edge. With widths 100, 60 and 80, section
    // 2 is clicked at 160 + 40 = 200.
    for (int before = 0; before < index; ++before) left += columns.HeaderSections()[before].Width();
    Click(columns.Header(), TPoint(left + columns.HeaderSections()[index].Width() / 2, columns.Header().Height() / 2));
  };
  click_section(1);
  // This is the order of numbers: compared as text, "9" would come last.
  EXPECT_EQ(column(1), (std::vector<std::string>{"9", "10", "25", "31", "47"}));
  click_section(2);
  EXPECT_EQ(column(2), (std::vector<std::string>{"Kyoto", "Lima", "Oslo", "Quito", "Rome"}));
}

TEST_F(GalleryUse, TheDockLabelFollowsTheEditThatItNames) {
  TPage& page = Open("Labels");
  auto& label = page.Get<TVUXDockLabel>("NameLabel");
  auto& edit = page.Get<TEdit>("NameEdit");
  // A second move shows that the label keeps following and was not just placed right once.
  for (int move = 0; move < 2; ++move) {
    const int left = edit.Left();
    Click(page.Get<TButton>("MoveButton"));
    EXPECT_NE(edit.Left(), left);
    EXPECT_EQ(label.BoundsRect().right + label.Margin(), edit.Left());
  }
  Click(label);
  EXPECT_TRUE(edit.Focused());
}

TEST_F(GalleryUse, TheAboutBoxGivesTheGallerysVersionAndProcessors) {
  std::vector<std::string> texts;
  // Runs while the box is open and copies the captions into `texts`, which outlives the box. The
  // close is posted, so the loop over its components ends first.
  const TModalAnswer answer([&](HWND window) {
    const TControl& box = *FindControl(window);
    for (int index = 0; index < box.ComponentCount(); ++index) {
      if (const auto* label = dynamic_cast<const TVUXSimpleLabel*>(box.Components(index))) {
        texts.push_back(label->Caption());
      }
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  Click(Open("Dialogs").Get<TButton>("AboutButton"));
  Pump();

  // The version of the program's version resource, and the processors as the system counts and numbers them.
  EXPECT_NE(std::ranges::find(texts, "Version 1.0.0"), texts.end());
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  // A 32-bit program is told of a Pentium, which the box names; a 64-bit one of a number, which it gives as it is.
  const std::string type =
      system.dwProcessorType == PROCESSOR_INTEL_PENTIUM ? "Intel Pentium" : std::to_string(system.dwProcessorType);
  const std::string processors = std::to_string(system.dwNumberOfProcessors) + "x " + type + " or compatible";
  // The processors must be the last line of a caption. The leading '\r' makes the count match as a
  // whole: without it "8x ..." would also be found at the end of "18x ...".
  EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) { return text.ends_with('\r' + processors); }));
}

}  // namespace
}  // namespace vux::gallery
