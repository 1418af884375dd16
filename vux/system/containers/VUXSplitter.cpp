#include <vux/system/containers/VUXSplitter.h>

#include <algorithm>

namespace vux {

using enum TVUXSplitDirection;

void TVUXCustomSplitter::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnFace);
  type.Publish("Min", &Self::Min, &Self::SetMin).Default(0);
  type.Publish("Max", &Self::Max, &Self::SetMax).Default(0);
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(50);
  type.Publish("Width", &Self::Width, &Self::SetWidth).As(kSplitWidthType).Default(3);
}

void TVUXMainSplitter::Describe(TClassBuilder<Self>& type) {
  type.Publish("Direction", &Self::Direction, &Self::SetDirection).Default(sdVertical);
}

void TVUXCustomSplitter::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const Self*>(&source);
  if (other == nullptr) return Base::Assign(source);
  color_ = other->color_;
  direction_ = other->direction_;
  min_ = other->min_;
  max_ = other->max_;
  position_ = other->position_;
  Change();
}

void TVUXCustomSplitter::SetWidth(TVUXSplitWidth value) {
  StoreAndNotify(width_, std::clamp<int>(value, kSplitWidthType.min, kSplitWidthType.max));
}

void TVUXCustomSplitter::Cross(const TVUXCustomSplitter& other) {
  direction_ = other.IsVertical() ? sdHorizontal : sdVertical;
}

void TVUXCustomSplitter::Fit(const TRect& strip) {
  const int span = IsVertical() ? strip.right : strip.bottom;
  const int room = std::max(span - width_, 0);
  max_ = std::clamp(max_, 0, room);
  min_ = std::clamp(min_, 0, room - max_);
  position_ = std::clamp(position_, min_, room - max_);

  const auto across = [&](int from, int to) {
    return IsVertical() ? TRect(from, strip.top, to, strip.bottom) : TRect(strip.left, from, strip.right, to);
  };
  area_ = across(min_, span - max_);
  bar_ = across(position_, position_ + width_);
}

TPoint TVUXCustomSplitter::Drag(TPoint wish) {
  const TRect wished = bar_.Moved(IsVertical() ? TPoint(wish.x, 0) : TPoint(0, wish.y));
  bar_ = wished.KeptInside(area_);
  return wished.TopLeft() - bar_.TopLeft();
}

}  // namespace vux
