#include <vux/design/services/VUXCPPickers.h>

#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXStrEditorDlg.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/ColorDialog.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FontDialog.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>

#include <limits>

namespace vux {
namespace {

constexpr int kFontDialogHelp = 25000;
constexpr int kColorDialogHelp = 25010;

constexpr std::string_view kBitmapExtension = "bmp";

using enum TVUXListItemClassType;

constexpr char kPathValue[] = "Path";

/// The section of the editor settings that a kind of list keeps its folder in.
std::string_view ListSection(TVUXListItemClassType kind) {
  constexpr TEnumArray<TVUXListItemClassType, std::string_view> kSections = {
      "TVUXImageList", "TVUXBitmapList", "TVUXWaveList", "TVUXStringList", "TVUXGenericList", "TVUXRTFList", ""};
  return kSections[kind];
}

/// The platform's text for a file that cannot be opened, without the name that it would name.
std::string CannotOpenFile() { return TrimRight(Format(SFOpenError, "")); }

}  // namespace

TColor VUXCPGetColor(TColor color) {
  const auto dialog = CreateOwned<TColorDialog>(&Application());
  VUXLoadIDECustomColor(dialog->CustomColors());
  dialog->SetColor(color);
  dialog->SetHelpContext(kColorDialogHelp);
  dialog->SetOptions({TColorDialogOption::cdShowHelp});
  const bool chosen = dialog->Execute();
  VUXSaveIDECustomColor(dialog->CustomColors());
  return chosen ? dialog->Color() : color;
}

bool VUXCPGetFont(TFont& font) {
  const auto dialog = CreateOwned<TFontDialog>(&Application());
  dialog->SetFont(font);
  dialog->SetHelpContext(kFontDialogHelp);
  dialog->SetOptions(dialog->Options() + TFontDialogOption::fdForceFontExist + TFontDialogOption::fdShowHelp);
  if (!dialog->Execute()) return false;
  font.Assign(dialog->Font());
  return true;
}

bool VUXCPGetBitmap(TBitmap& bitmap) {
  const auto dialog = CreateOwned<TOpenPictureDialog>();
  dialog->SetDefaultExt(kBitmapExtension);
  dialog->SetFileName("*." + std::string(kBitmapExtension));
  dialog->SetFilter(kBitmapFilter);
  if (!dialog->Execute()) return false;
  bitmap.LoadFromFile(dialog->FileName());
  return true;
}

std::optional<std::string> VUXCPPickCaption(std::string_view text, int max_length) {
  auto dialog = CreateOwned<TVUXStrEditorDlg>();
  dialog->SetCaption("String-Editor");
  dialog->RespectSystemGradient();
  TMemo& memo = dialog->Memo();
  memo.SetScrollBars(TScrollStyle::ssBoth);
  memo.SetText(text);
  memo.SetMaxLength(max_length < 0 ? std::numeric_limits<int>::max() : max_length);
  memo.SelectAll();
  if (!dialog->Execute()) return std::nullopt;
  return memo.Text();
}

bool VUXCPGetGraphicList(TVUXGraphicList& list) {
  auto dialog = CreateOwned<TOpenPictureDialog>();
  dialog->SetDefaultExt(kBitmapExtension);
  using enum TOpenOption;
  dialog->SetOptions({ofHideReadOnly, ofAllowMultiSelect, ofPathMustExist, ofFileMustExist, ofEnableSizing});
  if (!dialog->Execute()) return false;
  const TScopedCursor hour_glass(crHourGlass);
  for (const std::string& file : dialog->Files()) {
    TVUXGraphicListItem& item = list.Graphics().Add();
    try {
      item.Picture().LoadFromFile(file);
    } catch (const Exception&) {
      ShowMessage(Format("%s:\r%s", CannotOpenFile(), file));
    }
  }
  return true;
}

std::string VUXCPGetFilter(TVUXListItemClassType kind) {
  constexpr TEnumArray<TVUXListItemClassType, std::string_view> kWords = {"Image",   "Bitmap", "Wave", "String",
                                                                          "Generic", "RTF",    ""};
  if (kind == icInvalid) return "";
  const std::string suffix = VUXICGetSuffix(kind, true);
  return std::string(kWords[kind]) + "List-Files (*" + suffix + ")|*" + suffix;
}

void VUXSaveListPath(TVUXListItemClassType kind, std::string_view path) {
  TRegIniFile settings(WEXOLAN_REGISTRYPATH());
  settings.WriteString(ListSection(kind), kPathValue, path);
}

std::string VUXRestoreListPath(TVUXListItemClassType kind) {
  const TRegIniFile settings(WEXOLAN_REGISTRYPATH(), HKEY_CURRENT_USER, true);
  return settings.ReadString(ListSection(kind), kPathValue, "");
}

}  // namespace vux
