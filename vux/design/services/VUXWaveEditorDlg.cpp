#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/core/sound/VUXWaveInfo.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/design/services/VUXWaveEditorDlg.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/DriveComboBox.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Application.h>

#include <mmsystem.h>

namespace vux {
namespace {

using namespace design;

constexpr std::string_view kLayout =
#include <vux/design/services/VUXWaveEditorDlg.form.inc>
    ;

constexpr char kSection[] = "WavePaths";
constexpr char kLock[] = "Lock";
constexpr char kLockPath[] = "LockPath";
constexpr char kNoValue[] = "---";

std::string PathIdent(int index) { return "Path" + std::to_string(index); }

/// Stops the sound that PlayWave or Play has started.
void StopSound() { sndPlaySoundA(nullptr, 0); }

}  // namespace

TVUXWaveEditorDlg::TVUXWaveEditorDlg() : TVUXEditorDialog(kLayout) {}

void TVUXWaveEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  FormCreate();
}

void TVUXWaveEditorDlg::FormCreate() {
  SetCaption(IDS_WAVECAPTION);
  auto& drives = Get<TDriveComboBox>("Drives");
  drives.SetDirList(&Folders());
  Folders().SetDirLabel(&Get<TLabel>("PathLabel"));
  Folders().SetFileList(&FileList());
  // The system fits both lists to whole rows, so that the last folder or file is never cut in half.
  Folders().SetIntegralHeight(true);
  FileList().SetIntegralHeight(true);
  Get<TSaveDialog>("SaveDialog").SetTitle(IDS_SAVEFILEAS);
  Get<TSaveDialog>("SaveDialog").SetFilter(IDS_WAVEFILTER);

  const auto on_click = [this](std::string_view button, auto action) {
    Get<TControl>(button).OnClick = [this, action](TObject*) {
      (this->*action)();
      SetLabels();
    };
  };
  on_click("PlayWave", &Self::PlaySelected);
  on_click("Load", &Self::LoadSelected);
  on_click("Save", &Self::SaveWave);
  on_click("Clear", &Self::ClearWave);
  on_click("Play", &Self::PlayWave);
  on_click("add", &Self::AddCurrentFolder);
  on_click("remove", &Self::RemoveFavourite);
  on_click("clearlist", &Self::ClearFavourites);
  FileList().OnChange = [this](TObject*) { SetLabels(); };
  FileList().OnDblClick = [this](TObject*) { PlaySelected(); };
  Favourites().OnChange = [this](TObject*) {
    ChooseFavourite();
    SetLabels();
  };
}

TDirectoryListBox& TVUXWaveEditorDlg::Folders() const { return Get<TDirectoryListBox>("dirbox"); }
TFileListBox& TVUXWaveEditorDlg::FileList() const { return Get<TFileListBox>("FileList"); }
TComboBox& TVUXWaveEditorDlg::Favourites() const { return Get<TComboBox>("cmb"); }
TVUXCheckBox& TVUXWaveEditorDlg::LockBox() const { return Get<TVUXCheckBox>("Lock"); }

void TVUXWaveEditorDlg::SetWave(const TVUXWave& wave) { wave_.Assign(wave); }

void TVUXWaveEditorDlg::SetLabels() {
  const bool has_favourites = Favourites().Items().Count() > 0;
  const bool has_data = !wave_.Empty();
  const bool has_file = !FileList().FileName().empty();
  Get<TControl>("remove").SetEnabled(has_favourites);
  Get<TControl>("clearlist").SetEnabled(has_favourites);
  for (const char* button : {"Save", "Clear", "Play"}) Get<TControl>(button).SetEnabled(has_data);
  for (const char* button : {"Load", "PlayWave"}) Get<TControl>(button).SetEnabled(has_file);

  const auto show = [this](std::string_view label, std::string_view text) { Get<TLabel>(label).SetCaption(text); };
  if (!has_data) {
    show("FormatLabel", IDS_NOWAVESELECTED);
    for (const char* label : {"SizeLabel", "BitLabel", "RateLabel", "ChannelLabel"}) show(label, kNoValue);
    return;
  }
  show("FormatLabel", wave_.Format() == TVUXWaveFormat::wfPCM ? "PCM-Wave" : srUnknown);
  const TVUXChannelMode channels = wave_.ChannelMode();
  show("ChannelLabel", channels == TVUXChannelMode::cmMono     ? "Mono"
                       : channels == TVUXChannelMode::cmStereo ? "Stereo"
                                                               : srUnknown);
  show("RateLabel", std::to_string(wave_.SampleRate()) + " Hz");
  show("SizeLabel", std::to_string(wave_.Size()) + " Bytes");
  show("BitLabel", std::to_string(wave_.Bits()) + " Bit");
}

