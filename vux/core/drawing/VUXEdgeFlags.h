/*
 * Turns an edge style and a set of sides into DrawEdge's arguments, through tables indexed by the
 * enumerators.
 */
#pragma once

// The arguments of DrawEdge for the library's edge styles and sides.

#include <vux/core/base/VUXFrameStyles.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

// The entries must stay in the order of TVUXEdgeStyle's enumerators.
inline constexpr TEnumArray<TVUXEdgeStyle, UINT> kVUXEdgeKinds = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER,
                                                                  BDR_SUNKENOUTER, EDGE_BUMP,       EDGE_ETCHED,
                                                                  EDGE_RAISED,     EDGE_SUNKEN};

// Left and top give BF_LEFT | BF_TOP; an empty set gives 0.
constexpr UINT VUXSideFlags(TVUXFrameSides sides) {
  constexpr TEnumArray<TVUXFrameSide, UINT> kSides = {BF_BOTTOM, BF_LEFT, BF_RIGHT, BF_TOP};
  UINT flags = 0;
  for (const TVUXFrameSide side : sides) flags |= kSides[side];
  return flags;
}

}  // namespace vux
