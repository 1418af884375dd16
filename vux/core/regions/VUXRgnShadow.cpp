#include <vux/core/regions/VUXRgnShadow.h>

#include <vux/platform/graphics/Region.h>

namespace vux {

void TVUXRgnShadow::Describe(TClassBuilder<Self>& type) { type.Publish("Style").Default(TVUXShadowStyle::hssNone); }

TRect TVUXRgnShadow::ShapeRect(const TRect& rect) const {
  return IsVisible() ? TRect(rect.left, rect.top, rect.right - Depth(), rect.bottom - Depth()) : rect;
}

void TVUXRgnShadow::AddTo(HRGN region) const {
  if (!IsVisible()) return;
  const TRegionHandle shadow = CopyRegion(region);
  OffsetRgn(shadow.Get(), Depth(), Depth());
  UniteRegion(region, shadow.Get());
}

}  // namespace vux
