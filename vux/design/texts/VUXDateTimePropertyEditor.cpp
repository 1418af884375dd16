#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/texts/VUXDateTimePropertyEditor.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>

#include <utility>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/texts/VUXDateTimePropertyEditor.form.inc>
    ;

constexpr std::pair<std::string_view, std::string_view> kSamples[] = {
    {"21.11.98", "dd.mm.yy"},
    {"11/21/98", "mm/dd/yy"},
    {"23:20", "hh:mm"},
    {"23:20:12", "hh:mm:ss"},
    {"31.10.1998", "dd.mm.yyyy"},
    {"Thursday, 14.05.1998", "dddd, dd.mm.yyyy"},
    {"Thursday, 14.05.1998 15:01", "dddd, dd.mm.yyyy hh:mm"},
};

}  // namespace

TVUXFrmDateTimePropertyEditor::TVUXFrmDateTimePropertyEditor() : TVUXEditorDialog(kLayout) {}

void TVUXFrmDateTimePropertyEditor::AfterConstruction() {
  Base::AfterConstruction();
  auto& samples = Get<TComboBox>("ComboBox1");
  samples.SetItemIndex(0);
  samples.OnChange = [this](TObject*) { SampleChosen(); };
  Edit1().OnChange = [this](TObject*) { FormatChanged(); };
}

void TVUXFrmDateTimePropertyEditor::DoShow() {
  // The table of codes gives up what its last whole row leaves below it, so that no row shows cut in half.
  auto& codes = Get<TVUXListBox>("Defaults");
  codes.SetHeight(codes.Height() - codes.List().ClientHeight() % codes.ItemHeight());
  Base::DoShow();
}

TEdit& TVUXFrmDateTimePropertyEditor::Edit1() const { return Get<TEdit>("Edit1"); }

void TVUXFrmDateTimePropertyEditor::SetText(std::string_view text) const {
  Edit1().SetText(text);
  FormatChanged();
}

void TVUXFrmDateTimePropertyEditor::FormatChanged() const {
  Get<TVUXInformationLabel>("CurrentSettings").SetDateTimeFormat(Edit1().Text());
}

void TVUXFrmDateTimePropertyEditor::SampleChosen() const {
  const std::string sample = Get<TComboBox>("ComboBox1").Text();
  for (const auto& [text, format] : kSamples) {
    if (sample == text) SetText(format);
  }
}

bool VUXCPGetDateTimeFormat(std::string& format) {
  auto editor = CreateOwned<TVUXFrmDateTimePropertyEditor>();
  editor->SetText(format);
  if (!editor->Execute()) return false;
  format = editor->Edit1().Text();
  return true;
}

}  // namespace vux
