/*
 * Turns a brush's colour, style and pattern into a GDI brush. The setters pass each new value to
 * StoreAndNotify, and CreateObject then chooses in a fixed order: clear wins over a pattern, and a
 * pattern wins over solid and hatched styles.
 */
#include <vux/platform/graphics/Brush.h>

#include <vux/platform/graphics/Bitmap.h>

namespace vux {

void TBrush::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clWhite);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TBrushStyle::bsSolid);
}

void TBrush::Assign(const TPersistent& source) {
  if (const auto* brush = dynamic_cast<const TBrush*>(&source)) return StoreAndNotify(data_, brush->data_);
  Base::Assign(source);
}

void TBrush::SetColor(TColor value) {
  // A hatched style survives a new colour: bsCross stays bsCross, and only bsClear turns into
  // bsSolid.
  StoreAndNotify(data_, TData{value, data_.style == TBrushStyle::bsClear ? TBrushStyle::bsSolid : data_.style, {}});
}

void TBrush::SetBitmap(const TBitmap* value) {
  const bool has_pattern = value != nullptr && !value->Empty();
  StoreAndNotify(data_.pattern, has_pattern ? std::make_shared<const TBitmap>(*value) : nullptr);
}

HGDIOBJ TBrush::CreateObject(COLORREF rgb) const {
  static_assert(Ord(TBrushStyle::bsDiagCross) - Ord(TBrushStyle::bsHorizontal) == HS_DIAGCROSS - HS_HORIZONTAL);
  if (data_.style == TBrushStyle::bsClear) return GetStockObject(NULL_BRUSH);  // deleting a stock object does no harm
  if (data_.pattern) return CreatePatternBrush(data_.pattern->Handle());
  if (data_.style == TBrushStyle::bsSolid) return CreateSolidBrush(rgb);
  // Both enumerations run in the same order, so the distance carries over: bsCross lies 4 after
  // bsHorizontal and gives HS_CROSS.
  return CreateHatchBrush(HS_HORIZONTAL + Ord(data_.style) - Ord(TBrushStyle::bsHorizontal), rgb);
}

}  // namespace vux
