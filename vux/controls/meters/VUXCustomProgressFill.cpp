#include <vux/controls/meters/VUXCustomProgressFill.h>

#include <vux/controls/base/VUXListPicture.h>

namespace vux {

void TVUXCustomProgressFill::Describe(TClassBuilder<Self>& type) {
  type.Declare("Bar3D", &Self::Bar3D, &Self::SetBar3D).Default(TVUXBorderStyle::lsNone);
  type.Declare("BrushBackColor", &Self::BrushBackColor, &Self::SetBrushBackColor).Default(clBtnFace);
  type.Declare("FillObject", &Self::FillObject);
}

void TVUXCustomProgressFill::DrawBar(TCanvas& canvas, const TAreas& areas) {
  if (!areas.bar.IsEmpty()) {
    // The canvas may hold only the part of the meter that shows, its origin moved; the clip is in its pixels.
    POINT origin{};
    GetWindowOrgEx(canvas.Handle(), &origin);
    fill_object_.ClipFill(canvas, areas.bar, brush_back_color_, -TPoint(origin));
  }
  canvas.SetPen(TPen());  // a gradient leaves it clear
  DrawBarFrame(canvas, areas.bar, bar_3d_);
  const bool is_plain = IsOneOf(fill_object_.Style(), TVUXFillStyle::sfNone, TVUXFillStyle::sfBrush);
  DrawCaption(canvas, areas, is_plain ? std::optional(fill_object_.Brush().Color()) : std::nullopt);
}

void TVUXCustomProgressFill::GetIMLChange(TObject* sender) {
  VUXTakeListPicture(fill_object_, *this);
  Base::GetIMLChange(sender);
}

}  // namespace vux
