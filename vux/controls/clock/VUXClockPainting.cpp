/*
 * Composes each frame of the clock in a bitmap and copies it to the control in one draw.
 * Background, bevel and scale come from face_, a kept picture that UpdateFace paints again when it
 * is stale or does not cover the part on show. The read-out and then the hands go on top at each
 * paint, so the hands cross over the read-out. With DigitalOnly the face is left out, and
 * CorrectBounds may first resize the control. The drawing methods work in clock coordinates, which
 * Paint and UpdateFace shift to the corner of their bitmap.
 */
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXDrawNow.h>
#include <vux/controls/base/VUXSelfSizing.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/panels/VUXCustomScrollBox.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Region.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXClockFill;
using enum TVUXClockOption;

constexpr int kDegreesPerHour = 30;
constexpr int kDegreesPerMinute = 6;
constexpr int kLeastMargin = 4;
constexpr int kAutomaticPosition = -1;

// As parts of the radius.
constexpr double kHourMarkStart = 0.8;
constexpr double kMinuteMarkStart = 0.9;
constexpr double kHourHandLength = 0.5;
constexpr double kMinuteHandLength = 0.6;
constexpr double kSecondHandLength = 0.7;
constexpr double kTailLength = 0.1;

void UseColors(TCanvas& canvas, TColor pen, TColor brush) {
  canvas.Pen().SetColor(pen);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(brush);
}

void DrawLine(TCanvas& canvas, TPoint from, TPoint to) {
  canvas.MoveTo(from);
  canvas.LineTo(to);
}

}  // namespace

void TVUXClock::PaintNow() {
  VUXDrawNow(*this, [this] { Paint(); });
}

void TVUXClock::Paint() {
  // The is_painting_ test comes first, so a nested call returns before it can resize anything.
  // When CorrectBounds has changed the bounds, this pass draws nothing.
  if (is_painting_ || IsLoading() || CorrectBounds() || ClientRect().IsEmpty()) return;
  const TScopedMember painting(this, is_painting_, true);
  // The pictures hold only the part that shows: a clock may be larger than any bitmap.
  const TRect shown = ClientRect().Intersection(Canvas().ClipRect());
  if (shown.IsEmpty()) return;
  TBitmap picture(shown.Size());
  {
    TCanvas& canvas = picture.Canvas();
    // If the shown part starts at (100, 40), that point of the clock lands on pixel (0, 0) of the
    // picture.
    const TOriginShift to_clock(canvas.Handle(), -shown.TopLeft());
    if (digital_only_) {
      VUXFillWithBrush(canvas, ClientRect(), Color());
      Bevel().PaintBevel(canvas, ClientRect(), false);
      PaintDigital(canvas);
    } else {
      if (is_face_stale_ || !face_part_.Contains(shown)) UpdateFace(shown);
      // The kept face may be larger than the shown part, so it is placed by its own corner.
      canvas.Draw(face_part_.left, face_part_.top, face_);
      if (Has(coShowDigital)) PaintDigital(canvas);
      if (Has(coShowAnalog)) PaintHands(canvas);
    }
  }
  Canvas().Draw(shown.left, shown.top, picture);
}

// The face

int TVUXClock::Radius() const {
  const int margin = BevelExt() <= 1 ? kLeastMargin : DblBevelExt();
  const int ring = Has(coShowSecCircle) ? second_circle_.Width() : 0;
  // The ring comes off the radius so that it fits outside the scale. With the centre at (100, 50),
  // a margin of 4 and a ring 3 wide, the radius is 50 - 4 - 3 = 43.
  return std::max<int>(std::min(Center().x, Center().y) - margin, 0) - ring;
}

/// The angle counts clockwise from twelve o'clock.
TPoint TVUXClock::PointAt(int radius, double degrees) const {
  const double angle = VUXRadians(degrees);
  // Screen y grows downwards, hence the minus before the cosine: radius 100 at 90 degrees gives
  // the centre plus (100, 0). A negative radius gives the point on the opposite side.
  return Center() + TPoint(Round(radius * std::sin(angle)), -Round(radius * std::cos(angle)));
}

void TVUXClock::UpdateFace(const TRect& shown) {
  const TRect whole = ClientRect();
  TBitmap face(shown.Size());
  TCanvas& canvas = face.Canvas();
  const bool shows_parent = CheckOptimized();
  {
    const TOriginShift to_clock(canvas.Handle(), -shown.TopLeft());
    PaintBackground(canvas, whole);
    if (!shows_parent && fill_mode_ == fmControl) fill_object_.FillCanvas(canvas, whole, Color());
    canvas.SetPen(TPen());  // a gradient leaves it clear
    Bevel().PaintBevel(canvas, whole, false);
    if (Has(coShowAnalog)) PaintAnalog(canvas);
  }
  // Stored only after the painting is done, so an exception on the way leaves the former face
  // together with its matching face_part_.
  face_ = face;
  face_part_ = shown;
  // The background of a scroll box moves under the clock.
  is_face_stale_ = shows_parent && dynamic_cast<const TVUXCustomScrollBox*>(Parent()) != nullptr;
}

