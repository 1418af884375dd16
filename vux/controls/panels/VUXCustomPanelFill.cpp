/*
 * Paints a panel with a fill, a bevel and a caption that may be turned, and tells its children
 * when what lies behind them changes. GetChange is the centre: setters, messages and the image
 * list report to it, and it picks the notification by the sender. The back bitmap is filled in
 * PaintOwnBackground and given its effects in FinishBack, while Paint adds the bevel and the
 * caption on top.
 */
#include <vux/controls/panels/VUXCustomPanelFill.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXListPicture.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {

void TVUXCustomPanelFill::Describe(TClassBuilder<Self>& type) {
  type.Declare("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agCenter);
  type.Declare("FillObject", &Self::FillObject);
  type.Declare("FontFX", &Self::FontFX);
  type.Declare("TransparentBorder", &Self::TransparentBorder, &Self::SetTransparentBorder).Default(false);
}

TVUXCustomPanelFill::TVUXCustomPanelFill() {
  IncludeStyle({csSetCaption});
  ForwardChangesOf(font_fx_, fill_object_);
}

void TVUXCustomPanelFill::SetAlignment(TVUXAlignment value) {
  // With the font as the sender, GetChange goes to Base and notifies no children, since only the
  // caption moves.
  if (StoreIfChanged(alignment_, value)) GetChange(&Font());
}

void TVUXCustomPanelFill::SetTransparentBorder(bool value) {
  if (StoreIfChanged(transparent_border_, value)) Invalidate();
}

HPALETTE TVUXCustomPanelFill::GetPalette() { return fill_object_.GetPalette(); }

// Changes

void TVUXCustomPanelFill::GetChange(TObject* sender) {
  const TLifeGuard alive(this);
  Base::GetChange(sender);
  if (!alive) return;
  if (sender == &font_fx_) {
    // This comes before the test for loading, so an angle read from a form also gets a font that
    // can be turned.
    VUXMakeFontTurnable(Font(), font_fx_.Angle());
    if (alive) NotifyControls(CM_FONTCHANGED);
    return;
  }
  if (IsLoading()) return;
  if (sender == &fill_object_ || IsBackFX(sender)) {
    NotifyControls(CM_VUXBACKCHANGED);
  } else if (sender == &Bevel()) {
    NotifyControls(CM_COLORCHANGED);
  }
}

void TVUXCustomPanelFill::GetIMLChange(TObject*) {
  VUXTakeListPicture(fill_object_, *this);
  // A new list picture is handled as a change of the fill, so the children hear of it too.
  GetChange(&fill_object_);
}

void TVUXCustomPanelFill::Resize() {
  const TLifeGuard alive(this);
  Base::Resize();
  // A gradient spans the whole panel, so a new size changes its colours behind the children as
  // well.
  if (alive && IsGradient()) NotifyControls(CM_COLORCHANGED);
}

void TVUXCustomPanelFill::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
      Base::Dispatch(message);
      if (alive) GetChange(nullptr);
      return;
    case CM_FONTCHANGED:
      Base::Dispatch(message);
      if (alive) CMFontChanged();
      return;
    case CM_PARENTFONTCHANGED:
      return CMParentFontChanged(message);
    default:
      return Base::Dispatch(message);
  }
}

void TVUXCustomPanelFill::CMFontChanged() {
  // Tells CMParentFontChanged that the font changed while Base was handling its message.
  has_font_changed_ = true;
  SetParentFont(false);
  GetChange(&font_fx_);
}

/// The platform turns ParentFont on again when it has handed a font down.
void TVUXCustomPanelFill::CMParentFontChanged(TMessage& message) {
  const TLifeGuard alive(this);
  // Cleared first, so that afterwards it is true only if CM_FONTCHANGED arrived during the
  // dispatch. ParentFont is then turned off again; otherwise it stays as Base left it.
  has_font_changed_ = false;
  Base::Dispatch(message);
  if (alive && has_font_changed_) SetParentFont(false);
}

// The back bitmap

bool TVUXCustomPanelFill::IsGradient() const { return fill_object_.Style() == TVUXFillStyle::sfGradient; }

// A gradient has the bitmap made as if `force` were set, whatever the caller passed.
void TVUXCustomPanelFill::CreateBack(bool force) { Base::CreateBack(force || IsGradient()); }

bool TVUXCustomPanelFill::HasOwnBackground() const { return !fill_object_.GetEmpty(); }

void TVUXCustomPanelFill::PaintOwnBackground(TBitmap& bitmap) {
  fill_object_.FillCanvas(bitmap.Canvas(), bitmap.Rect(), Color());
}

void TVUXCustomPanelFill::FinishBack(TBitmap& bitmap) {
  // The format is set before the effects run, and is the one that DrawThroughEffects in the base
  // panel gives them too.
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  DestroyBackFXBuffer();  // what it holds was made from the previous bitmap
  DrawBackFX(bitmap);
}

// Painting

bool TVUXCustomPanelFill::GetEmpty() const { return Base::GetEmpty() && fill_object_.GetEmpty() && Caption().empty(); }

void TVUXCustomPanelFill::Paint() {
  if (IsLoading()) return;
  FillControl();
  if (GetEmpty()) {
    if (IsDesigning()) DrawDashedFrame();
    return;
  }
  // A flat panel without the focus flag paints no bevel, so its caption gets the whole client
  // area; otherwise it gets what PaintBevel leaves.
  const bool hides_bevel = Flat() && !FocusFlag();
  DrawCaption(hides_bevel ? ClientRect() : Bevel().PaintBevel(Canvas(), ClientRect(), transparent_border_), alignment_);
}

void TVUXCustomPanelFill::DrawCaption(const TRect& rect, TVUXAlignment alignment) {
  // The plain caption is a single line in which an ampersand is shown as itself.
  DrawCaptionText(rect, alignment, false, false, 0);
}

void TVUXCustomPanelFill::DrawCaptionText(TRect rect, TVUXAlignment alignment, bool multi_line, bool show_accel_char,
                                          UINT options) {
  const std::string caption = Caption();
  if (caption.empty()) return;
  // The reading order is added once, up front, because measuring and drawing both use these
  // options and have to agree.
  options = DrawTextBiDiModeFlags(options);

  // Measuring a turned text moves its starting point, which in FontFX itself would cause another painting.
  TVUXFxCaption effects;
  effects.Assign(font_fx_);
  if (effects.Angle() != 0 && alignment_ != TVUXAlignment::agTopLeft) {
    rect = VUXAlignTextRect(alignment, caption, &effects, rect, Font(), multi_line, show_accel_char, options);
  }

  const UINT flags = options | TVUXALIGNFLAGS[alignment] | DT_EXPANDTABS | (multi_line ? 0 : DT_SINGLELINE) |
                     (show_accel_char ? 0 : DT_NOPREFIX);
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.SetFont(Font());
  // Confines the text and its effects to `rect`, so an overlong caption is cut off there.
  const TSavedClip clip(canvas.Handle(), rect);
  VUXDrawTextExt(canvas, caption, &effects, rect, flags, VUXTextStyleOf(*this));
}

}  // namespace vux
