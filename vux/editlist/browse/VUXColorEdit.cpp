/*
 * Edits a colour as text and can show it as a bar or as the colour of the letters. The text is the
 * only store of the colour: the dialog writes it through SetSelectedColor, and the painting
 * methods parse it anew when they need it. The paint style then decides how much room the text
 * gets, whether it is drawn and where the bar goes.
 */
#include <vux/editlist/browse/VUXColorEdit.h>

#include <vux/controls/buttons/VUXButtonBase.h>
#include <vux/core/themes/VUXTheme.h>

#include <vssym32.h>

namespace vux {

using enum TVUXColorEditPaint;

void TVUXColorEdit::Describe(TClassBuilder<Self>& type) {
  // Agrees with the SetReadOnly call in AfterConstruction; change both together.
  type.Publish("ReadOnly").Default(true);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TColorDialogOptions());
  type.Publish("CustomColors", &Self::CustomColors);
  type.Publish("ColorBarWidth", &Self::ColorBarWidth, &Self::SetColorBarWidth).Default(30);
  type.Publish("ColorBarHeight", &Self::ColorBarHeight, &Self::SetColorBarHeight).Default(-1);
  type.Publish("PaintStyle", &Self::PaintStyle, &Self::SetPaintStyle).Default(ceText);
  // The text holds it.
  type.Publish("SelectedColor", &Self::SelectedColor, &Self::SetSelectedColor).Stored(false);
}

void TVUXColorEdit::AfterConstruction() {
  Base::AfterConstruction();
  SetBrowseGlyph(VUXGetGlyphKind(TVUXGlyphKind::gkColor));
  SetReadOnly(true);
}

TColor TVUXColorEdit::SelectedColor() const {
  if (const std::optional<TColor> color = TryStringToColor(Text())) return *color;
  // That puts the text in order; the colour that it stands for stays the same.
  const_cast<Self*>(this)->SetSelectedColor(clRed);
  return clRed;
}

void TVUXColorEdit::DoBrowse() {
  const TLifeGuard alive(this);
  const TOwned<TColorDialog> dialog = CreateOwned<TColorDialog>();
  dialog->SetOptions(options_);
  dialog->SetCustomColors(custom_colors_);
  // Execute handles messages while the dialog is open, and a handler may free the edit in that
  // time.
  if (dialog->Execute() && alive) SetSelectedColor(dialog->Color());
}

// Painting

void TVUXColorEdit::SetPaintStyle(TVUXColorEditPaint value) {
  if (!StoreIfChanged(paint_style_, value)) return;
  // This works one way: leaving ceColor does not make the edit writable again.
  if (value == ceColor) SetReadOnly(true);
  GetChange(nullptr);
}

// Keeps the text off the bar. With a bar width of 30, a text area from 0 to 100 becomes 0 to 70
// for ceTextColor and 30 to 100 for ceColorText.
void TVUXColorEdit::ModifyTextRect(TRect& rect) {
  Base::ModifyTextRect(rect);
  if (paint_style_ == ceTextColor) rect.right -= bar_width_;
  if (paint_style_ == ceColorText) rect.left += bar_width_;
}

void TVUXColorEdit::DrawText(int pos, std::string_view text) {
  // A text that names no colour has no bar to cover it, so it stays visible even with ceColor.
  const bool is_covered = paint_style_ == ceColor && TryStringToColor(Text());
  Base::DrawText(pos, is_covered ? std::string_view() : text);
}

void TVUXColorEdit::DrawSpecialTextBackground(TCanvas& canvas, const TRect& rect) {
  const std::optional<TColor> color = TryStringToColor(Text());
  if (!color || IsOneOf(paint_style_, ceText, ceColoredText)) return;
  TRect bar = rect;
  // Measured from the top, so a lower bar leaves the space beneath it free.
  if (bar_height_ != -1) bar.bottom = bar.top + bar_height_;
  // For a rect from 0 to 100 and a width of 30, the bar runs from 70 to 100 here and from 0 to 30
  // in the next case. With ceColor it keeps the full width.
  if (paint_style_ == ceTextColor) bar.left = bar.right - bar_width_;
  if (paint_style_ == ceColorText) bar.right = bar.left + bar_width_;

  const TSavedCanvas saved(canvas);
  // The bar's size is set freely, so a bar larger than the rect must be cut off at its edges.
  const TSavedClip clip(canvas.Handle(), rect);
  canvas.Brush().SetColor(*color);
  canvas.Rectangle(bar);
}

TColor TVUXColorEdit::TextColor() {
  const TColor plain = Base::TextColor();
  return paint_style_ == ceColoredText ? TryStringToColor(Text()).value_or(plain) : plain;
}

// Being read-only is this edit's usual state, so it does not show.
TVUXThemeElement TVUXColorEdit::GetXPBevelParams() const {
  // The order is the precedence: an edit that has both the mouse and the focus is drawn hot.
  const int state = !Enabled() ? ETS_DISABLED : MouseAbove() ? ETS_HOT : Focused() ? ETS_FOCUSED : ETS_NORMAL;
  return {L"EDIT", EP_EDITTEXT, state};
}

}  // namespace vux
