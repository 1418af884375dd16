/*
 * Keeps a pen's attributes in one value and turns them into what GDI needs. Colour, style and
 * width go into the pen object, while the mode is handed out separately as a raster operation.
 */
#include <vux/platform/graphics/Pen.h>

namespace vux {

void TPen::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBlack);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(TPenMode::pmCopy);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TPenStyle::psSolid);
  type.Publish("Width", &Self::Width, &Self::SetWidth).Default(1);
}

void TPen::Assign(const TPersistent& source) {
  if (const auto* pen = dynamic_cast<const TPen*>(&source)) return StoreAndNotify(data_, pen->data_);
  Base::Assign(source);
}

void TPen::SetMode(TPenMode value) {
  // CreateObject does not use the mode, so a new mode needs no new GDI pen.
  if (StoreIfChanged(data_.mode, value)) Changed();
}

void TPen::SetWidth(int value) {
  // Zero is accepted, and GDI draws such a pen one pixel wide.
  if (value >= 0) StoreAndNotify(data_.width, value);
}

int TPen::RasterOperation() const {
  // Indexed by the mode's ordinal, so the order must match TPenMode: pmCopy is 4 and finds
  // R2_COPYPEN.
  static constexpr int kOperations[kEnumCount<TPenMode>] = {
      R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,        R2_COPYPEN,  R2_NOTCOPYPEN,
      R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
      R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
  return kOperations[Ord(data_.mode)];
}

HGDIOBJ TPen::CreateObject(COLORREF rgb) const {
  static_assert(Ord(TPenStyle::psSolid) == PS_SOLID && Ord(TPenStyle::psInsideFrame) == PS_INSIDEFRAME);
  return CreatePen(Ord(data_.style), data_.width, rgb);
}

}  // namespace vux
