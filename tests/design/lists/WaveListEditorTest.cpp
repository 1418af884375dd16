/*
 * Checks the wave item dialog's labels, and how the wave list editor keeps its working list and
 * its visible rows in step. The editors' click and drop handlers are called directly. Where a
 * handler opens a modal dialog, a TModalAnswer armed beforehand reads or fills that dialog and
 * sets its result.
 */
#include <tests/design/lists/ListEditors.h>
#include <tests/support/Waves.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/design/lists/VUXWaveItemPropertiesEditorDlg.h>
#include <vux/design/lists/VUXWaveListEditorDlg.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

using WaveItemDialog = test::TListEditorTest;
using WaveListEditor = test::TListEditorTest;

using namespace test;

// Casting to a reference makes a dialog of another class throw std::bad_cast, so a test cannot go
// on with the wrong window.
template <class Dialog>
Dialog& DialogOf(HWND window) {
  return dynamic_cast<Dialog&>(*FindControl(window));
}

TEST_F(WaveItemDialog, DescribesTheSoundAndItsChannels) {
  std::string three = SilentWave();
  // In a canonical RIFF header this is the low byte of a 16-bit count; 3 is neither mono nor
  // stereo, hence "Unknown" below.
  three[22] = 3;  // the number of channels
  struct TCase {
    std::string image;
    const char* format;
    const char* channels;
    const char* rate;
  };
  const TOwned<TVUXFrmwiprop> dialog = ShownEditor<TVUXFrmwiprop>();
  for (const TCase& row :
       {TCase{"", "No Wave-File selected", "---", "---"}, TCase{SilentWave(), "PCM-Wave", "Stereo", "44100 Hz"},
        TCase{three, "PCM-Wave", "Unknown", "44100 Hz"}}) {
    SCOPED_TRACE(row.channels);
    if (row.image.empty()) {
      // One dialog serves all rows, so the row without an image unloads the sound instead of
      // loading an empty file.
      dialog->Sound().Wave().FreeWave();
    } else {
      dialog->Sound().LoadFromFile(folder.Write("sound.wav", row.image));
    }
    dialog->SetLabels();
    EXPECT_EQ(dialog->Get<TLabel>("format").Caption(), row.format);
    EXPECT_EQ(dialog->Get<TLabel>("Channels").Caption(), row.channels);
    EXPECT_EQ(dialog->Get<TLabel>("samplerate").Caption(), row.rate);
  }
}

TEST_F(WaveListEditor, AddsAnEntryWithoutASoundThatCannotBePlayed) {
  const TOwned<TVUXWaveListEditorDlg> editor = ShownEditor<TVUXWaveListEditorDlg>();
  editor->Working().AddItem();
  editor->SetLabels(-1);
  {
    // The answer must be armed before AddClick, which returns only once the dialog has closed. The
    // block ends it before the second answer is armed.
    const TModalAnswer answer([](HWND window) {
      auto& dialog = DialogOf<TVUXFrmwiprop>(window);
      EXPECT_EQ(dialog.Get<TVUXSpinEdit>("ed").Value(), 1);
      dialog.SetModalResult(mrOk);
    });
    editor->AddClick(nullptr);
  }
  ASSERT_EQ(editor->Working().Count(), 2);
  EXPECT_EQ(editor->Working().Items(1).Ident(), 1);
  // The first field is the entry's Ident and the second the size of its sound in bytes, 0 as none
  // is loaded.
  EXPECT_EQ(editor->List().Items()[1], "1;0;1;0;");
  EXPECT_EQ(editor->List().ItemIndex(), 1);
  EXPECT_FALSE(editor->Get<TControl>("PlayBtn").Enabled());

  // Cancel leaves the entry as it was.
  const TModalAnswer answer([](HWND window) {
    auto& dialog = DialogOf<TVUXFrmwiprop>(window);
    dialog.Get<TVUXSpinEdit>("ed").SetValue(77);
    dialog.SetModalResult(mrCancel);
  });
  // Works on the entry selected by the add, at index 1; the 77 typed in the dialog must not reach
  // it.
  editor->PropertiesClick(nullptr);
  EXPECT_EQ(editor->Working().Items(1).Ident(), 1);
}

TEST_F(WaveListEditor, EndsADropAtAFileThatIsNoWave) {
  const TOwned<TVUXWaveListEditorDlg> editor = ShownEditor<TVUXWaveListEditorDlg>();
  const std::string sound = folder.Write("sound.wav", SilentWave());
  for (const char* image : {"RIFF but nothing of a wave", ""}) {
    TStringList files;
    files.Add(folder.Write("noise.wav", image));
    files.Add(sound);
    // The bad file comes first, so the exception ends the drop before the valid sound.wav is
    // reached and the count stays 0.
    EXPECT_THROW(editor->DropFiles(files), Exception) << image;
    EXPECT_EQ(editor->Working().Count(), 0) << image;
    EXPECT_EQ(editor->List().Count(), 0) << image;
  }

  TStringList files;
  files.Add(sound);
  editor->DropFiles(files);
  ASSERT_EQ(editor->Working().Count(), 1);
  EXPECT_EQ(editor->List().Items()[0], "0;" + std::to_string(SilentWave().size()) + ";0;0;");
  EXPECT_TRUE(editor->Get<TControl>("PlayBtn").Enabled());
}

}  // namespace
}  // namespace vux
