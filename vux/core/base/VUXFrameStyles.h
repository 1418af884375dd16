#pragma once

// How borders and drop shadows are drawn.

#include <vux/platform/runtime/Enum.h>

namespace vux {

/// Which kind of border a bevel paints: its own rings, a TVUXBorderStyle, a TVUXEdgeStyle or the system's.
VUX_ENUM(TVUXBevelMode, bmCustom, bmStandard, bmEdge, bmWindows);

/// The look of one ring of a custom bevel.
VUX_ENUM(TVUXBevelStyle, bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow);

/// The ready-made borders.
VUX_ENUM(TVUXBorderStyle, lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt, lsLoweredExt,
         lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised, lsDoubleLowered);

/// The borders that DrawEdge knows.
VUX_ENUM(TVUXEdgeStyle, etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised,
         etSunken);

/// A side of a frame.
VUX_ENUM(TVUXFrameSide, fsBottom, fsLeft, fsRight, fsTop);
using TVUXFrameSides = TSet<TVUXFrameSide>;

/// How a drop shadow is painted.
VUX_ENUM(TVUXShadowStyle, hssNone, hssSolid, hssTracing);

}  // namespace vux
