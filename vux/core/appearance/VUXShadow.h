#pragma once

#include <vux/core/base/VUXFrameStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// A drop shadow: how far it falls and how it is painted.
class TVUXShadow : public TVUXObject {
  VUX_CLASS(TVUXShadow, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }
  TVUXShadowDepth Depth() const { return depth_; }
  void SetDepth(TVUXShadowDepth value);

  /// hssTracing paints it through a dither pattern.
  TVUXShadowStyle Style() const { return style_; }
  void SetStyle(TVUXShadowStyle value) { StoreAndNotify(style_, value); }

 private:
  TColor color_ = clBtnShadow;
  TVUXShadowDepth depth_ = 6;
  TVUXShadowStyle style_ = TVUXShadowStyle::hssSolid;
};

}  // namespace vux
