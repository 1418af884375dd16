#pragma once

#include <vux/core/appearance/VUXShadow.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// The drop shadow of a region. At first there is none.
class TVUXRgnShadow : public TVUXShadow {
  VUX_CLASS(TVUXRgnShadow, TVUXShadow);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXRgnShadow() { SetStyle(TVUXShadowStyle::hssNone); }

  bool IsVisible() const { return Style() != TVUXShadowStyle::hssNone; }

  /// What is left of `rect` for the shape that casts the shadow.
  [[nodiscard]] TRect ShapeRect(const TRect& rect) const;

  /// Adds the shadow's area to `region`.
  void AddTo(HRGN region) const;
};

}  // namespace vux
