/*
 * Draws a caption in its own font and effect, and keeps those two compatible. Both report to
 * FontChanged, which corrects one to suit the other and passes the change on. DrawCaption turns
 * the settings into DrawText flags, and measures the text first where NeedsMeasuring finds that
 * flags cannot place it.
 */
#include <vux/core/appearance/VUXCaption.h>

#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

using enum TVUXAlignment;

void TVUXCaption::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(agCenter);
  type.Publish("Caption", &Self::Caption, &Self::SetCaption).As(kCaptionType).Default("");
  type.Publish("Font", &Self::Font);
  type.Publish("FontFX", &Self::FontFX);
  type.Publish("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
}

TVUXCaption::TVUXCaption() {
  font_.OnChange = {this, &Self::FontChanged};
  font_fx_.OnChange = {this, &Self::FontChanged};
}

TVUXCaption::TVUXCaption(std::string_view caption, std::string_view font_name, int font_size, TColor font_color,
                         TNotifyEvent on_change)
    : TVUXCaption() {
  caption_ = caption;
  font_.SetName(font_name);
  if (font_size > 0) font_.SetSize(font_size);
  font_.SetColor(font_color);
  own_caption_ = true;
  // Connected last, so that the font settings above do not reach the owner's handler.
  OnChange = std::move(on_change);
}

void TVUXCaption::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXCaption*>(&source);
  if (other == nullptr) return Base::Assign(source);
  BeginUpdate();
  font_.Assign(other->font_);
  font_fx_.Assign(other->font_fx_);
  alignment_ = other->alignment_;
  caption_ = other->caption_;
  multi_line_ = other->multi_line_;
  EndUpdate(true);
}

void TVUXCaption::FontChanged(TObject* sender) {
  const TLifeGuard alive(this);
  // The setting changed last wins. The correction can call this method again through the other
  // object's OnChange; that call finds the conflict gone and only notifies, which may destroy this
  // object.
  if (font_fx_.Angle() != 0 && !VUXIsTrueTypeFont(font_)) {
    if (sender == &font_) {
      font_fx_.SetAngle(0);
    } else {
      font_.SetName(VUX_DEFAULTFONT);
    }
  }
  if (alive) GetChange(sender);
}

bool TVUXCaption::NeedsMeasuring() const {
  if (font_fx_.Angle() != 0) return alignment_ != agTopLeft;
  // DrawText centres vertically or aligns to the bottom only with DT_SINGLELINE, so several lines
  // need measuring there. The comparison relies on the top alignments coming before agCenterLeft.
  return multi_line_ && alignment_ >= agCenterLeft;
}

void TVUXCaption::DrawCaption(TCanvas& canvas, std::string_view text, const TRect& rect, TVUXDrawTextStyles styles,
                              TColor back_color, TPoint clip_offset) {
  if (text.empty() && own_caption_) text = caption_;
  const bool accel_char = styles.Contains(TVUXDrawTextStyle::dtAccelChar);
  UINT flags = TVUXALIGNFLAGS[alignment_] | DT_WORDBREAK | DT_EXPANDTABS;
  if (!accel_char) flags |= DT_NOPREFIX;
  // Turned text stays on one line even when MultiLine is set.
  if (font_fx_.Angle() != 0 || !multi_line_) flags |= DT_SINGLELINE;

  const TRect place = NeedsMeasuring()
                          ? VUXAlignTextRect(alignment_, text, &font_fx_, rect, font_, multi_line_, accel_char, flags)
                          : rect;
  canvas.Brush().SetColor(back_color);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.SetFont(font_);
  VUXDrawTextExt(canvas, text, &font_fx_, place, flags, styles, rect.Moved(clip_offset));
}

}  // namespace vux
