/*
 * Paints a calendar cell in layers and fits its text into a mask. Paint calls MakeOutStr for the
 * text, while the fonts, bevel and fill come from the cell's own objects.
 */
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/editlist/calendar/VUXCalendarCell.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {

void TVUXCalendarCell::Describe(TClassBuilder<Self>& type) {
  type.Publish("Font", &Self::Font);
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("Bevel", &Self::Bevel);
  type.Publish("FillObject", &Self::FillObject);
  type.Publish("Mask", &Self::Mask, &Self::SetMask).Default("");
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agCenter);
}

void TVUXCalendarCell::Assign(const TPersistent& source) {
  const auto* cell = dynamic_cast<const TVUXCalendarCell*>(&source);
  if (cell == nullptr) return Base::Assign(source);
  // The four setters below can each report a change; the update block gathers them with the two
  // plain assignments.
  BeginUpdate();
  SetFont(cell->font_);
  SetFont3D(cell->font_3d_);
  SetBevel(cell->bevel_);
  SetFillObject(cell->fill_object_);
  mask_ = cell->mask_;
  alignment_ = cell->alignment_;
  EndUpdate(true);
}

std::string TVUXCalendarCell::MakeOutStr(std::string_view text) const {
  // This also keeps the size() - 1 below from wrapping around on an empty mask.
  if (mask_.empty()) return std::string(text);
  std::size_t place = 0;
  while (place < mask_.size() - 1 && (mask_[place] != 'd' || (place > 0 && mask_[place - 1] == '/'))) ++place;
  // One character gives way to the whole text: with "12", the mask "d." gives "12.", "/d d" gives
  // "/d 12" and "xyz" gives "xy12".
  return std::string(mask_).replace(place, 1, text);
}

void TVUXCalendarCell::Paint(TCanvas& canvas, const TRect& rect, std::string_view text, TColor back_color) const {
  const TSavedClip clip(canvas.Handle(), rect);
  // Fill first, then the bevel on top of it, which also returns the space left for the text.
  fill_object_.FillCanvas(canvas, rect, back_color);
  const TRect inside = bevel_.PaintBevel(canvas, rect, false);
  canvas.SetFont(font_);
  // A clear brush lets the fill show between the letters.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  VUXDrawText(canvas, MakeOutStr(text), &font_3d_, inside,
              TVUXALIGNFLAGS[alignment_] | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
}

}  // namespace vux
