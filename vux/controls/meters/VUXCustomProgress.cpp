/*
 * Draws a meter's bar as a solid fill, a row of segments, an event handler's own painting or a
 * themed chunk, and can size the control to whole segments. DrawBar goes by DrawnStyle, which may
 * differ from the stored style, while the number, spacing and colour of segments come from
 * `small_bar_`. CorrectBounds and DrawSegments both take the length from SegmentLength, so the
 * size chosen for the control and the segments painted in it agree.
 */
#include <vux/controls/meters/VUXCustomProgress.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXSelfSizing.h>
#include <vux/core/themes/VUXTheme.h>

#include <vsstyle.h>

namespace vux {

using enum TVUXProgressStyle;

void TVUXCustomProgress::Describe(TClassBuilder<Self>& type) {
  type.Declare("BarColor", &Self::BarColor, &Self::SetBarColor).Default(clNavy);
  type.Declare("Bar3D", &Self::Bar3D, &Self::SetBar3D).Default(TVUXBorderStyle::lsNone);
  type.Declare("SmallBar", &Self::SmallBar);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(pgSmallBar);
  type.Declare("OnPaint", &Self::OnPaint);
  type.Declare("OnGetColor", &Self::OnGetColor);
}

// Stores without comparing, so choosing the same style again also works Delta out afresh and
// repaints.
void TVUXCustomProgress::SetStyle(TVUXProgressStyle value) {
  style_ = value;
  if (!IsLoading() && HasSegments()) {
    const int count = small_bar_.BarCount();
    // 10 segments give 100 / 10 / 2 = 5. Without segments Delta becomes 1, which also avoids
    // dividing by zero.
    SetDelta(static_cast<std::uint8_t>(count != 0 ? 100 / count / 2 : 1));
  }
  InvalidateControl();
}

void TVUXCustomProgress::SetBarColor(TColor value) {
  // Only pgBar paints with this colour, so under another style the value is stored without a
  // repaint.
  if (StoreIfChanged(bar_color_, value) && style_ == pgBar) InvalidateControl();
}

void TVUXCustomProgress::SetBar3D(TVUXBorderStyle value) {
  if (StoreIfChanged(bar_3d_, value) && style_ == pgBar) InvalidateControl();
}

bool TVUXCustomProgress::HasSegments() const { return IsOneOf(style_, pgSmallBar, pgSmallBarColor); }

TVUXProgressStyle TVUXCustomProgress::DrawnStyle() const {
  // UseXP() overrides whatever style is stored. A stored pgXPBar without themes falls back to
  // plain segments.
  if (UseXP()) return pgXPBar;
  return style_ == pgXPBar && !VUXThemesInUse() ? pgSmallBar : style_;
}

int TVUXCustomProgress::SegmentLength(TSize inside) const {
  // A gap as wide as this would be shared out among the segments, and auto-sizing would then add it again.
  const int closing_gap = Gap() >= small_bar_.BarCount() ? Gap() : 0;
  return small_bar_.GetBarExtend(Direction(), inside.cx - closing_gap, inside.cy - closing_gap);
}

bool TVUXCustomProgress::CorrectBounds() {
  const int count = small_bar_.BarCount();
  if (!HasSegments() || Align() != alNone || !small_bar_.AutoSize() || count == 0) return false;
  const int length = SegmentLength({Width() - DblBevelExt(), Height() - DblBevelExt()});
  // Each segment has a gap before it, and one more gap closes the row: length 8, gap 2, 10
  // segments and a DblBevelExt() of 4 make (8 + 2) * 10 + 2 + 4 = 106.
  const int extent = (length + Gap()) * count + Gap() + DblBevelExt();
  return VUXResizeForPaint(*this, IsVertical() ? TSize(Width(), extent) : TSize(extent, Height()));
}

void TVUXCustomProgress::DrawBar(TCanvas& canvas, const TAreas& areas) {
  switch (DrawnStyle()) {
    case pgBar:
      VUXFillWithBrush(canvas, areas.bar, bar_color_);
      DrawBarFrame(canvas, areas.bar, bar_3d_);
      DrawCaption(canvas, areas, bar_color_);
      break;
    case pgSmallBar:
    case pgSmallBarColor:
      DrawSegments(canvas, areas);
      break;
    case pgOwnerDraw:
      // Neither this case nor pgXPBar draws a caption.
      OnPaint(this, canvas, areas.bar, areas.rest, areas.client);
      break;
    case pgXPBar:
      if (!areas.bar.IsEmpty())
        Theme().DrawBackground(canvas.Handle(), IsVertical() ? PP_CHUNKVERT : PP_CHUNK, 0, areas.bar);
      break;
  }
}

TRect TVUXCustomProgress::SegmentRect(const TRect& client, int index, int length) const {
  using enum TVUXMeterDirection;
  // Segments are lit from index 0 up, so a reversed meter mirrors the index: of 10 segments,
  // number 0 lands in place 9.
  if (IsOneOf(Direction(), mdHorizontalReverse, mdVerticalReverse)) index = small_bar_.BarCount() - 1 - index;
  const TRect track = client.Inflated(-small_bar_.HSpace(), -small_bar_.VSpace());
  const int offset = index * (Gap() + length);
  return IsVertical() ? Bounds(track.left, track.top + offset, track.Width(), length)
                      : Bounds(track.left + offset, track.top, length, track.Height());
}

void TVUXCustomProgress::DrawSegments(TCanvas& canvas, const TAreas& areas) {
  const int length = SegmentLength(areas.client.Size());
  const TRect unbroken = areas.bar.Inflated(-small_bar_.HSpace(), -small_bar_.VSpace());
  // When the segments get no length, the bar is painted unbroken instead; `lit` is then 0 and the
  // loop does nothing.
  if (length <= 0 && small_bar_.BarCount() != 0 && !unbroken.IsEmpty())
    canvas.FillRect(unbroken, small_bar_.BarColor());

  const TLifeGuard alive(this);
  // A draw value of 47 with 10 segments gives 4.7, so 5 are lit.
  const int lit = length > 0 ? Round(GetDrawValue() * small_bar_.BarCount() / 100.0) : 0;
  for (int i = 0; i < lit; ++i) {
    TColor color = small_bar_.BarColor();
    if (style_ == pgSmallBarColor) OnGetColor(this, static_cast<std::uint8_t>(i), color);
    // The OnGetColor handler may have destroyed the meter, so this test comes before the next use
    // of a member.
    if (!alive) return;
    canvas.FillRect(SegmentRect(areas.client, i, length), color);
  }
  DrawCaption(canvas, areas, small_bar_.BarColor());
}

}  // namespace vux
