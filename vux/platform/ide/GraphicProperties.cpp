/*
 * Shows colours, fonts, font names and pictures as inspector text and opens the dialogs that
 * change them. Each Edit() loads the first object's value into a dialog or a copy, so the edited
 * objects stay as they are until the dialog is accepted. The result then goes through the base's
 * setters, which write it to all selected objects and tell the designer.
 */
#include <vux/platform/ide/GraphicProperties.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/ide/EditorDialogs.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/ColorDialog.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FontDialog.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {

std::string TColorProperty::GetValue() const { return ColorToString(static_cast<TColor>(GetOrdValue())); }

void TColorProperty::Edit() {
  const auto dialog = CreateOwned<TColorDialog>();
  dialog->SetColor(static_cast<TColor>(GetOrdValue()));
  if (dialog->Execute()) SetOrdValue(dialog->Color());
}

void TColorProperty::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  // Without a common value there is no one colour to show, and GetOrdValue() would give that of
  // the first object.
  if (!AllEqual()) return DefaultPropertyDrawValue(*this, canvas, rect);
  const auto color = static_cast<TColor>(GetOrdValue());
  // A square as high as the row: in a cell from (100, 20) to (200, 36) the gray frame spans 101 to
  // 115 across, the colour 102 to 114, and the text cell starts at 118.
  const TRect swatch = Bounds(rect.left, rect.top, rect.Height(), rect.Height()).Inflated(-1, -1);
  canvas.FillRect(rect);
  canvas.FillRect(swatch, clGray);
  canvas.FillRect(swatch.Inflated(-1, -1), IsOneOf(color, clNone, clDefault) ? clWindow : color);
  DefaultPropertyDrawValue(*this, canvas, {swatch.right + 3, rect.top, rect.right, rect.bottom});
}

void TFontProperty::Edit() {
  const auto dialog = CreateOwned<TFontDialog>();
  const TFont& font = *GetObjectValue<TFont>();
  dialog->Font().Assign(font);
  if (!dialog->Execute()) return;
  if (!AllEqual() || !dialog->Font().SameAs(font)) SetObjectValue(&dialog->Font());
}

std::vector<std::string> TFontNameProperty::GetValues() const { return Screen().Fonts(); }

std::string TPictureProperty::GetValue() const {
  const auto* picture = GetObjectValue<TPicture>();
  // The property may hold a TPicture, whose graphic is asked for, or a TGraphic directly.
  const TGraphic* graphic = picture != nullptr ? picture->Graphic() : GetObjectValue<TGraphic>();
  return graphic == nullptr || graphic->Empty() ? std::string(srNone) : Format("(%s)", graphic->ClassName());
}

void TPictureProperty::Edit() {
  TPicture copy;
  const auto* graphic = GetObjectValue<TGraphic>();
  copy.Assign(*GetObjectValue<TPersistent>());
  const bool wants_icon = dynamic_cast<const TIcon*>(graphic) != nullptr;
  // No graphic here means that the property holds a TPicture, which takes any kind; otherwise the
  // filter keeps to the kind of graphic held.
  const std::string_view filter = graphic == nullptr ? kPictureFilter : wants_icon ? kIconFilter : kBitmapFilter;
  if (!EditPicture(copy, filter)) return;
  if (graphic == nullptr) return SetObjectValue(&copy);
  if (!copy.Empty()) return SetObjectValue(copy.Graphic());
  // Clearing still needs an object to assign from, so an icon property gets the copy's icon and
  // any other its bitmap.
  SetObjectValue(wants_icon ? static_cast<TGraphic*>(&copy.Icon()) : &copy.Bitmap());
}

}  // namespace vux
