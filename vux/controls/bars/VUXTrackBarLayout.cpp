#include <vux/controls/bars/VUXTrackBarLayout.h>

#include <algorithm>
#include <cstdlib>

namespace vux {

TRect TVUXTrackBarLayout::TrackRect() const {
  const int spare = (is_vertical ? area.Width() : area.Height()) - track_width;
  int across = spare / 2;
  if (side == TVUXTickMarks::tmTopLeft) across = spare - track_width / 2;
  if (side == TVUXTickMarks::tmBottomRight) across = track_width / 2 + (is_vertical ? 0 : 1);
  const int half = thumb_length / 2;
  const int length = Length() - 2 * half;
  return is_vertical ? Bounds(area.left + across, area.top + half, track_width, length)
                     : Bounds(area.left + half, area.top + across, length, track_width);
}

int TVUXTrackBarLayout::Offset(std::int64_t value) const {
  return static_cast<int>((value - min) * Travel() / Range());
}

TRect TVUXTrackBarLayout::ThumbRect(int position) const {
  const TRect track = TrackRect();
  const int overhang = (thumb_cross - track_width) / 2;
  return is_vertical ? Bounds(track.left - overhang, area.top + Travel() - Offset(position), thumb_cross, thumb_length)
                     : Bounds(area.left + Offset(position), track.top - overhang, thumb_length, thumb_cross);
}

TPoint TVUXTrackBarLayout::TickStart(int offset, bool top_left, int tick_length) const {
  const int along = thumb_length / 2 + offset;
  if (is_vertical) return {top_left ? area.left : area.right - tick_length, area.top + along};
  return {area.left + along, top_left ? area.top : area.bottom - tick_length};
}

void TVUXTrackBarLayout::ForEachTickOffset(int step, TFunctionRef<void(int offset)> visit) const {
  if (std::int64_t{step} * std::abs(Travel()) > Range()) {
    for (std::int64_t value = min; value <= max; value += step) visit(Offset(value));
    return;
  }
  // Neighbours are at most a pixel apart, so every pixel up to the last tick has one.
  const int last = Offset(max - Range() % step);
  for (int offset = std::min(last, 0); offset <= std::max(last, 0); ++offset) visit(offset);
}

bool TVUXTrackBarLayout::IsBeforeThumb(TPoint point, int position) const {
  return is_vertical ? Offset(std::int64_t{min} + max - position) > point.y : Offset(position) > point.x;
}

int TVUXTrackBarLayout::DraggedValue(TPoint point, int position) const {
  const int half = thumb_length / 2;
  const int span = Length() - half;
  if (span <= 0) return position;
  const double distance = is_vertical ? span - point.y : point.x - half;
  return Round(distance / span * static_cast<double>(Range()) + min);
}

}  // namespace vux
