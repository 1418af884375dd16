#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXTextStyles.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// The depth effect and the letter spacing of a caption, which VUXDrawTextExt carries out.
class TVUX3DCaption : public TVUXObject {
  VUX_CLASS(TVUX3DCaption, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;

  TVUXThreeDStyle Style() const { return effect_.style; }
  void SetStyle(TVUXThreeDStyle value) { StoreAndNotify(effect_.style, value); }
  TVUXDisabledStyle DisabledStyle() const { return effect_.disabled_style; }
  void SetDisabledStyle(TVUXDisabledStyle value) { StoreAndNotify(effect_.disabled_style, value); }

  TColor LightColor() const { return effect_.light_color; }
  void SetLightColor(TColor value) { StoreAndNotify(effect_.light_color, value); }
  std::uint8_t LightDepth() const { return effect_.light_depth; }
  void SetLightDepth(std::uint8_t value) { StoreAndNotify(effect_.light_depth, value); }

  TColor ShadowColor() const { return effect_.shadow_color; }
  void SetShadowColor(TColor value) { StoreAndNotify(effect_.shadow_color, value); }
  /// Also the pen width of an outline and the length of an extrusion.
  std::uint8_t ShadowDepth() const { return effect_.shadow_depth; }
  void SetShadowDepth(std::uint8_t value) { StoreAndNotify(effect_.shadow_depth, value); }

  /// Where an extrusion points.
  TVUXThreeDOrientation Orientation() const { return effect_.orientation; }
  void SetOrientation(TVUXThreeDOrientation value) { StoreAndNotify(effect_.orientation, value); }

  /// Extra pixels between the characters.
  int Tracing() const { return effect_.tracing; }
  void SetTracing(int value) { StoreAndNotify(effect_.tracing, value); }

  /// How much wider and higher the effect makes a text.
  int EffectExtent() const;

  /// The same for the styles that draw a light or a shadow copy; 0 for an outline or an extrusion.
  int CopyOffset() const;

 private:
  struct TEffect {
    TVUXThreeDStyle style = TVUXThreeDStyle::tdNone;
    TVUXDisabledStyle disabled_style = TVUXDisabledStyle::dsAuto;
    TVUXThreeDOrientation orientation = TVUXThreeDOrientation::toTopLeft;
    std::uint8_t light_depth = 1;
    std::uint8_t shadow_depth = 1;
    TColor light_color = clBtnHighlight;
    TColor shadow_color = clBtnShadow;
    int tracing = 0;
  };

  TEffect effect_;
};

}  // namespace vux
