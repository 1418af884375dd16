#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// Whether the edge of a shape is a plain line, or makes the shape look sunken or raised.
VUX_ENUM(TVUXSimpleBevelStyle, sbNormal, sbInset, sbOffset);

/// The edge lines of a shape.
class TVUXSimpleBevel : public TVUXObject {
  VUX_CLASS(TVUXSimpleBevel, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;

  TVUXSimpleBevelStyle Style() const { return edge_.style; }
  void SetStyle(TVUXSimpleBevelStyle value) { StoreAndNotify(edge_.style, value); }
  TVUXBevelWidth Width() const { return edge_.width; }
  void SetWidth(TVUXBevelWidth value);

  /// The colour of sbNormal; the other styles use the next two.
  TColor Color() const { return edge_.color; }
  void SetColor(TColor value) { StoreAndNotify(edge_.color, value); }
  TColor LightColor() const { return edge_.light_color; }
  void SetLightColor(TColor value) { StoreAndNotify(edge_.light_color, value); }
  TColor ShadowColor() const { return edge_.shadow_color; }
  void SetShadowColor(TColor value) { StoreAndNotify(edge_.shadow_color, value); }

 private:
  struct TEdge {
    TVUXBevelWidth width = 2;
    TVUXSimpleBevelStyle style = TVUXSimpleBevelStyle::sbNormal;
    TColor color = clBlack;
    TColor light_color = clBtnHighlight;
    TColor shadow_color = clBtnShadow;
  };

  TEdge edge_;
};

}  // namespace vux
