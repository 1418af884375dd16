/*
 * Runs the about box, folder dialogs, tip dialog and window list as a user would and checks what
 * they show and return. The calls that open them block in a modal loop, so a test first prepares
 * an answer with WithForm or TModalAnswer, which acts on the dialog from inside that loop. Values
 * captured by reference carry what was seen back to the test. An answer must therefore exist
 * before the call that opens its dialog.
 */
#include <tests/support/Look.h>
#include <tests/support/TempFolder.h>
#include <tests/system/dialogs/DialogTest.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Application.h>

#include <shlobj.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXDirDlg.h>
#include <vux/system/dialogs/VUXTipDlg.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>

namespace vux::test {
namespace {

using DialogsTest = TFormTest;

TEST_F(DialogsTest, SharedSettingsReachTheForm) {
  auto& about = Add<TVUXAboutDlg>();
  int custom_clicks = 0;
  about.SetCustomButton("More");
  about.SetHints(TStringList{"Close", "Tell me more"});
  about.SetPosition(TVUXDlgPosition::bpTopLeft);
  about.OnCustomClick = [&](TObject*) { ++custom_clicks; };
  const auto answer = WithForm([&](TForm& dialog) {
    // The position is taken relative to the form passed to ExecuteEnh, so both top left corners
    // coincide.
    EXPECT_EQ(dialog.BoundsRect().TopLeft(), form->BoundsRect().TopLeft());
    EXPECT_EQ(ButtonOf(dialog, "More").Hint(), "Tell me more");
    Click(ButtonOf(dialog, "More"));
    // The setter has to reach the dialog that is open now, and not just the next one.
    about.SetCaptionTitle("Renamed");
    EXPECT_EQ(dialog.Caption(), "Renamed");
  });
  EXPECT_TRUE(about.ExecuteEnh(form.Get()));
  EXPECT_EQ(custom_clicks, 1);

  about.OnCustomize = [](TObject*) { throw Exception("Refused"); };
  EXPECT_THROW(about.Execute(), Exception);
  // The exception has ended the dialog, so the component must have dropped its pointer to the
  // form; otherwise this setter would write to a freed one.
  about.SetCaptionTitle("The form is gone");
}

TEST_F(DialogsTest, AboutBoxFallsBackOnTheApplication) {
  auto& about = Add<TVUXAboutDlg>();
  // A name of blanks counts as no name, so the application's title is shown instead.
  about.SetAppname("  ");
  about.SetUseDefault(true);
  about.SetIconStyle(TVUXAboutIconStyle::isNone);
  Application().SetTitle("Sketchbook");
  VUXApplication().SetCompany("Paper Mill");
  VUXApplication().SetVersion("2.1");
  const auto answer = WithForm([&](TForm& dialog) {
    const auto labels = All<TVUXSimpleLabel>(dialog);
    EXPECT_EQ(labels[0]->Caption(), "Sketchbook");
    EXPECT_EQ(labels[1]->Caption(), "Version 2.1");
    EXPECT_EQ(labels[2]->Caption(), "\rCopyright \xA9 by Paper Mill");
    EXPECT_EQ(labels[2]->Top(), labels[1]->BoundsRect().bottom + 4 + 24);
    EXPECT_EQ(dialog.Width(), 340);
  });
  about.Execute();
  EXPECT_EQ(answer.Title(), "Info Sketchbook...");
}

TEST_F(DialogsTest, DirectoryDialogOpensAndMakesFolders) {
  const TTempFolder folder;
  ForceDirectories(folder.Path("Old"));
  auto& dialog = Add<TVUXDirDlg>();
  int errors = 0;
  dialog.SetAllowNewDir(true);
  dialog.SetCharCase(TVUXCharCase::ccUpperCase);
  dialog.OnFolderError = [&](TObject*) { ++errors; };
  std::vector<std::string> prompts;
  const auto make_folder = [&](TForm& shown, const std::string& name) {
    // New Folder opens a second modal form inside the first one's loop, so its answer has to be
    // ready before the button is clicked.
    const auto query = WithForm([&](TForm& asking) {
      for (const TLabel* label : All<TLabel>(asking)) prompts.push_back(label->Caption());
      // The carriage return works as the Enter key and accepts the name.
      TypeText(name + '\r');
    });
    ButtonOf(shown, "&New Folder").Click();
  };
  const auto answer = WithForm([&](TForm& shown) {
    TDirectoryListBox& list = *All<TDirectoryListBox>(shown)[0];
    // The new folder's only subfolder, Old, is the last line of the list, and a double click opens
    // it.
    const TRect last_line = list.ItemRect(list.Count() - 1);
    DoubleClick(list, last_line.TopLeft() + TPoint(60, 5));
    // The entry above is selected, but the folder is still made in the one that is open, and named so.
    Click(list, list.ItemRect(list.ItemIndex() - 1).TopLeft() + TPoint(60, 5));
    for (const char* name : {"  ", "a?b", "New"}) make_folder(shown, name);
    ButtonOf(shown, "OK").Click();
  });
  std::string path = folder.Path();
  // `path` goes in as the starting folder and comes out as the chosen one.
  EXPECT_TRUE(dialog.GetDir("Where to?", path));
  EXPECT_EQ(path, AnsiUpperCase(folder.Path("Old\\New")));
  EXPECT_TRUE(DirectoryExists(path));
  // Three names are tried and New is made, so just one of the other two reaches OnFolderError. The
  // prompt still came up all three times.
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(prompts.size(), 3u);
  // Only the ends are compared, since the middle depends on where the temporary folder lies.
  for (const std::string& prompt : prompts)
    EXPECT_TRUE(prompt.starts_with("Name: (") && prompt.ends_with("\\Old)")) << prompt;

  // A starting folder that does not exist must not stop the dialog from opening, and cancelling
  // leaves Path at the earlier result.
  dialog.SetInitialDir("Q:\\Nowhere");
  const TModalAnswer cancel("Cancel");
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Path(), path);
}

/// How many pixels of the outermost ring of a control differ from its face, a few pixels inside.
int FramePixels(TControl& control) {
  const TBitmap shot = CaptureScreen(control);
  // The face colour is read four rows down at the middle of the width, inside the frame.
  const TColor face = PixelAt(shot, shot.Width() / 2, 4);
  int count = 0;
  // Two passes cover the top and bottom rows and then the side columns, so a corner counts twice.
  // The most a control can reach is 2 * (width + height), which is 200 for 75 by 25.
  for (int x = 0; x < shot.Width(); ++x) {
    count += (PixelAt(shot, x, 0) != face) + (PixelAt(shot, x, shot.Height() - 1) != face);
  }
  for (int y = 0; y < shot.Height(); ++y) {
    count += (PixelAt(shot, 0, y) != face) + (PixelAt(shot, shot.Width() - 1, y) != face);
  }
  return count;
}

TEST_F(DialogsTest, DirectoryDialogShowsWholeFoldersAndFramedButtons) {
  SetLook(TLook::kThemed);
  auto& dialog = Add<TVUXDirDlg>();
  dialog.SetInitialDir("C:\\windows");
  const auto answer = WithForm([&](TForm& shown) {
    const TDirectoryListBox& list = *All<TDirectoryListBox>(shown)[0];
    // A failed ASSERT leaves just this lambda; WithForm then still closes the dialog, so Execute
    // returns.
    ASSERT_GT(list.Count(), 13);
    // No remainder means that the last visible line is not cut off.
    EXPECT_EQ(list.ClientHeight() % list.ItemHeight(), 0);
    for (TVUXButton* button : All<TVUXButton>(shown)) {
      // A hidden button has no pixels of its own on the screen to count.
      if (!button->Visible()) continue;
      // Three quarters of the ring must stand out: for 75 by 25 that is more than 150 of 200,
      // which leaves room for rounded corners.
      EXPECT_GT(FramePixels(*button), (button->Width() + button->Height()) * 2 * 3 / 4) << button->Caption();
    }
  });
  dialog.Execute();
}

/// The substitute font draws "Path:" wider than the system's, and the folder beside it gives way.
TEST_F(DialogsTest, DirectoryDialogKeepsThePathLabelApartFromTheFolder) {
  auto& dialog = Add<TVUXDirDlg>();
  dialog.SetShowLabelDir(true);
  dialog.SetInitialDir("C:\\windows");
  const auto answer = WithForm([&](TForm& shown) {
    const TVUXSimpleLabel& path = *All<TVUXSimpleLabel>(shown)[0];
    const auto labels = All<TLabel>(shown);
    // The form has several labels of this class, and the navy font picks out the one with the
    // folder.
    const auto folder = std::ranges::find(labels, clNavy, [](const TLabel* label) { return label->Font().Color(); });
    ASSERT_NE(folder, labels.end());
    EXPECT_GT((*folder)->Left(), path.BoundsRect().right);
    // The right edge is fixed, so a wider "Path:" makes the folder label narrower and does not
    // push it outwards.
    EXPECT_EQ((*folder)->BoundsRect().right, 221);
    EXPECT_FALSE((*folder)->Caption().empty());
  });
  dialog.Execute();
}

TEST_F(DialogsTest, FolderBrowserReportsTheSelection) {
  const TTempFolder folder;
  auto& browser = Add<TVUXBrowseDlg>();
  std::string reported;
  browser.SetCaptionTitle("Pictures");
  browser.SetSelectedFolder(folder.Path());
  browser.OnInit = [&](TObject*) { browser.EnableOKButton(true); };
  // The path arrives as a view, so it is copied into `reported` while the callback runs.
  browser.OnSelectionChanged = [&](TObject*, HWND, std::string_view path, PItemIDList) { reported = path; };
  // Under Wine the first dialog of a program may fill its tree only after it has come up, too late for the selection
  // sent at its start; so the folder is chosen once more, as a user would.
  const TModalAnswer answer([&](HWND window) {
    const std::string path = folder.Path();
    // TRUE says that the last argument is a path and not an item list.
    SendMessageA(window, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    EXPECT_TRUE(test::PumpUntil([&] { return !reported.empty(); }));
    // Posted and not sent, so that this handler can return before the dialog handles OK.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(browser.Execute());
  EXPECT_EQ(answer.Title(), "Pictures");
  EXPECT_TRUE(AnsiSameText(reported, folder.Path())) << reported;
  EXPECT_EQ(browser.SelectedFolder(), reported);
  // The conversion tests as true for a folder that exists and as false for a missing one.
  EXPECT_TRUE(TVUXBrowseDlg::ConvertPathToItemIDList(folder.Path()));
  EXPECT_FALSE(TVUXBrowseDlg::ConvertPathToItemIDList(folder.Path("Missing")));
}

TEST_F(DialogsTest, TipsComeOnceEachAndCanBeRetraced) {
  auto& tips = Add<TVUXTipDlg>();
  tips.SetTips(TStringList{"A", "B", "C", "D"});
  // The number counts from zero, so B comes first.
  tips.SetFirstHintNumber(1);
  // No answer is prepared here: the call must return false without opening a dialog, as showing at
  // the start is still off.
  EXPECT_FALSE(tips.ExecuteEnh(nullptr, TVUXTipsDialogMode::moStart));
  const auto answer = WithForm([&](TForm& dialog) {
    const TLabel& tip = *All<TLabel>(dialog)[0];
    TVUXButton& next = ButtonOf(dialog, "&Next Tip");
    TVUXButton& previous = ButtonOf(dialog, "&Previous Tip");
    // D is deleted while the dialog is open and must not turn up in the round that follows.
    tips.Tips().Delete(3);
    std::string forward = tip.Caption();
    // Each click is followed by adding the tip now shown, until the button is disabled at the last
    // one. After B the order is free, so BAC and BCA are both right.
    for (; next.Enabled(); forward += tip.Caption()) next.Click();
    std::string backward = tip.Caption();
    // Tips are put in front, so going back rebuilds the forward order: from BCA it grows as A, CA,
    // BCA.
    for (; previous.Enabled(); backward.insert(0, tip.Caption())) previous.Click();
    EXPECT_TRUE(forward == "BAC" || forward == "BCA") << forward;
    EXPECT_EQ(backward, forward);
    Click(*All<TVUXCheckBox>(dialog)[0]);
  });
  tips.Execute();
  EXPECT_TRUE(tips.ShowAtStart());
}

TEST_F(DialogsTest, WindowListFiltersAndShowsForms) {
  const auto make_form = [](std::string_view caption) {
    TOwned<TForm> made = CreateOwned<TForm>();
    made->SetCaption(caption);
    return made;
  };
  form->SetCaption("Owner");
  const auto blank = make_form(" ");
  const auto refused = make_form("Refused");
  auto wanted = make_form("Wanted");
  auto& dialog = Add<TVUXWindowListDlg>();
  dialog.OnList = [&](TObject*, TCustomForm* candidate, bool& accept) { accept = candidate != refused.Get(); };
  const auto choose = WithForm([&](TForm& shown) {
    // The owner, the form with a blank caption and the one that OnList refused are all left out.
    EXPECT_EQ(All<TListBox>(shown)[0]->Items().CommaText(), "Wanted");
    PressKey(VK_RETURN);
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(wanted->Visible());

  const auto free_and_choose = WithForm([&](TForm& shown) {
    // Frees the listed form while the dialog is open. The dialog must forget it, so that OK finds
    // nothing to choose and SelectedForm is null.
    wanted = {};
    ButtonOf(shown, "OK").Click();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.SelectedForm(), nullptr);
}

}  // namespace
}  // namespace vux::test
