/*
 * Tests the wave editor through the service call that opens it, with a temporary folder as the
 * source of files. Each test passes a function that acts inside the open dialog and names the
 * button that closes it; afterwards the caller's wave and the stored paths are examined. Several
 * tests open the editor more than once, since what one session stores decides how the next one
 * starts. The base fixture clears those settings around each test.
 */
#include <tests/design/services/SettingsTest.h>
#include <tests/support/TempFolder.h>
#include <tests/support/Waves.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXWaveEditorDlg.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

class WaveEditorTest : public test::TEditorSettingsTest {
 protected:
  // A missing value and an empty one both read as an empty text, so an expected "" means that no
  // path is kept there.
  static std::string Stored(std::string_view ident) {
    return TRegIniFile(WEXOLAN_REGISTRYPATH(), HKEY_CURRENT_USER, true).ReadString("WavePaths", ident, "");
  }

  /// Opens the editor on `wave`, lets `act` work in it and presses `button`.
  static bool Edit(TVUXWave& wave, std::function<void(TVUXWaveEditorDlg&)> act, std::string button = "OK") {
    // The answer must be alive during the call below, which blocks until the dialog closes. It
    // goes out of scope after the result has been computed.
    const auto answer = test::AnswerDialog<TVUXWaveEditorDlg>(std::move(act), std::move(button));
    return VUXCPGetWave(wave);
  }

  static std::string Label(const TVUXWaveEditorDlg& dialog, std::string_view name) {
    return dialog.Get<TLabel>(name).Caption();
  }

  test::TTempFolder folder;
};

TEST_F(WaveEditorTest, LoadsTheChosenFileAndCopiesItBackOnOKOnly) {
  folder.Write("silence.wav", test::SilentWave(64));
  folder.Write("broken.wav", "RIFF");
  TVUXWave wave;
  // Runs twice, first with Cancel and then with OK. The checks at its start therefore also prove
  // that the cancelled session left the wave empty.
  const auto load = [&](TVUXWaveEditorDlg& dialog) {
    EXPECT_EQ(Label(dialog, "FormatLabel"), "No Wave-File selected");
    EXPECT_EQ(Label(dialog, "SizeLabel"), "---");
    for (const char* button : {"Save", "Clear", "Play", "Load"}) {
      SCOPED_TRACE(button);
      EXPECT_FALSE(dialog.Get<TControl>(button).Enabled());
    }
    // The folder is set first, so that the file list shows the files which are chosen next.
    dialog.Folders().SetDirectory(folder.Path());
    dialog.FileList().SetFileName(folder.Path("broken.wav"));
    {
      // The file holds just the four letters "RIFF", so loading fails with a message. The inner
      // block ends this answer before the good file is loaded.
      const test::TModalAnswer error("OK");
      test::Click(dialog.Get<TControl>("Load"));
    }
    EXPECT_TRUE(dialog.Wave().Empty());
    dialog.FileList().SetFileName(folder.Path("silence.wav"));
    test::Click(dialog.Get<TControl>("Load"));
    EXPECT_EQ(Label(dialog, "FormatLabel"), "PCM-Wave");
    EXPECT_EQ(Label(dialog, "ChannelLabel"), "Stereo");
    EXPECT_EQ(Label(dialog, "RateLabel"), "44100 Hz");
    EXPECT_EQ(Label(dialog, "BitLabel"), "16 Bit");
    EXPECT_TRUE(dialog.Get<TControl>("Save").Enabled());
    // Still 1 on the second run, where the folder is already stored from the first: loading again
    // does not add it twice.
    EXPECT_EQ(dialog.Favourites().Items().Count(), 1);  // the folder of the loaded file
  };
  EXPECT_FALSE(Edit(wave, load, "Cancel"));
  // The dialog had loaded the file into its own wave, and Cancel keeps that from reaching the
  // caller's.
  EXPECT_TRUE(wave.Empty());
  EXPECT_TRUE(Edit(wave, load));
  EXPECT_FALSE(wave.Empty());
  EXPECT_EQ(wave.SampleRate(), 44100);
}

