/*
 * Implements the list, the selection and the dialog of colours once for two root controls, then
 * the measuring and painting in which the combo box and the list box differ. CreateColorList makes
 * the items from custom_colors_ in custom mode and otherwise from the options as well. The
 * selected colour is not stored but parsed from the selected item. Painting goes from SwatchOf
 * through VUXDrawColorSwatch to the control's own text output.
 */
#include <vux/editlist/pickers/VUXColorPickers.h>

#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/core/text/VUXCodedStrings.h>

#include <algorithm>

namespace vux {

// What the two share

template <class Root>
TVUXColorPicker<Root>::TVUXColorPicker() {
  // A change made straight through CustomColors() remakes the items this way too.
  custom_colors_.OnChange = {this, &TVUXColorPicker::CustomColorsChanged};
}

template <class Root>
TColor TVUXColorPicker<Root>::GetColor(int index) const {
  if (!this->HasItem(index)) return kUnknownColor;
  const std::string item = this->Items()[index];
  return TryStringToColor(custom_mode_ ? VUXGetSecondString(item, '=') : item).value_or(kUnknownColor);
}

template <class Root>
std::string TVUXColorPicker<Root>::GetColorName(int index) const {
  if (!this->HasItem(index)) return {};
  const std::string item = this->Items()[index];
  return custom_mode_ ? VUXGetFirstString(item, '=') : item;
}

template <class Root>
void TVUXColorPicker<Root>::SetSelectedColor(TColor value) {
  this->ItemsNeeded();
  if (custom_mode_) {
    // The first match is selected and ends the loop, since SelectedColor() then equals the value.
    // Without a match the selection stays as it was. SelectionSet is not called in this mode.
    for (int index = 0; index < this->Count() && SelectedColor() != value; ++index) {
      if (GetColor(index) == value) this->SetItemIndex(index);
    }
    return;
  }
  const std::string item = ColorToString(value);
  if (item == this->ItemText()) return;
  int index = this->Items().IndexOf(item);
  // A missing colour is added only if the options allow it and it is not clNone; otherwise the
  // index stays negative and nothing is selected.
  if (index < 0 && options_.Contains(coAllowAnyColor) && value != clNone) index = this->Items().Add(item);
  this->SetItemIndex(index);
  SelectionSet();
}

template <class Root>
void TVUXColorPicker<Root>::CreateColorList() {
  // Read before the items go, since the colour is known only from the selected item. The inner
  // block ends the update before the colour is selected again.
  const TColor selected = SelectedColor();
  {
    TStrings& items = this->Items();
    const TUpdateScope update(items);
    items.Clear();
    for (const std::string& item :
         custom_mode_ ? custom_colors_.ToVector() : VUXListColorItems(options_, custom_colors_)) {
      items.Add(item);
    }
  }
  if (selected != kUnknownColor) SetSelectedColor(selected);
}

template <class Root>
void TVUXColorPicker<Root>::CustomColorsChanged(TObject*) {
  if (!this->IsLoading()) CreateColorList();
}

template <class Root>
void TVUXColorPicker<Root>::SetCustomColors(const TStrings& value) {
  if (custom_mode_) return custom_colors_.Assign(value);
  // The valid lines are copied out before the list is cleared, so `value` may be custom_colors_
  // itself.
  const std::vector<std::string> lines = VUXValidCustomColors(value);
  const TUpdateScope update(custom_colors_);
  custom_colors_.Clear();
  for (const std::string& line : lines) custom_colors_.Add(line);
}

template <class Root>
void TVUXColorPicker<Root>::SetCustomMode(bool value) {
  if (vux::StoreIfChanged(custom_mode_, value) && !this->IsLoading()) CreateColorList();
}

template <class Root>
void TVUXColorPicker<Root>::SetOptions(TVUXColorCBOptions value) {
  options_ = value;
  if (!custom_mode_ && !this->IsLoading()) CreateColorList();
}

template <class Root>
void TVUXColorPicker<Root>::SetDisplayStyle(TVUXColorCBStyle value) {
  if (vux::StoreIfChanged(display_style_, value)) LookChanged();
}

template <class Root>
void TVUXColorPicker<Root>::LoadCustomColors(const TCustomIniFile* ini_file, std::string_view section) {
  VUXLoadCustomColorList(ini_file, section, custom_colors_);
}

template <class Root>
void TVUXColorPicker<Root>::SaveCustomColors(TCustomIniFile* ini_file, std::string_view section) const {
  VUXSaveCustomColorList(ini_file, section, custom_colors_);
}

template <class Root>
bool TVUXColorPicker<Root>::ExecuteEnh(TStrings& list) {
  if (custom_mode_) return false;
  const TOwned<TColorDialog> dialog = CreateOwned<TColorDialog>(this);  // so it dies if the picker does
  dialog->SetCustomColors(list);
  dialog->SetOptions(dlg_options_);
  dialog->SetColor(SelectedColor());
  dialog->SetHelpContext(dlg_help_context_);
  OnBeforeDialogShow(this, *dialog);
  // The handlers and the dialog's message loop can destroy the picker and the dialog with it, so
  // the pointer is tested again before each use.
  const bool confirmed = dialog && dialog->Execute();
  // The list comes first: when it is custom_colors_, assigning it remakes the items, and the new
  // colour is then looked up among them.
  if (confirmed && dialog) list.Assign(dialog->CustomColors());
  if (confirmed && dialog) SetSelectedColor(dialog->Color());
  if (dialog) OnAfterDialogShow(this, *dialog);
  return confirmed;
}

template <class Root>
void TVUXColorPicker<Root>::Dispatch(TMessage& message) {
  // Handling a message can destroy the control, so its members are touched afterwards only if the
  // guard still holds.
  const TLifeGuard alive(this);
  Root::Dispatch(message);
  if (alive && message.Msg == CM_FONTCHANGED) LookChanged();
}

template <class Root>
void TVUXColorPicker<Root>::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The click that opens the dialog is not passed on to Root.
  if (button == TMouseButton::mbRight && options_.Contains(coAllowDialog) && !custom_mode_ && !this->IsDesigning()) {
    Execute();
  } else {
    Root::MouseDown(button, shift, x, y);
  }
}

