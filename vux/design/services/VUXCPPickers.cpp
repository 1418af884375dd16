#include <vux/design/services/VUXCPPickers.h>

#include <vux/core/routines/VUXCustomColors.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/stock/ColorDialog.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FontDialog.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr int kFontDialogHelp = 25000;
constexpr int kColorDialogHelp = 25010;

constexpr std::string_view kBitmapExtension = "bmp";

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

}  // namespace vux
