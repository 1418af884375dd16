#include <vux/design/services/VUXCPGet.h>
#include <vux/design/texts/VUXMaskEditDlg.h>
#include <vux/editlist/edits/VUXCustomEdit.h>
#include <vux/editlist/lists/VUXListBox.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/texts/VUXMaskEditDlg.form.inc>
    ;

}  // namespace

std::string_view VUXMaskOfSample(std::string_view sample) { return sample.substr(0, sample.find('|')); }

TVUXfrmMaskEditDlg::TVUXfrmMaskEditDlg() : TVUXEditorDialog(kLayout) {}

void TVUXfrmMaskEditDlg::AfterConstruction() {
  Base::AfterConstruction();
  auto& samples = Get<TVUXListBox>("MaskListBox");
  samples.OnClick = [this, &samples](TObject*) { ChooseSample(samples.ItemIndex()); };
}

TVUXCustomEdit& TVUXfrmMaskEditDlg::MaskEdit() const { return Get<TVUXCustomEdit>("MaskEdit"); }

void TVUXfrmMaskEditDlg::ChooseSample(int index) const {
  const auto& samples = Get<TVUXListBox>("MaskListBox");
  if (index >= 0 && index < samples.Items().Count()) MaskEdit().SetText(VUXMaskOfSample(samples.Items()[index]));
}

bool VUXCPGetMask(std::string& mask) {
  auto editor = CreateOwned<TVUXfrmMaskEditDlg>();
  editor->MaskEdit().SetText(mask);
  if (!editor->Execute()) return false;
  mask = editor->MaskEdit().Text();
  return true;
}

}  // namespace vux
