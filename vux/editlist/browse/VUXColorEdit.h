#pragma once

#include <vux/editlist/browse/VUXCustomBrowseEdit.h>
#include <vux/platform/stock/ColorDialog.h>

namespace vux {

/// The colour's name; the name in that colour; the name with a bar after it or before it; the bar alone.
VUX_ENUM(TVUXColorEditPaint, ceText, ceColoredText, ceTextColor, ceColorText, ceColor);

/// A field for a colour, with a button for the system's colour dialog. It starts read-only.
class TVUXColorEdit : public TVUXCustomBrowseEdit {
  VUX_CLASS(TVUXColorEdit, TVUXCustomBrowseEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The colour that the text names. A text that names none is rewritten as clRed.
  TColor SelectedColor() const;
  void SetSelectedColor(TColor value) { SetText(ColorToString(value)); }

  // For the dialog: see TColorDialog.
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }
  TStrings& CustomColors() { return custom_colors_; }
  const TStrings& CustomColors() const { return custom_colors_; }
  void SetCustomColors(const TStrings& value) { custom_colors_.Assign(value); }

  /// ceColor makes the edit read-only.
  TVUXColorEditPaint PaintStyle() const { return paint_style_; }
  void SetPaintStyle(TVUXColorEditPaint value);
  int ColorBarWidth() const { return bar_width_; }
  void SetColorBarWidth(int value) { StoreAndNotify(bar_width_, value); }
  /// -1 is the full height.
  int ColorBarHeight() const { return bar_height_; }
  void SetColorBarHeight(int value) { StoreAndNotify(bar_height_, value); }

 protected:
  void AfterConstruction() override;
  void DoBrowse() override;
  void ModifyTextRect(TRect& rect) override;
  using TVUXCustomEdit::DrawText;
  void DrawText(int pos, std::string_view text) override;
  void DrawSpecialTextBackground(TCanvas& canvas, const TRect& rect) override;
  TColor TextColor() override;
  TVUXThemeElement GetXPBevelParams() const override;

 private:
  TStringList custom_colors_;
  TColorDialogOptions options_;
  TVUXColorEditPaint paint_style_ = TVUXColorEditPaint::ceText;
  int bar_width_ = 30;
  int bar_height_ = -1;
};

}  // namespace vux
