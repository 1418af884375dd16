#include <vux/core/appearance/VUXShadow.h>

#include <vux/core/routines/VUXNumbers.h>

namespace vux {

using enum TVUXShadowStyle;

void TVUXShadow::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnShadow);
  type.Publish("Depth", &Self::Depth, &Self::SetDepth).As(kShadowDepthType).Default(6);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(hssSolid);
}

void TVUXShadow::Assign(const TPersistent& source) {
  const auto* shadow = dynamic_cast<const TVUXShadow*>(&source);
  if (shadow == nullptr) return Base::Assign(source);
  color_ = shadow->color_;
  depth_ = shadow->depth_;
  style_ = shadow->style_;
  Change();
}

std::string TVUXShadow::GetSetStr() const {
  if (style_ == hssNone) return "{Disabled}";
  const std::string opening = style_ == hssSolid ? "{solid, " : "{tracing, ";
  return opening + std::to_string(depth_) + "}";
}

void TVUXShadow::SetDepth(TVUXShadowDepth value) { StoreAndNotify(depth_, VUXClampToByte(value)); }

}  // namespace vux