template <class Root>
TVUXColorSwatch TVUXColorPicker<Root>::SwatchOf(int index) const {
  // A painted copy shows the bound value whatever the index says; with the default of clNone
  // nothing is drawn.
  if (this->InState(TControlStateFlag::csPaintCopy)) return {GetColorValue(), ColorToString(GetColorValue())};
  return VUXColorSwatchOf(this->Items()[index]);
}

// The members are defined here and not in the header, so each Root needs its instantiation here,
// matched by an extern one there.
template class TVUXColorPicker<TVUXCustomComboBox>;
template class TVUXColorPicker<TVUXCustomDerivedImageListBox>;

// The combo box

void TVUXCustomColorComboBox::Describe(TClassBuilder<Self>& type) {
  PublishColorPicker(type);
  type.Publish(kPickerProperties);
  type.Publish("Sorted");
  type.Publish(kPickerEvents);
  type.Publish(kComboPlacement);
}

TVUXCustomColorComboBox::TVUXCustomColorComboBox() {
  SetStyle(csOwnerDrawVariable);
  Self::LookChanged();
}

void TVUXCustomColorComboBox::LookChanged() {
  constexpr int kTextPadding = 2;
  const TLifeGuard alive(this);
  // The item height comes first because FieldHeight is worked out from it.
  SetItemHeight(VUXGetFontHeight(Font()) + kTextPadding);
  // The field's height follows the style as well.
  if (alive) RecreateWnd();
  if (alive) AdjustSize();
}

void TVUXCustomColorComboBox::MeasureItem(int, int& height) {
  // In an item 15 high, the inset of 3 above and below leaves a swatch 9 high.
  constexpr int kSwatchOnlyItemHeight = 15;
  height = DisplayStyle() == csColor ? kSwatchOnlyItemHeight : ItemHeight();
}

int TVUXCustomColorComboBox::FieldHeight() const {
  constexpr int kSwatchOnlyHeight = 25;
  constexpr int kBorder = 9;
  const int wanted = DisplayStyle() == csColor ? kSwatchOnlyHeight : ItemHeight() + kBorder;
  // The system adds its frame to the field.
  return std::max(wanted - (HeightForField(ItemHeight()) - ItemHeight()), 1);
}

void TVUXCustomColorComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  const TVUXColorSwatch swatch = SwatchOf(index);
  PrepareItemText(state);
  if (const std::optional<TPoint> at = VUXDrawColorSwatch(Canvas(), rect, swatch.color, DisplayStyle())) {
    Canvas().TextRect(rect, at->x, at->y, swatch.name);
  }
}

// The list box

void TVUXCustomColorListBox::Describe(TClassBuilder<Self>& type) { PublishColorPicker(type); }

void TVUXCustomColorListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  const TVUXColorSwatch swatch = SwatchOf(index);
  const TRect content = ContentRect(rect);
  const std::optional<TPoint> at = VUXDrawColorSwatch(Canvas(), content, swatch.color, DisplayStyle());
  if (!at) return;
  // The clip keeps a long name inside the content, and DT_NOPREFIX shows an ampersand in it as it
  // is.
  const TSavedClip clip(Canvas().Handle(), content);
  VUXDrawTextExt(Canvas(), swatch.name, &Font3D(), {at->x, at->y, content.right, content.bottom},
                 DrawTextBiDiModeFlags(DT_SINGLELINE | DT_NOPREFIX), TextStyle());
}

}  // namespace vux