// The wave

void TVUXWaveEditorDlg::PlaySelected() const {
  const std::string file = FileList().FileName();
  if (!file.empty()) sndPlaySoundA(file.c_str(), SND_ASYNC | SND_NODEFAULT);
}

void TVUXWaveEditorDlg::LoadSelected() {
  StopSound();
  const std::string file = FileList().FileName();
  if (file.empty()) return;
  TVUXWaveInfo info;
  if (!VUXGetWaveFileInfo(file, info)) {
    MessageDlg("TVUXWave: " + Format(SFOpenError, file), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return;
  }
  wave_.LoadFromFile(file);
  AddFavourite(ExtractFileDir(file));
}

void TVUXWaveEditorDlg::SaveWave() {
  if (wave_.Empty()) return;
  auto& dialog = Get<TSaveDialog>("SaveDialog");
  if (!dialog.Execute()) return;
  wave_.SaveToFile(dialog.FileName());
  FileList().Rescan();
}

void TVUXWaveEditorDlg::ClearWave() { wave_.FreeWave(); }

void TVUXWaveEditorDlg::PlayWave() {
  if (!wave_.Empty()) wave_.Play();
}

// The favourite folders

void TVUXWaveEditorDlg::AddFavourite(const std::string& folder) {
  TStrings& items = Favourites().Items();
  if (items.IndexOf(folder) < 0) items.Add(folder);
}

void TVUXWaveEditorDlg::AddCurrentFolder() {
  AddFavourite(Folders().Directory());
  Favourites().SetItemIndex(Favourites().Items().IndexOf(Folders().Directory()));
}

void TVUXWaveEditorDlg::RemoveFavourite() {
  const int index = Favourites().ItemIndex();
  if (index < 0) return;
  Favourites().Items().Delete(index);
  const int count = Favourites().Items().Count();
  Favourites().SetItemIndex(count == 0 ? -1 : std::min(index, count - 1));
}

void TVUXWaveEditorDlg::ClearFavourites() {
  if (MessageDlg(IDS_DELETELIST, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes) {
    Favourites().Items().Clear();
  }
}

void TVUXWaveEditorDlg::ChooseFavourite() {
  const int index = Favourites().ItemIndex();
  if (index >= 0) Folders().SetDirectory(Favourites().Items()[index]);
}

// The settings

void TVUXWaveEditorDlg::Activate() {
  Base::Activate();
  if (std::exchange(activated_, true)) return;
  LoadSettings();
  SetLabels();
}

void TVUXWaveEditorDlg::LoadSettings() {
  const TRegIniFile settings(WEXOLAN_REGISTRYPATH(), HKEY_CURRENT_USER, true);
  if (settings.ReadBool(kSection, kLock, false)) {
    lock_path_ = settings.ReadString(kSection, kLockPath, "");
    // A locked folder that has gone leaves the list where it starts.
    Application().Attempt(this, [this] { Folders().SetDirectory(lock_path_); });
    LockBox().SetChecked(true);
  }
  TStringList values;
  settings.ReadSection(kSection, values);
  for (int index = 0; index < values.Count(); ++index) {
    const std::string folder = settings.ReadString(kSection, PathIdent(index), "");
    if (!folder.empty()) AddFavourite(folder);
  }
}

void TVUXWaveEditorDlg::DoClose(TCloseAction& action) {
  Base::DoClose(action);
  StopSound();
  SaveSettings();
}

void TVUXWaveEditorDlg::SaveSettings() {
  TRegIniFile settings(WEXOLAN_REGISTRYPATH());
  settings.EraseSection(kSection);
  const TStrings& favourites = Favourites().Items();
  for (int index = 0; index < favourites.Count(); ++index) {
    settings.WriteString(kSection, PathIdent(index), favourites[index]);
  }
  const bool locked = LockBox().Checked();
  settings.WriteBool(kSection, kLock, locked);
  if (locked) lock_path_ = Folders().Directory();
  settings.WriteString(kSection, kLockPath, lock_path_);
}

bool VUXCPGetWave(TVUXWave& wave) {
  auto dialog = CreateOwned<TVUXWaveEditorDlg>();
  dialog->SetWave(wave);
  dialog->SetLabels();
  if (!dialog->Execute()) return false;
  wave.Assign(dialog->Wave());
  return true;
}

}  // namespace vux
