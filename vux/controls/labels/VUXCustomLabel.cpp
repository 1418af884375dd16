#include <vux/controls/labels/VUXCustomLabel.h>
#include <vux/controls/labels/VUXLabelPainting.h>
#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {

void TVUXCustomLabel::Describe(TClassBuilder<Self>& type) {
  DeclareBevel(type);
  type.Declare("FontFX", &Self::FontFX);
}

TVUXCustomLabel::TVUXCustomLabel() { font_fx_.OnChange = {this, &Self::FontChange}; }

void TVUXCustomLabel::FontChange(TObject* sender) {
  if (!IsLoading() && font_fx_.Angle() != 0 && !VUXIsTrueTypeFont(Font())) {
    // The new font comes back here. If it is not to be had either, that call takes the angle away.
    if (sender == &font_fx_ && Font().Name() != VUX_DEFAULTFONT) return Font().SetName(VUX_DEFAULTFONT);
    if (sender == &Font()) font_fx_.SetAngle(0);
  }
  Base::FontChange(sender);
}

void TVUXCustomLabel::CorrectBounds() {
  if (!SizesItself()) return;
  const TSize size = MeasureText(GetLabelText(), font_fx_, GetBevelExtend(), GetOptionsFlag());
  SetSize(size.cx + VUXControlGapOf(*this), size.cy);
}

TVUXBaseLabel::TTextPlace TVUXCustomLabel::PlaceFxText(std::string_view text, const TRect& area) {
  if (AutoSize()) return {area, TextFlags()};
  if (font_fx_.Angle() == 0) return PlaceText(text, font_fx_, area);
  const bool is_in_corner = Alignment() == TVUXAlignment::agTopLeft;
  return {is_in_corner ? area : AlignedTextRect(text, font_fx_, area), TextFlags() | DT_SINGLELINE};
}

void TVUXCustomLabel::PaintLabel() {
  if (GetEmpty()) return Base::PaintLabel();
  if (!Transparent()) FillControl();
  TRect area = RectAfterGap();
  std::optional<TSavedClip> clip;
  if (GetBevelExtend() != 0) {
    area = VUXPaintLabelBevel(*this, Bevel(), area);
    clip.emplace(Canvas().Handle(), area);
  }
  const std::string text = GetLabelText();
  DrawLabelText(text, font_fx_, PlaceFxText(text, area));
}

}  // namespace vux
