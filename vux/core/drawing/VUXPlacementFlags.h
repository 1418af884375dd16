#pragma once

// The drawing flags that lay a picture as a control's property asks.

#include <vux/core/base/VUXFillStyles.h>
#include <vux/core/drawing/VUXDrawFlags.h>

namespace vux {

inline TVUXDrawFlags VUXTileMode2DSF(TVUXTileMode mode) {
  using enum TVUXDrawFlag;
  using Flags = TVUXDrawFlags;
  static constexpr TEnumArray<TVUXTileMode, Flags> kFlags = {Flags{}, Flags{dsfCenter}, Flags{dsfStretch},
                                                             Flags{dsfTile}};
  return kFlags[mode];
}

inline TVUXDrawFlags VUXBitmapStyleFlags(TVUXBitmapStyle style) {
  using enum TVUXBitmapStyle;
  using enum TVUXDrawFlag;
  switch (style) {
    case sbCenter:
      return {dsfCenter};
    case sbStretch:
      return {dsfStretch};
    case sbTile:
      return {dsfTile};
    case sbKeepAspRatio:
      return {dsfStretch, dsfKeepHeight, dsfKeepWidth};
    // These two name the side that is left to the proportions.
    case sbKeepWidth:
      return {dsfStretch, dsfKeepHeight};
    case sbKeepHeight:
      return {dsfStretch, dsfKeepWidth};
    default:
      return {};
  }
}

}  // namespace vux
