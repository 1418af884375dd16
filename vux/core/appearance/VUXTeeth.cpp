#include <vux/core/appearance/VUXTeeth.h>

#include <vux/core/routines/VUXNumbers.h>

namespace vux {

void TVUXTeeth::Describe(TClassBuilder<Self>& type) {
  type.Publish("Count", &Self::Count, &Self::SetCount).As(kTeethCountType).Default(10);
  type.Publish("Direction", &Self::Direction, &Self::SetDirection).Default(TVUXDirection::tdRight);
  type.Publish("Height", &Self::Height, &Self::SetHeight).Default(0);
  type.Publish("Offset", &Self::Offset, &Self::SetOffset).Default(true);
  type.Publish("SetPerCount", &Self::SetPerCount, &Self::SetSetPerCount).Default(true);
  type.Publish("Width", &Self::Width, &Self::SetWidth).Default(10);
}

void TVUXTeeth::Assign(const TPersistent& source) {
  const auto* teeth = dynamic_cast<const TVUXTeeth*>(&source);
  if (teeth == nullptr) return Base::Assign(source);
  zigzag_ = teeth->zigzag_;
  Change();
}

void TVUXTeeth::SetCount(TVUXTeethCount value) { StoreAndNotify(zigzag_.count, VUXClampToByte(value)); }

void TVUXTeeth::StoreSize(TSize size) {
  zigzag_.width = size.cx;
  zigzag_.height = size.cy;
}

}  // namespace vux
