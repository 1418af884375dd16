#include <vux/core/appearance/VUXSmallBar.h>

namespace vux {

void TVUXSmallBar::Describe(TClassBuilder<Self>& type) {
  type.Publish("AutoSize", &Self::AutoSize, &Self::SetAutoSize).Default(true);
  type.Publish("BarColor", &Self::BarColor, &Self::SetBarColor).Default(clNavy);
  type.Publish("BarCount", &Self::BarCount, &Self::SetBarCount).Default(10);
  type.Publish("HSpace", &Self::HSpace, &Self::SetHSpace).Default(3);
  type.Publish("VSpace", &Self::VSpace, &Self::SetVSpace).Default(3);
}

void TVUXSmallBar::Assign(const TPersistent& source) {
  const auto* bar = dynamic_cast<const TVUXSmallBar*>(&source);
  if (bar == nullptr) return Base::Assign(source);
  segments_ = bar->segments_;
  Change();
}

int TVUXSmallBar::GetBarExtend(TVUXMeterDirection direction, int width, int height) const {
  using enum TVUXMeterDirection;
  const int count = BarCount();
  if (count == 0) return 0;
  const bool is_horizontal = IsOneOf(direction, mdHorizontal, mdHorizontalReverse);
  return (is_horizontal ? width - count * HSpace() : height - count * VSpace()) / count;
}

}  // namespace vux
