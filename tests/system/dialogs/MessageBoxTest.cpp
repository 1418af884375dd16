/*
 * Checks the message box component and the free functions that show its dialog while the component
 * exists. A test prepares an answer first, since the call that shows the box blocks until it is
 * closed; the answer reads captions, hints and icons from the open form. If it clicks no closing
 * button, WithForm closes the box, which gives the cancel result where there is one. The last
 * tests cover the fallback to the platform's dialogs and the storing of the image lists.
 */
#include <tests/system/dialogs/DialogTest.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXMessages.h>

namespace vux::test {
namespace {

using enum TMsgDlgBtn;
using enum TMsgDlgType;

// The component is made along with the fixture, so an instance exists before any test body starts.
class MessageBoxTest : public TFormTest {
 protected:
  TVUXMessageBoxDlg& box = Add<TVUXMessageBoxDlg>();
};

/// "&Yes *&No": the captions from the left, with the default marked.
std::string RowOf(const TForm& dialog) {
  std::string row;
  for (const TVUXButton* button : All<TVUXButton>(dialog)) {
    row += (row.empty() ? "" : " ") + std::string(button->Default() ? "*" : "") + button->Caption();
  }
  return row;
}

TEST_F(MessageBoxTest, TranslatesTheFlagsOfTheSystemsBox) {
  // MB_DEFBUTTON4 points past the three buttons of its row, so none is marked as the default. The
  // retry box puts Cancel first and as the default; nothing is clicked there, and closing it gives
  // IDCANCEL.
  const struct {
    UINT flags;
    const char* row;
    bool has_icon;
    const char* clicked;
    int result;
  } kCases[] = {
      {MB_OK, "*OK", false, "OK", IDOK},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, "&Yes *&No Cancel", true, "&Yes", IDYES},
      {MB_ABORTRETRYIGNORE | MB_ICONHAND | MB_DEFBUTTON4, "&Abort &Retry &Ignore", true, "&Ignore", IDIGNORE},
      {MB_RETRYCANCEL, "*Cancel &Retry", false, nullptr, IDCANCEL},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.row);
    const auto answer = WithForm([&](TForm& dialog) {
      EXPECT_EQ(RowOf(dialog), test_case.row);
      EXPECT_EQ(!All<TVUXGlyphLabel>(dialog)[0]->IMLEmpty(), test_case.has_icon);
      if (test_case.clicked != nullptr) Click(ButtonOf(dialog, test_case.clicked));
    });
    EXPECT_EQ(VUXMessageBox("Text", "Title", test_case.flags), test_case.result);
    EXPECT_EQ(answer.Title(), "Title");
  }
}

TEST_F(MessageBoxTest, FormatsOnlyWhereAsked) {
  // The text is full of percent signs, so passing it through a formatter would change it or throw.
  constexpr std::string_view kText = "100% of C:\\%d\\%s";
  const std::pair<const char*, std::function<void()>> kShowsAsItIs[] = {
      {"ShowMessage", [&] { EXPECT_EQ(box.ShowMessage(kText), mrOk); }},
      {"MessageDlg", [&] { box.MessageDlg(kText, mtWarning, {mbOK}); }},
      {"MessageDlgPos", [&] { box.MessageDlgPos(kText, mtWarning, {mbOK}, 0, 10, 10); }},
      {"MessageBox", [&] { box.MessageBox(kText, "Title", MB_OK); }},
      {"VUXShowMessage", [&] { VUXShowMessage(kText); }},
      {"VUXMessageDlg", [&] { VUXMessageDlg(kText, mtError, {mbOK}); }},
      {"VUXMessageDlgPos", [&] { VUXMessageDlgPos(kText, mtError, {mbOK}, 0, 10, 10); }},
      {"VUXMessageBox", [&] { VUXMessageBox(kText, "Title", MB_OK); }},
  };
  for (const auto& [name, show] : kShowsAsItIs) {
    SCOPED_TRACE(name);
    std::string shown;
    // The caption is copied out here because the form no longer exists once show() returns.
    const auto answer = WithForm([&](TForm& dialog) { shown = All<TVUXGlyphLabel>(dialog)[0]->Caption(); });
    show();
    EXPECT_EQ(shown, kText);
  }
  std::string shown;
  const auto read = [&](TForm& dialog) { shown += All<TVUXGlyphLabel>(dialog)[0]->Caption() + '|'; };
  // Two answers wait for two dialogs. Both add to the same string, so it does not matter which of
  // them takes the first.
  const auto first = WithForm(read);
  const auto second = WithForm(read);
  box.ShowMessageFmt("%d files", 3);
  VUXShowMessageFmt("%s of %d", "1", 2);
  EXPECT_EQ(shown, "3 files|1 of 2|");
  // No answer waits for these two calls: the text is formatted first, and the mismatch or the lone
  // percent sign throws before a box opens.
  EXPECT_THROW(box.ShowMessageFmt("%s", 3), EConvertError);
  EXPECT_THROW(VUXShowMessageFmt("100%"), EConvertError);
}

