/*
 * Places a window beside an anchor rectangle, lined up with the anchor's left or top edge and
 * margin pixels away on the chosen side.
 */
#include <vux/controls/docking/VUXDockGeometry.h>

#include <algorithm>

namespace vux {

using enum TVUXDockPosition;

TVUXDockPosition VUXOppositeSide(TVUXDockPosition side) {
  // Indexed by side, so the entries must follow the order of the enumeration.
  constexpr TEnumArray<TVUXDockPosition, TVUXDockPosition> kOpposites = {dpTop, dpRight, dpLeft, dpBottom};
  return kOpposites[side];
}

TRect VUXDockedBounds(const TRect& anchor, TSize size, TVUXDockPosition side, int margin, bool match_size) {
  margin = std::clamp<int>(margin, INT16_MIN, INT16_MAX);  // no window lies further away
  const bool is_beside = IsOneOf(side, dpLeft, dpRight);
  if (match_size && is_beside) size.cy = anchor.Height();
  if (match_size && !is_beside) size.cx = anchor.Width();

  TPoint origin = anchor.TopLeft();
  switch (side) {
    case dpBottom:
      origin.y = anchor.bottom + margin;
      break;
    case dpLeft:
      // With the anchor's left at 300, width 80 and margin 5, the window spans 215 to 295.
      origin.x -= size.cx + margin;
      break;
    case dpRight:
      origin.x = anchor.right + margin;
      break;
    case dpTop:
      origin.y -= size.cy + margin;
      break;
  }
  return {origin, size};
}

}  // namespace vux
