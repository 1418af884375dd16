#include <vux/controls/labels/VUXCustomGraphicLabel.h>
#include <vux/controls/labels/VUXLabelPainting.h>
#include <vux/core/base/VUXConst.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

using enum TVUXTransLabelAttributes;

void TVUXCustomGraphicLabel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Attributes", &Self::Attributes, &Self::SetAttributes).Default(TVUXTransLabelAttr{taAutoToggled});
  type.Declare("BrushBackColor", &Self::BrushBackColor, &Self::SetBrushBackColor).Default(clBtnFace);
  type.Declare("Factor", &Self::Factor, &Self::SetFactor).Default(5);
  type.Declare("FillObject", &Self::FillObject);
  type.Declare("FontFX", &Self::FontFX);
  type.Declare("InvertCaption", &Self::InvertCaption, &Self::SetInvertCaption).Default(false);
  type.Declare("ParentFont").NoDefault();
  type.Declare("Perspective", &Self::Perspective, &Self::SetPerspective).Default(TVUXPerspective::tpBird);
  type.Declare("PerspectiveDepth", &Self::PerspectiveDepth, &Self::SetPerspectiveDepth).Default(5);
  type.Declare("Toggle", &Self::Toggle, &Self::SetToggle).As(kToggleType).Default(0);
  type.Declare("Transform", &Self::Transform, &Self::SetTransform).Default(TVUXTransLabelTypes::tmWave);
  type.Declare("Transparent").Default(false);
}

TVUXCustomGraphicLabel::TVUXCustomGraphicLabel() {
  DisableTransMode();
  Font().SetName(VUX_DEFAULTFONT);
  Font().SetSize(24);
  ForwardChangesOf(font_fx_, fill_);
}

void TVUXCustomGraphicLabel::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXCustomGraphicLabel*>(&source);
  if (other == nullptr) return Base::Assign(source);
  const bool auto_size = other->AutoSize();
  const bool invert_caption = InvertCaption();
  Base::SetAutoSize(false);
  font_fx_.Assign(other->font_fx_);
  SetFont(other->Font());
  fill_.Assign(other->fill_);
  figure_ = other->figure_;
  figure_.InvertCaption = invert_caption;
  Base::SetAutoSize(auto_size);
  GetChange(nullptr);
}

void TVUXCustomGraphicLabel::SetPerspectiveDepth(int value) {
  if (StoreIfChanged(figure_.PerspectiveDepth, value) && Attributes().Contains(taPerspective)) GetChange(nullptr);
}

void TVUXCustomGraphicLabel::SetToggle(TVUXToggle value) {
  if (StoreIfChanged(figure_.Toggle, value) && Attributes().Contains(taToggled)) GetChange(nullptr);
}

void TVUXCustomGraphicLabel::SetAutoSize(bool value) {
  if (value == AutoSize()) return;
  Base::SetAutoSize(value);
  GetChange(nullptr);
}

void TVUXCustomGraphicLabel::GetChange(TObject* sender) {
  if (IsLoading() || Parent() == nullptr) return;
  if (AutoSize()) {
    const TSize text = MeasureText();
    SetSize(text.cx + DblBevelExt(), text.cy + DblBevelExt());
  }
  Base::GetChange(sender);
}

void TVUXCustomGraphicLabel::GetIMLChange(TObject* sender) {
  VUXTakeListBitmap(fill_, *this);
  Base::GetIMLChange(sender);
}

void TVUXCustomGraphicLabel::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) return GetChange(nullptr);
  Base::Dispatch(message);
}

TSize TVUXCustomGraphicLabel::MeasureText() const {
  TScreenCanvas screen;
  const TSavedCanvas saved(screen);
  return CalcSize(screen, Font(), font_fx_, GetLabelText(), figure_).Size();
}

void TVUXCustomGraphicLabel::WriteLetters(TCanvas& canvas, const TRect& rect) const {
  const TSavedCanvas saved(canvas);
  SpecialTextOut(canvas, rect, Font(), font_fx_, GetLabelText(), figure_);
}

void TVUXCustomGraphicLabel::Paint() {
  if (IsLoading()) return;
  if (!Transparent()) FillControl();
  if (Caption().empty()) Base::Paint();
  const TRect area = VUXPaintLabelBevel(*this, Bevel(), ClientRect());
  if (fill_.GetEmpty()) return WriteLetters(Canvas(), area);
  VUXPaintFilledText(*this, area, fill_, brush_back_color_,
                     [this](TCanvas& mask, const TRect& rect) { WriteLetters(mask, rect); });
}

}  // namespace vux
