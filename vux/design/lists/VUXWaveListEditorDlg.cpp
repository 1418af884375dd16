#include <vux/design/lists/VUXWaveListEditorDlg.h>

#include <vux/core/sound/VUXWaveInfo.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/lists/VUXWaveItemPropertiesEditorDlg.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/system/shell/VUXFMDrop.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXWaveListEditorDlg.form.inc>
    ;

}  // namespace

TVUXWaveListEditorDlg::TVUXWaveListEditorDlg()
    : TVUXWaveListEditorBase(kLayout, TVUXListItemClassType::icWave, "TVUXWaveList", ".wav", "Wave files (*.wav)|*.wav",
                             &VUXEditWaveItem) {}

void TVUXWaveListEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  // Sounds are dropped on the whole form.
  FileDrop().SetControl(this);
  Bind("Play", &Self::PlayClick);
}

int TVUXWaveListEditorDlg::EntrySize(const Item& item) const { return item.Wave().Size(); }

void TVUXWaveListEditorDlg::WriteGeneral() {
  Base::WriteGeneral();
  const int index = ItemIndex();
  EnableCommand("Play", index >= 0 && index < Working().Count() && Working().Items(index).Wave().Size() != 0);
}

void TVUXWaveListEditorDlg::PlayClick(TObject*) {
  const int index = ItemIndex();
  if (index >= 0 && index < Working().Count()) Working().Items(index).Wave().Play();
}

void TVUXWaveListEditorDlg::LoadDroppedFile(std::string_view file_name) {
  if (!dropped_) dropped_.emplace();
  dropped_->FreeWave();
  dropped_->LoadFromFile(file_name);
  // An empty file reads as no sound, but is no wave either, and would only add an empty entry.
  if (dropped_->Empty()) throw EInvalidWave(std::string(file_name) + " is not a valid wave");
}

void TVUXWaveListEditorDlg::AddDroppedFile() { Working().AddItem().SetWave(*dropped_); }

bool VUXCPGetWaveList(TVUXWaveList& list) { return VUXEditContainer<TVUXWaveListEditorDlg>(list, -1); }

}  // namespace vux
