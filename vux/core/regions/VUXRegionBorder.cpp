/*
 * Publishes the style and colours of a region's border and copies them as one look.
 */
#include <vux/core/regions/VUXRegionBorder.h>

namespace vux {

void TVUXRegionBorder::Describe(TClassBuilder<Self>& type) {
  // Taking the defaults from a default-built look keeps them equal to what a new border starts
  // with.
  constexpr TVUXFrameLook kDefault;
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(kDefault.Style);
  type.Publish("LightColor", &Self::LightColor, &Self::SetLightColor).Default(kDefault.Light);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(kDefault.Shadow);
  type.Publish("SingleColor", &Self::SingleColor, &Self::SetSingleColor).Default(kDefault.Single);
}

void TVUXRegionBorder::Assign(const TPersistent& source) {
  const auto* border = dynamic_cast<const TVUXRegionBorder*>(&source);
  if (border == nullptr) return Base::Assign(source);
  look_ = border->look_;
  // Notifies once for the whole look, even if nothing differed.
  Change();
}

}  // namespace vux