void TVUXClock::PaintAnalog(TCanvas& canvas) {
  const int radius = Radius();
  // On a very small clock Radius() can be zero or less, which leaves no disc to fill.
  if (fill_mode_ == fmClock && radius > 0) {
    const HDC dc = canvas.Handle();
    const TSavedClip clip(dc);
    // A clipping region is in the pixels of the canvas, whose origin may have moved.
    TPoint device_origin;
    // Maps the clock's (0, 0) to pixels: with a shown part that starts at (100, 40), the region
    // moves by (-100, -40).
    LPtoDP(dc, &device_origin, 1);
    SelectClipRgn(dc, EllipticRegion(CircleBounds(radius).Moved(device_origin)).Get());
    fill_object_.FillCanvas(canvas, CircleBounds(radius), Color());
  }
  canvas.SetPen(TPen());
  for (int degrees = 0; degrees < 360; degrees += kDegreesPerMinute) {
    const TPoint outer = PointAt(radius, degrees);
    // Steps of 6 degrees give 60 marks; the 12 at multiples of 30 are the hours.
    if (degrees % kDegreesPerHour == 0) {
      PaintNormalScale(canvas, outer, PointAt(Round(kHourMarkStart * radius), degrees));
    } else {
      PaintSmallScale(canvas, outer, PointAt(Round(kMinuteMarkStart * radius), degrees));
    }
  }
}

void TVUXClock::PaintNormalScale(TCanvas& canvas, TPoint outer, TPoint inner) const {
  if (style_ == TVUXClockStyle::csSimple) return DrawLine(canvas, outer, inner);
  UseColors(canvas, big_tick_shade_, big_tick_color_);
  // Rectangle excludes its right and bottom limits, so the square covers -3 to 1 around the point,
  // and the black line below runs along its bottom and right sides.
  canvas.Rectangle(TRect(-3, -3, 2, 2).Moved(outer));
  canvas.Pen().SetColor(clBlack);
  canvas.Polyline({outer + TPoint(-3, 1), outer + TPoint(1, 1), outer + TPoint(1, -3)});
}

void TVUXClock::PaintSmallScale(TCanvas& canvas, TPoint outer, TPoint inner) const {
  if (style_ == TVUXClockStyle::csSimple) return DrawLine(canvas, outer, inner);
  UseColors(canvas, small_tick_color_, small_tick_color_);
  canvas.Ellipse(TRect(-2, -2, 2, 2).Moved(outer));
  UseColors(canvas, small_tick_shade_, small_tick_shade_);
  // One pixel smaller and at the same top left corner, so the first dot stays visible as a rim at
  // the lower right.
  canvas.Ellipse(TRect(-2, -2, 1, 1).Moved(outer));
}

// The hands

void TVUXClock::PaintHands(TCanvas& canvas) {
  // A disabled clock, or one in the designer, points all its hands to twelve.
  const TTimeParts time = Enabled() && !IsDesigning() ? DecodeTime(GetTime()) : TTimeParts();
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  // The minutes move the hour hand between the marks: 3:30 gives 3.5 * 30 = 105 degrees. Hours
  // past twelve need no reduction, as 15:30 gives 465 degrees, the same direction.
  PaintHand(canvas, hour_hand_, kHourHandLength, (time.Hour + time.Minute / 60.0) * kDegreesPerHour);
  PaintHand(canvas, minute_hand_, kMinuteHandLength, time.Minute * kDegreesPerMinute);
  PaintHand(canvas, second_hand_, kSecondHandLength, time.Second * kDegreesPerMinute);
  if (Has(coShowSecCircle)) PaintSecondCircle(canvas, time.Second);
}

void TVUXClock::PaintHand(TCanvas& canvas, const TVUXClockHand& hand, double length, double degrees) const {
  if (!hand.Visible()) return;
  canvas.Pen().SetColor(hand.Color());
  canvas.Pen().SetWidth(hand.Thickness());
  // The line starts behind the centre: at radius 100 the second hand runs from 10 on the far side
  // to 70 ahead.
  DrawLine(canvas, PointAt(-Round(kTailLength * Radius()), degrees), PointAt(Round(length * Radius()), degrees));
}

void TVUXClock::PaintSecondCircle(TCanvas& canvas, int second) {
  // The direction turns when the seconds wrap, as from 59 to 0. Painting the same second again
  // does not turn it, nor does the first paint, since last_second_ starts at -1.
  if (second < std::exchange(last_second_, second)) is_circle_growing_ = !is_circle_growing_;
  canvas.SetPen(second_circle_);
  const int radius = Radius() + second_circle_.Width() + 2;
  const TPoint top(Center().x, 0);
  const TPoint reached = PointAt(radius, second * kDegreesPerMinute);
  if (!is_circle_growing_) {
    // Arc runs counterclockwise, so at second 15 this draws the three quarters still left, and the
    // branch below draws the quarter already passed. Equal ends make a full circle, which is right
    // here at second 0 but is why the growing ring skips it.
    canvas.Arc(CircleBounds(radius), top, reached);
  } else if (second != 0) {
    canvas.Arc(CircleBounds(radius), reached, top);
  }
}

// The read-out

TSize TVUXClock::DigitalSize(std::string_view text) const {
  // Each byte of the text takes one cell, so "12:30:45" with cells 10 wide is 80 wide.
  return {static_cast<int>(text.size()) * digital_.GetWidth(), digital_.GetHeight()};
}

bool TVUXClock::CorrectBounds() {
  if (!digital_only_) return false;
  const TSize size = DigitalSize(GetDigitalText());
  return VUXResizeForPaint(*this, TSize(size.cx + DblBevelExt(), size.cy + DblBevelExt()));
}

void TVUXClock::PaintDigital(TCanvas& canvas) {
  const std::string text = GetDigitalText();
  const TSize size = DigitalSize(text);
  const auto place = [&](int position, int automatic) {
    if (digital_only_) return BevelExt();
    // The clamp keeps the sum with the bevel from overflowing for extreme positions.
    return position == kAutomaticPosition ? automatic : BevelExt() + std::clamp<int>(position, INT16_MIN, INT16_MAX);
  };
  const TPoint at(place(digital_pos_x_, Center().x - size.cx / 2),
                  place(digital_pos_y_, std::min(Center().x, Center().y)));
  digital_.SetBackColor(digital_color_);
  digital_.PaintLED(canvas, {at, size}, text, Enabled());
}

}  // namespace vux