TEST_F(MessageBoxTest, AppliesTitlesHintsAndTheShowAgainBox) {
  box.SetButtonTitles(TStringList{"Keep"});
  // The first hint belongs to the message and the following ones to the buttons from the left, so
  // &No, the second button, has none.
  box.SetHints(TStringList{"The message", "The first"});
  box.SetShowAgainBox(true);
  int help_clicks = 0;
  box.OnHelpClick = [&](TObject*) { ++help_clicks; };
  const auto answer = WithForm([&](TForm& dialog) {
    // Only the first title is given, so the other buttons keep theirs. Yes to All is asked for
    // below but gets no button in this row.
    EXPECT_EQ(RowOf(dialog), "*Keep &No &Help");
    EXPECT_EQ(All<TVUXGlyphLabel>(dialog)[0]->Hint(), "The message");
    EXPECT_EQ(ButtonOf(dialog, "Keep").Hint(), "The first");
    EXPECT_EQ(ButtonOf(dialog, "&No").Hint(), "");
    // Help calls its handler and leaves the box open, so the check box can still be clicked
    // afterwards.
    Click(ButtonOf(dialog, "&Help"));
    Click(*All<TVUXCheckBox>(dialog)[0]);
  });
  // None of the closing buttons is clicked, so WithForm closes the box and the result is mrCancel.
  EXPECT_EQ(box.MessageDlg("Text", mtWarning, {mbYes, mbNo, mbYesToAll, mbHelp}), mrCancel);
  EXPECT_EQ(help_clicks, 1);
  EXPECT_FALSE(box.ShowAgain());
}

TEST_F(MessageBoxTest, KeepsALongTextOnTheScreen) {
  std::string text;
  while (text.size() < 2000) text += "many words ";
  const auto answer = WithForm([&](TForm& dialog) {
    // The box grows past half of the screen's width, but its right edge must stay on it, so the
    // text has to wrap.
    EXPECT_GT(dialog.Width(), Screen().Width() / 2);
    EXPECT_LE(dialog.BoundsRect().right, Screen().Width());
  });
  box.MessageDlg(text, mtError, {mbOK});
}

TEST_F(MessageBoxTest, FreeingAnyInstanceBringsThePlatformsDialogsBack) {
  Add<TVUXMessageBoxDlg>();
  // The second instance still exists, yet freeing this one is enough: VUXExecuteMsg now returns
  // mrNone and VUXMessageDlg opens the platform's own dialog, titled Confirm.
  box.Free();
  EXPECT_EQ(VUXExecuteMsg("", "Text", {}, {mbOK}, mtError, -1, -1, -1, 0), mrNone);
  const TModalAnswer answer("No");
  EXPECT_EQ(VUXMessageDlg("Text", mtConfirmation, {mbYes, mbNo}), mrNo);
  EXPECT_EQ(answer.Title(), "Confirm");
}

TEST_F(MessageBoxTest, StoresItsTwoGlobalListsApart) {
  // Each property gets a different one of the two global lists, so storing them under one name or
  // swapping them on loading would show.
  box.SetImageList(&VUXContainer().BitmapList());
  box.SetCustomGlyphImageList(&VUXContainer().ImageList());
  TMemoryStream stream;
  WriteComponent(stream, box);
  // Writing leaves the position at the end of the stream, so reading has to start again from 0.
  stream.SetPosition(0);
  const auto loaded = CreateOwned<TVUXMessageBoxDlg>();
  ReadComponent(stream, *loaded);
  EXPECT_EQ(loaded->ImageList(), &VUXContainer().BitmapList());
  EXPECT_EQ(loaded->CustomGlyphImageList(), &VUXContainer().ImageList());
}

}  // namespace
}  // namespace vux::test
