#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Types.h>

#include <cstdint>

namespace vux {

/// The sides of a track that carry ticks. The standard thumb points at them, and is a rectangle with tmBoth.
VUX_ENUM(TVUXTickMarks, tmBoth, tmBottomRight, tmTopLeft);

/// Where the parts of a track bar lie, in its client coordinates. `min` is less than `max`.
struct TVUXTrackBarLayout {
  TRect area;  ///< the client area within the margin
  bool is_vertical;
  TVUXTickMarks side;
  int track_width;
  int thumb_length;  ///< along the track
  int thumb_cross;
  int min;
  int max;

  TRect TrackRect() const;

  /// A vertical bar has `max` at the top.
  TRect ThumbRect(int position) const;

  /// The pixels from the place of `min` to that of `value`.
  int Offset(std::int64_t value) const;

  /// The start of the tick at `offset`, on the top or left side or else on the other. Ticks count from the top.
  TPoint TickStart(int offset, bool top_left, int tick_length) const;

  /// Visits the offsets of the ticks that are `step` apart, without repeating one for values that share a pixel.
  void ForEachTickOffset(int step, TFunctionRef<void(int offset)> visit) const;

  /// Whether `point` lies to the left of the thumb, or above it.
  bool IsBeforeThumb(TPoint point, int position) const;

  /// The value, possibly out of range, to which the mouse drags the thumb; `position` if the bar is too short.
  int DraggedValue(TPoint point, int position) const;

 private:
  int Length() const { return is_vertical ? area.Height() : area.Width(); }
  int Travel() const { return Length() - thumb_length; }
  std::int64_t Range() const { return std::int64_t{max} - min; }
};

}  // namespace vux
