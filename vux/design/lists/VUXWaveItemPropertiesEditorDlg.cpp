#include <vux/design/lists/VUXWaveItemPropertiesEditorDlg.h>

#include <vux/controls/buttons/VUXButton.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXWaveItemPropertiesEditorDlg.form.inc>
    ;

constexpr char kNone[] = "---";

std::string ChannelText(TVUXChannelMode mode) {
  switch (mode) {
    case TVUXChannelMode::cmMono:
      return "Mono";
    case TVUXChannelMode::cmStereo:
      return "Stereo";
    default:
      return srUnknown;
  }
}

}  // namespace

TVUXFrmwiprop::TVUXFrmwiprop() : TVUXListEntryDialog(kLayout) {}

void TVUXFrmwiprop::AfterConstruction() {
  Base::AfterConstruction();
  Get<TVUXButton>("change").OnClick = {this, &Self::ChangeClick};
  SetLabels();
}

TVUXWaveComp& TVUXFrmwiprop::Sound() const { return Get<TVUXWaveComp>("c"); }

void TVUXFrmwiprop::Fill(const TVUXWaveListItem& item, int index) {
  ShowEntryFields(item, index);
  Sound().SetWave(item.Wave());
  SetLabels();
}

void TVUXFrmwiprop::Store(TVUXWaveListItem& item) const {
  item.SetWave(Sound().Wave());
  StoreEntryFields(item);
}

void TVUXFrmwiprop::SetLabels() {
  const TVUXWave& wave = Sound().Wave();
  const auto show = [&](std::string_view name, const std::string& text) { Get<TLabel>(name).SetCaption(text); };
  if (wave.Empty()) {
    show("format", design::IDS_NOWAVESELECTED);
    for (std::string_view name : {"samplerate", "size", "bits", "Channels"}) show(name, kNone);
    return;
  }
  const TVUXWaveInfo info = wave.GetInfo();
  show("format", info.Format == TVUXWaveFormat::wfPCM ? "PCM-Wave" : srUnknown);
  show("Channels", ChannelText(info.ChannelMode));
  show("samplerate", std::to_string(info.SampleRate) + " Hz");
  show("size", std::to_string(wave.Size()) + " Bytes");
  show("bits", std::to_string(info.Bits) + " Bit");
}

void TVUXFrmwiprop::ChangeClick(TObject*) {
  VUXCPGetWave(Sound().Wave());
  SetLabels();
}

bool VUXEditWaveItem(TVUXWaveListItem& item, int index, bool /*adding*/) {
  const TOwned<TVUXFrmwiprop> dialog = CreateOwned<TVUXFrmwiprop>();
  dialog->Fill(item, index);
  if (!dialog->Execute()) return false;
  dialog->Store(item);
  return true;
}

}  // namespace vux
