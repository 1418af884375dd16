/*
 * Keeps the settings of a caption's depth effect in one structure and works out how much room the
 * effect needs. EffectExtent answers for every style, and leaves those that draw offset copies to
 * CopyOffset.
 */
#include <vux/core/appearance/VUX3DCaption.h>

namespace vux {

using enum TVUXThreeDStyle;

// The defaults repeat the initial values in TEffect and must change with them.
void TVUX3DCaption::Describe(TClassBuilder<Self>& type) {
  type.Publish("DisabledStyle", &Self::DisabledStyle, &Self::SetDisabledStyle).Default(TVUXDisabledStyle::dsAuto);
  type.Publish("LightDepth", &Self::LightDepth, &Self::SetLightDepth).Default(1);
  type.Publish("ShadowDepth", &Self::ShadowDepth, &Self::SetShadowDepth).Default(1);
  type.Publish("LightColor", &Self::LightColor, &Self::SetLightColor).Default(clBtnHighlight);
  type.Publish("Orientation", &Self::Orientation, &Self::SetOrientation).Default(TVUXThreeDOrientation::toTopLeft);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(clBtnShadow);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(tdNone);
  type.Publish("Tracing", &Self::Tracing, &Self::SetTracing).Default(0);
}

void TVUX3DCaption::Assign(const TPersistent& source) {
  const auto* caption = dynamic_cast<const TVUX3DCaption*>(&source);
  if (caption == nullptr) return Base::Assign(source);
  if (caption == this) return;
  // The settings are copied as a whole, so listeners hear of one change, not one for each setting.
  effect_ = caption->effect_;
  Change();
}

std::string TVUX3DCaption::GetSetStr() const {
  // Indexed by the style, so the words must stay in the order of the enumeration.
  static constexpr TEnumArray<TVUXThreeDStyle, std::string_view> kWords = {
      "Disabled",      "sunken", "raised",  "sunken shadow", "raised shadow", "PColor sunken",
      "PColor raised", "shadow", "outline", "extrude",       "extrude enh"};
  return "{" + std::string(kWords[Style()]) + "}";
}

int TVUX3DCaption::EffectExtent() const {
  return IsOneOf(Style(), tdOutline, tdExtrude, tdExtrudeEnh) ? ShadowDepth() : CopyOffset();
}

int TVUX3DCaption::CopyOffset() const {
  switch (Style()) {
    case tdSunken:
    case tdRaised:
      return LightDepth();
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      // Light and shadow add up: depths of 1 and 2 give 3. The sum is an int and cannot overflow a
      // byte.
      return LightDepth() + ShadowDepth();
    case tdShadow:
      return ShadowDepth();
    default:
      return 0;
  }
}

}  // namespace vux
