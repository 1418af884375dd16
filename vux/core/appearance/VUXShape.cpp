#include <vux/core/appearance/VUXShape.h>

#include <vux/core/routines/VUXNumbers.h>

namespace vux {

void TVUXShape::Describe(TClassBuilder<Self>& type) {
  type.Publish("Bevel", &Self::Bevel);
  type.Publish("Brush", &Self::Brush);
  type.Publish("RoundPercent", &Self::RoundPercent, &Self::SetRoundPercent).As(kPercentType).Default(33);
  type.Publish("Shadow", &Self::Shadow);
  type.Publish("Shape", &Self::Shape, &Self::SetShape).Default(TVUXShapeType::stRectangle);
  type.Publish("Square", &Self::Square, &Self::SetSquare).Default(false);
}

void TVUXShape::Assign(const TPersistent& source) {
  const auto* shape = dynamic_cast<const TVUXShape*>(&source);
  if (shape == nullptr) return Base::Assign(source);
  BeginUpdate();
  SetBevel(shape->bevel_);
  SetBrush(shape->brush_);
  SetShadow(shape->shadow_);
  round_percent_ = shape->round_percent_;
  shape_ = shape->shape_;
  square_ = shape->square_;
  EndUpdate(true);
}

void TVUXShape::SetRoundPercent(TVUXPercent value) { StoreAndNotify(round_percent_, VUXClampToByte(value)); }

}  // namespace vux
