#include <vux/design/properties/VUXReferenceProperties.h>

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>

namespace vux {

std::string TVUXCustomImageListProperty::GetValue() const {
  const TObject* list = GetObjectValue();
  if (list != nullptr && list == &VUXContainer().BitmapList()) return VUX_ICGLOBALBML;
  if (list != nullptr && list == &VUXContainer().ImageList()) return VUX_ICGLOBALIML;
  return TComponentProperty::GetValue();
}

void TVUXCustomImageListProperty::SetValue(std::string_view text) {
  if (OffersBitmapList() && text == VUX_ICGLOBALBML) return SetObjectValue(&VUXContainer().BitmapList());
  if (text == VUX_ICGLOBALIML) return SetObjectValue(&VUXContainer().ImageList());
  TComponentProperty::SetValue(text);
}

std::vector<std::string> TVUXCustomImageListProperty::GetValues() const {
  std::vector<std::string> values;
  if (OffersBitmapList()) values.emplace_back(VUX_ICGLOBALBML);
  values.emplace_back(VUX_ICGLOBALIML);
  for (std::string& name : TComponentProperty::GetValues()) values.push_back(std::move(name));
  return values;
}

std::vector<std::string> TVUXAssistPageProperty::GetValues() const {
  std::vector<std::string> names;
  if (const auto* wizard = dynamic_cast<const TVUXAssist*>(&GetComponent())) {
    for (int index = 0; index < wizard->PageCount(); ++index) names.push_back(wizard->Pages(index)->Name());
  }
  return names;
}

void TVUXFileNameProperty::Edit() {
  using enum TOpenOption;
  const TOwned dialog(Create<TOpenDialog>(nullptr));
  dialog->SetOptions({ofHideReadOnly, ofExtensionDifferent, ofPathMustExist, ofFileMustExist});
  if (!Filter().empty()) dialog->SetFilter(Filter());
  if (!Title().empty()) dialog->SetTitle(Title());
  if (!DefaultExt().empty()) dialog->SetDefaultExt(DefaultExt());
  dialog->SetFileName(GetStrValue());
  if (dialog->Execute()) SetStrValue(dialog->FileName());
}

std::string_view TVUXHelpFileNameProperty::Filter() const { return design::IDS_HELPFILTER; }
std::string_view TVUXHelpFileNameProperty::Title() const { return design::IDS_HELPTITLE; }

}  // namespace vux
