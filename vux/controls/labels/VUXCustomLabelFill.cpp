#include <vux/controls/labels/VUXCustomLabelFill.h>
#include <vux/controls/labels/VUXLabelPainting.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXDrawText.h>

namespace vux {

void TVUXCustomLabelFill::Describe(TClassBuilder<Self>& type) {
  type.Declare("BrushBackColor", &Self::BrushBackColor, &Self::SetBrushBackColor).Default(clBtnFace);
  type.Declare("FillObject", &Self::FillObject);
  type.Declare("ParentFont").NoDefault();
}

TVUXCustomLabelFill::TVUXCustomLabelFill() {
  Font().SetName(VUX_DEFAULTFONT);
  Font().SetSize(28);
  ForwardChangesOf(fill_);
}

void TVUXCustomLabelFill::GetIMLChange(TObject* sender) {
  VUXTakeListBitmap(fill_, *this);
  Base::GetIMLChange(sender);
}

void TVUXCustomLabelFill::PaintLabel() {
  if (fill_.GetEmpty() || !Enabled()) return Base::PaintLabel();
  if (!Transparent()) FillControl();
  const TRect area = VUXPaintLabelBevel(*this, Bevel(), ClientRect());
  VUXPaintFilledText(*this, area, fill_, brush_back_color_, [this](TCanvas& mask, const TRect& rect) {
    const std::string text = GetLabelText();
    const TTextPlace place = PlaceFxText(text, rect);
    mask.Brush().SetColor(Color());
    mask.SetFont(Font());
    VUXDrawText(mask, text, &FontFX(), place.rect, place.flags);
  });
}

}  // namespace vux
