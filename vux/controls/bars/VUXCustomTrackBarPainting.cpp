/*
 * Works out where the track, ticks and thumb lie, and paints them. Paint goes from back to front:
 * background, track, ticks, thumb, focus mark. Layout keeps nothing between calls, so painting and
 * the mouse code get the same geometry from the same settings. Owner-drawn ticks run handlers in
 * the middle of painting, which may move or destroy the bar. RedrawThumb serves the moving code,
 * which passes it the thumb's place before a change.
 */
#include <vux/controls/bars/VUXBarMetrics.h>
#include <vux/controls/bars/VUXCustomTrackBar.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/themes/VUXTheme.h>

#include <vsstyle.h>
#include <algorithm>

namespace vux {

using enum TVUXTickMarks;
using enum TVUXTickStyle;

TVUXTrackBarThumb TVUXCustomTrackBar::StandardThumb() const {
  return {IsVertical(), TickMarks(), VUXLimitedLength(TrackWidth())};
}

TVUXTrackBarLayout TVUXCustomTrackBar::Layout() const {
  // As it would lie on a horizontal bar.
  TSize thumb = StandardThumb().Size();
  // The standard thumb's size is given as it appears on the bar, while the layout wants the length
  // along the bar first.
  if (IsVertical()) std::swap(thumb.cx, thumb.cy);
  // The picture holds two states side by side, so one of 40 by 20 makes a thumb of 20 by 20.
  if (HasThumbPicture()) thumb = {thumb_.Width() / 2, thumb_.Height()};
  const int margin = VUXLimitedLength(margin_);
  // A negative inflation shrinks: a client area of 220 by 35 with margin 1 leaves 218 by 33.
  return {.area = ClientRect().Inflated(-margin, -margin),
          .is_vertical = IsVertical(),
          .side = TickStyle() == tsNone ? tmBottomRight : TickMarks(),
          .track_width = VUXLimitedLength(TrackWidth()),
          .thumb_length = thumb.cx,
          .thumb_cross = thumb.cy,
          .min = MinValue(),
          .max = MaxValue()};
}

void TVUXCustomTrackBar::Paint() {
  // The limits may not form a valid range until Loaded has run.
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  const TVUXTrackBarLayout layout = Layout();
  FillControl();
  DrawTrack(layout.TrackRect());
  if (TickStyle() != tsNone) DrawTicks(layout);
  if (!alive) return;
  // Asked for anew, not taken from the layout above, so that it follows a move made by a tick
  // handler.
  DrawThumb(ThumbRect());
  if (Focused() && FocusStyle() == TVUXTrackBarFocusStyle::tbFocus) DrawFocus(ClientRect());
}

void TVUXCustomTrackBar::DrawTrack(TRect rect) {
  if (rect.IsEmpty()) return;
  TCanvas& canvas = Canvas();
  if (UseXP()) {
    const TVUXTheme theme(Handle(), L"TRACKBAR");
    const int part = IsVertical() ? TKP_TRACKVERT : TKP_TRACK;
    theme.DrawBackground(canvas.Handle(), part, TRS_NORMAL, rect);
    // From here on rect is the inside of the track, within the theme's edge or the border.
    rect = theme.ContentRect(canvas.Handle(), part, TRS_NORMAL, rect);
  } else {
    VUXDrawStdFrame(canvas, rect, track_border_style_);
    const int border = VUXLimitedLength(TrackBorder());
    rect = rect.Inflated(-border, -border);
  }
  // A wide border can use up the whole track, leaving nothing to fill.
  if (rect.IsEmpty()) return;

  const TSavedClip clip(canvas.Handle(), rect);
  if (TrackTransparent()) {
    // For a transparent control without a theme nothing is drawn, and what is already there shows
    // through.
    if (!Transparent() || UseXP()) BackDrawArea(canvas, rect, {});
  } else if (track_fill_.Style() != TVUXFillStyle::sfNone || UseXP()) {
    track_fill_.FillCanvas(canvas, rect, Color());
  } else {
    canvas.FillRect(rect, track_color_);
  }
}

void TVUXCustomTrackBar::DrawTicks(const TVUXTrackBarLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.SetFont(Font());
  canvas.SetPen(TPen());
  canvas.Pen().SetColor(TickColor());
  // The default gap of -1 becomes 1. A step of 0 would keep the loop below from ending.
  const int step = std::max(tick_gap_, 1);
  const int length = VUXLimitedLength(TickLength());
  const bool has_top_left = TickMarks() != tmBottomRight;
  const bool has_bottom_right = TickMarks() != tmTopLeft;

  if (TickStyle() == tsAuto) {
    // Ticks run across the bar, so they are horizontal on a vertical one.
    const TPoint extent = IsVertical() ? TPoint(length, 0) : TPoint(0, length);
    const auto draw = [&](TPoint start) { canvas.Polyline({start, start + extent}); };
    return layout.ForEachTickOffset(step, [&](int offset) {
      if (has_top_left) draw(layout.TickStart(offset, true, length));
      if (has_bottom_right) draw(layout.TickStart(offset, false, length));
    });
  }
  const TLifeGuard alive(this);
  // The 64-bit counter can pass a maximum equal to the largest int, where an int would overflow.
  // With 0 to 10 and a step of 4 the values are 0, 4 and 8. The layout belongs to Paint, so it
  // outlives a destroyed bar.
  for (std::int64_t value = layout.min; alive && value <= layout.max; value += step) {
    const int offset = layout.Offset(value);
    if (has_top_left) DoDrawTick(canvas, static_cast<int>(value), layout.TickStart(offset, true, length));
    if (alive && has_bottom_right) DoDrawTick(canvas, static_cast<int>(value), layout.TickStart(offset, false, length));
  }
}

void TVUXCustomTrackBar::DrawThumb(const TRect& rect) {
  // A disabled thumb shares the look of a held one. With tsCustom but no picture, no thumb is
  // drawn.
  const bool held = is_thumb_held_ || !Enabled();
  if (HasThumbPicture()) {
    const int width = thumb_.Width() / 2;
    VUXBmpDrawExt(Canvas(), rect, std::as_const(thumb_).Canvas(), Bounds(held ? width : 0, 0, width, thumb_.Height()),
                  {TVUXDrawFlag::dsfStretch, TVUXDrawFlag::dsfTransparent}, thumb_.TransparentColor());
  } else if (!IsCustom() && UseXP()) {
    StandardThumb().DrawThemed(Canvas(), rect.TopLeft(), TVUXTheme(Handle(), L"TRACKBAR"), held);
  } else if (!IsCustom()) {
    StandardThumb().Draw(Canvas(), rect.TopLeft(), ThumbColor(), held);
  }
}

void TVUXCustomTrackBar::DrawFocus(const TRect& rect) {
  TCanvas& canvas = Canvas();
  // Restores the canvas, whose font, brush or pen is changed below.
  const TSavedCanvas saved(canvas);
  if (!UseFocusColor()) {
    // The dots take their colours from the font and the brush.
    canvas.SetBrush(TBrush());
    canvas.Font().SetColor(clBlack);
    return canvas.DrawFocusRect(rect);
  }
  canvas.SetPen(TPen());
  canvas.Pen().SetColor(FocusColor());
  canvas.Pen().SetStyle(TPenStyle::psDot);
  // Keeps Rectangle from painting over the finished bar.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.Rectangle(rect);
}

/// Repaints, at once, where the thumb was and where it is.
void TVUXCustomTrackBar::RedrawThumb(const TRect& old_rect) {
  if (!HandleAllocated()) return;
  // One area covers both places: a thumb moved from 10-20 to 50-60 repaints 10-60. If just its
  // look changed, both are the same.
  const TRect area = old_rect.Union(ThumbRect());
  RedrawWindow(WindowHandle(), &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (Transparent() ? RDW_ERASE : 0));
}

}  // namespace vux
