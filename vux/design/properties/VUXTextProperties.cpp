#include <vux/design/properties/VUXTextProperties.h>

#include <vux/design/properties/VUXStringsModule.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/design/services/VUXStrEditorDlg.h>
#include <vux/editlist/memo/VUXMemoStrings.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/HintInfo.h>

namespace vux {
namespace {

/// The hint editor's memo leaves room for the long hint below it.
constexpr int kShortHintHeight = 126;
/// The string editors set no limit of their own.
constexpr int kNoLengthLimit = 0x7FFFFFFF;

}  // namespace

void TVUXStringProperty::Edit() {
  if (const auto text = VUXCPPickCaption(GetStrValue(), kNoLengthLimit)) SetStrValue(*text);
}

void TVUXHintProperty::Edit() {
  const TOwned dialog(Create<TVUXStrEditorDlg>(nullptr));
  dialog->SetCaption("Hint-Editor");
  dialog->RespectSystemGradient();
  dialog->Prompt().SetCaption("&ShortHint:");
  TMemo& short_hint = dialog->Memo();
  TEdit& long_hint = dialog->LongHint();
  short_hint.SetHeight(kShortHintHeight);
  long_hint.SetVisible(true);
  const std::string hint = GetStrValue();
  short_hint.SetText(GetShortHint(hint));
  if (hint.find('|') != std::string::npos) long_hint.SetText(GetLongHint(hint));
  short_hint.SelectAll();
  if (!dialog->Execute()) return;
  const std::string long_text = long_hint.Text();
  SetStrValue(Trim(long_text).empty() ? short_hint.Text() : short_hint.Text() + "|" + long_text);
}

void TVUXStringListProperty::Edit() {
  const std::string module_name =
      VUXModuleName(Designer().Root(), static_cast<const TComponent&>(GetComponent()), "." + GetName());
  if (VUXShowModule(module_name)) return;
  const auto* current = GetObjectValue<TStrings>();
  if (current == nullptr) return;
  TStringList copy;
  copy.Assign(*current);
  const std::string before = copy.Text();
  // OK without a change leaves the form as it was, unmodified.
  if (VUXCPGetStrings(copy, module_name) && copy.Text() != before) SetObjectValue(&copy);
}

void TVUXMemoLinesProperty::Edit() {
  auto* lines = GetObjectValue<TVUXMemoStrings>();
  if (lines == nullptr) return;
  TStringList copy;
  copy.SetText(lines->Text());
  const std::string before = copy.Text();
  if (!VUXCPGetStrings(copy) || copy.Text() == before) return;
  lines->SetText(copy.Text());
  if (IsAlive()) Designer().Modified();
}

std::string TVUXAboutVarProperty::GetValue() const { return design::IDS_About; }

/// The about box describes the library and names the class of the component, whatever the About text holds.
void TVUXAboutVarProperty::Edit() {
  std::string description(design::IDS_DESCRIPTION);
  description.append("\rComponent: ").append(GetComponent().ClassName()).append("\r\r");
  VUXCPShowAboutDlg(nullptr, description);
}

}  // namespace vux