TEST_F(WaveEditorTest, KeepsTheFavouritesOnceEachAlsoOnCancel) {
  TVUXWave wave;
  Edit(
      wave,
      [&](TVUXWaveEditorDlg& dialog) {
        dialog.Folders().SetDirectory(folder.Path());
        test::Click(dialog.Get<TControl>("add"));
        // The second click finds the folder already in the list and adds nothing.
        test::Click(dialog.Get<TControl>("add"));
        EXPECT_EQ(dialog.Favourites().Items().Count(), 1);
        EXPECT_TRUE(dialog.Get<TControl>("remove").Enabled());
      },
      "Cancel");
  // The favourites are stored although the dialog was cancelled, numbered from Path0. With one
  // folder there is no Path1.
  EXPECT_EQ(Stored("Path0"), folder.Path());
  EXPECT_EQ(Stored("Path1"), "");
  Edit(wave, [&](TVUXWaveEditorDlg& dialog) {
    ASSERT_EQ(dialog.Favourites().Items().Count(), 1);
    // Clearing the list asks for confirmation, and No leaves the entry in place.
    const test::TModalAnswer no("No");
    test::Click(dialog.Get<TControl>("clearlist"));
    EXPECT_EQ(dialog.Favourites().Items().Count(), 1);
    dialog.Favourites().SetItemIndex(0);
    test::Click(dialog.Get<TControl>("remove"));
    // After the removal nothing is selected, so there is nothing more to remove and the button is
    // disabled.
    EXPECT_EQ(dialog.Favourites().ItemIndex(), -1);
    EXPECT_FALSE(dialog.Get<TControl>("remove").Enabled());
  });
  // The removed folder must also vanish from the registry, or it would return the next time the
  // editor opens.
  EXPECT_EQ(Stored("Path0"), "");
}

TEST_F(WaveEditorTest, OpensInTheLockedFolderWhileTheLockIsOn) {
  // Taken before the first dialog opens, as the folder in which an unlocked editor is expected to
  // start.
  const std::string start = GetCurrentDir();
  folder.Write("sounds\\a.wav", test::SilentWave());
  TVUXWave wave;
  Edit(wave, [&](TVUXWaveEditorDlg& dialog) {
    dialog.Folders().SetDirectory(folder.Path("sounds"));
    dialog.LockBox().SetChecked(true);
  });
  // The path of the lock is the folder that was open when the dialog closed.
  EXPECT_EQ(Stored("LockPath"), folder.Path("sounds"));
  Edit(wave, [&](TVUXWaveEditorDlg& dialog) {
    EXPECT_EQ(dialog.Folders().Directory(), folder.Path("sounds"));
    EXPECT_EQ(dialog.FileList().Items().Count(), 1);
    EXPECT_TRUE(dialog.LockBox().Checked());
    // The lock is released while the locked folder is still open. The next session must start in
    // the original folder and not in this one.
    dialog.LockBox().SetChecked(false);
  });
  Edit(wave, [&](TVUXWaveEditorDlg& dialog) {
    EXPECT_EQ(dialog.Folders().Directory(), start);
    EXPECT_FALSE(dialog.LockBox().Checked());
  });
  EXPECT_EQ(Stored("LockPath"), "");  // none was read, since the lock was off
}

/// The folder and file lists show whole rows, the last one too.
TEST_F(WaveEditorTest, ShowsNoRowOfItsListsCutInHalf) {
  TVUXWave wave;
  Edit(
      wave,
      [&](TVUXWaveEditorDlg& dialog) {
        // The two lists are of different classes, so they are visited through pointers to their
        // common base.
        for (const TCustomListBox* list :
             std::initializer_list<const TCustomListBox*>{&dialog.Folders(), &dialog.FileList()}) {
          SCOPED_TRACE(list->Name());
          // A client height of 100 with rows of 16 would leave 4 pixels of a cut row; only a
          // remainder of 0 passes.
          EXPECT_EQ(list->ClientHeight() % list->ItemHeight(), 0);
        }
      },
      "Cancel");
}

}  // namespace
}  // namespace vux
