/*
 * Draws a bevel with DrawEdge from a shape and a style; a setter that changes either invalidates
 * the control, and Paint works out the edge afresh.
 */
#include <vux/platform/stock/Bevel.h>
#include <vux/platform/windowing/PropertyGroups.h>

namespace vux {

void TBevel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish("Shape", &Self::Shape, &Self::SetShape).Default(TBevelShape::bsBox);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TBevelStyle::bsLowered);
  type.Publish("Visible");
}

void TBevel::SetShape(TBevelShape value) {
  if (StoreIfChanged(shape_, value)) Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (StoreIfChanged(style_, value)) Invalidate();
}

void TBevel::Paint() {
  // Indexed by shape, so the order must follow TBevelShape. A lowered bsTopLine draws EDGE_ETCHED
  // along BF_TOP alone; bsSpacer has no sides and shows only its focus rectangle, while designing.
  constexpr TEnumArray<TBevelShape, int> kSides = {BF_RECT, BF_RECT, BF_TOP, BF_BOTTOM, BF_LEFT, BF_RIGHT, 0};
  const bool is_lowered = style_ == TBevelStyle::bsLowered;
  const UINT single = is_lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
  const UINT twofold = is_lowered ? EDGE_ETCHED : EDGE_BUMP;
  TRect rect = ClientRect();
  DrawEdge(Canvas().Handle(), &rect, shape_ == TBevelShape::bsBox ? single : twofold, kSides[shape_]);
  if (shape_ == TBevelShape::bsSpacer && IsDesigning()) Canvas().DrawFocusRect(rect);
}

}  // namespace vux
