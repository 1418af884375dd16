/*
 * Keeps the style and colours of a region's border in one look: setters change a single field and
 * notify, while painting reads the whole.
 */
#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/core/regions/VUXRegionFrames.h>

namespace vux {

/// The line along the outline of a region.
class TVUXRegionBorder : public TVUXObject {
  VUX_CLASS(TVUXRegionBorder, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TVUXRegionBorderStyle Style() const { return look_.Style; }
  void SetStyle(TVUXRegionBorderStyle value) { StoreAndNotify(look_.Style, value); }
  TColor LightColor() const { return look_.Light; }
  void SetLightColor(TColor value) { StoreAndNotify(look_.Light, value); }
  TColor ShadowColor() const { return look_.Shadow; }
  void SetShadowColor(TColor value) { StoreAndNotify(look_.Shadow, value); }
  TColor SingleColor() const { return look_.Single; }
  void SetSingleColor(TColor value) { StoreAndNotify(look_.Single, value); }

  // Returns a reference, so a caller that keeps it sees later changes and must not outlive the
  // border.
  const TVUXFrameLook& Look() const { return look_; }

 private:
  TVUXFrameLook look_;
};

}  // namespace vux
