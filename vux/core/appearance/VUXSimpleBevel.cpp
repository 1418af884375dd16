#include <vux/core/appearance/VUXSimpleBevel.h>

#include <vux/core/routines/VUXNumbers.h>

namespace vux {

void TVUXSimpleBevel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBlack);
  type.Publish("Width", &Self::Width, &Self::SetWidth).As(kBevelWidthType).Default(2);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXSimpleBevelStyle::sbNormal);
  type.Publish("LightColor", &Self::LightColor, &Self::SetLightColor).Default(clBtnHighlight);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(clBtnShadow);
}

void TVUXSimpleBevel::Assign(const TPersistent& source) {
  const auto* bevel = dynamic_cast<const TVUXSimpleBevel*>(&source);
  if (bevel == nullptr) return Base::Assign(source);
  edge_ = bevel->edge_;
  Change();
}

std::string TVUXSimpleBevel::GetSetStr() const {
  static constexpr TEnumArray<TVUXSimpleBevelStyle, const char*> kSummaries = {"{Normal}", "{Inset}", "{Offset}"};
  return kSummaries[Style()];
}

void TVUXSimpleBevel::SetWidth(TVUXBevelWidth value) { StoreAndNotify(edge_.width, VUXClampToByte(value)); }

}  // namespace vux
