/*
 * Sizes, places and draws speech balloons. A caller turns a text size into a window size, picks a
 * place beside the point, and then draws with that same window size, style and shadow depth,
 * because the drawing works back from the window to the shape. TBalloon holds these values for one
 * drawing and derives body, nose and shadow from them. The shadow is painted first and the body
 * over it; the returned rectangle tells the caller where to write the text.
 */
#include <vux/system/hints/VUXBalloon.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/core/routines/VUXNumbers.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXHintPosition;
using enum TVUXHintStyle;

constexpr int kCorner = 16;
constexpr int kNoseLength = 15;
constexpr int kNoseWidth = 30;
constexpr int kNoseInset = 10;      // from the body's corner to the nose
// With the 8 pixels that WithoutShadow adds, the body is at least 54 wide, while the nose's base
// ends at 10 + 30 = 40.
constexpr int kNarrowestText = 46;  // which leaves room for the nose
constexpr int kEllipseNoseAngle = 25;

// The position is the balloon's as seen from the point, so the nose sits on the opposite side: a
// balloon above left has it at the lower right.
bool IsLeft(TVUXHintPosition position) { return IsOneOf(position, hpAboveLeft, hpBelowLeft); }
bool IsAbove(TVUXHintPosition position) { return IsOneOf(position, hpAboveLeft, hpAboveRight); }
bool HasNose(TVUXHintStyle style) { return IsOneOf(style, hsNoseRect, hsNoseRoundRect, hsNoseEllipse); }

/// `angle` is in degrees, clockwise from the top.
TPoint EllipsePoint(const TRect& ellipse, int angle) {
  const TPoint center(VUXMidI(ellipse.left, ellipse.right), VUXMidI(ellipse.top, ellipse.bottom));
  const int rx = center.x - std::min(ellipse.left, ellipse.right);
  const int ry = center.y - std::min(ellipse.top, ellipse.bottom);
  // Angle 90 makes the first sine -1 and so gives center.x + rx, the rightmost point; angle 0
  // gives center.y - ry, the top.
  return center - TPoint(static_cast<int>(std::sin(VUXRadians(-angle)) * rx),
                         static_cast<int>(std::sin(VUXRadians(angle + 90)) * ry));
}

// The base runs from start to end along the body. On an ellipse, start comes before end clockwise,
// which the arc in DrawBody relies on.
struct TNose {
  TPoint start;
  TPoint tip;
  TPoint end;
};

/// The balloon or its shadow.
struct TFigure {
  TRect body;
  std::optional<TNose> nose;
};

class TBalloon {
 public:
  TBalloon(const TVUXCustomShapeHint& hint, TSize window, TVUXHintPosition position)
      : hint_(hint), style_(hint.Style()), window_(window), position_(position), depth_(hint.Shadow().Depth()) {}

  void DrawShadow(TCanvas& canvas) const {
    const TVUXShadow& shadow = hint_.Shadow();
    if (shadow.Style() == TVUXShadowStyle::hssNone) return;
    canvas.Brush().SetColor(shadow.Color());
    if (shadow.Style() == TVUXShadowStyle::hssTracing) {
      canvas.Brush().SetBitmap(&VUXApplication().GetBrushBitmap(shadow.Color()));
      // A bitwise AND with the pixels already there: white parts of the pattern leave the picture
      // below visible.
      canvas.Pen().SetMode(TPenMode::pmMask);
    }
    canvas.Pen().SetStyle(TPenStyle::psClear);
    Fill(canvas, ShadowFigure());
  }

  void DrawBody(TCanvas& canvas) const {
    canvas.Pen().SetStyle(style_ == hsNoseEllipse ? TPenStyle::psClear : TPenStyle::psSolid);
    // DrawShadow may have left the mask mode on, which would mix the body's fill with the picture
    // too.
    canvas.Pen().SetMode(TPenMode::pmCopy);
    canvas.Pen().SetColor(hint_.BorderColor());
    canvas.Brush().SetColor(hint_.Color());
    const TFigure figure = BodyFigure();
    Fill(canvas, figure);
    if (!figure.nose) return;

    const auto& [start, tip, end] = *figure.nose;
    canvas.Pen().SetStyle(TPenStyle::psSolid);
    if (style_ == hsNoseEllipse) {
      // GDI draws arcs counterclockwise by default, so this one goes the long way round from start
      // to end and leaves the outline open at the nose.
      canvas.Arc(figure.body, start, end);
      canvas.Polyline({start, tip, end});
    } else {
      canvas.Pen().SetColor(hint_.Color());  // rubs out the outline between body and nose
      canvas.Polyline({start, end});
    }
  }

  // Takes a text rectangle that starts at (0, 0), so right and bottom serve as its size. For
  // hsEllipse, a text of 100 by 40 and a depth of 5 give 95 / 5 + 3 = 22 across and 35 / 5 + 3 =
  // 10 down.
  TPoint TextOffset(const TRect& text) const {
    const auto part = [&](int divisor) {
      return TPoint((text.right - depth_) / divisor, (text.bottom - depth_) / divisor);
    };
    if (style_ == hsRect) return {3, 3};
    if (style_ == hsRoundRect) return {5, 5};
    if (style_ == hsEllipse) return part(5) + TPoint(3, 3);
    if (style_ != hsNoseEllipse) return Body().TopLeft() + TPoint(4, 4);
    // Centres the text in the window without the nose, which takes 15 pixels at the left and at
    // the bottom here: hence plus across and minus down.
    if (position_ == hpAboveRight)
      return {(window_.cx - text.Width() + kNoseLength) / 2, (window_.cy - text.Height() - kNoseLength) / 2};
    constexpr TEnumArray<TVUXHintPosition, int> kTops = {3, 0, 18, 15};
    // The tops are larger for the lower positions, where the nose takes up the window's upper
    // edge.
    return part(3) + TPoint(3, kTops[position_]);
  }

 private:
  // Leaves depth_ free at the right and bottom for the shadow, and kNoseLength on the two sides
  // facing the point. A 100 by 60 window with depth 5 gives (15, 0, 95, 40) for hpAboveRight.
  TRect Body() const {
    TRect body(0, 0, window_.cx - depth_, window_.cy - depth_);
    if (!HasNose(style_)) return body;
    IsLeft(position_) ? body.right -= kNoseLength : body.left += kNoseLength;
    IsAbove(position_) ? body.bottom -= kNoseLength : body.top += kNoseLength;
    return body;
  }

  TNose NoseOn(const TRect& body, TPoint tip) const {
    if (style_ == hsNoseEllipse) {
      constexpr TEnumArray<TVUXHintPosition, int> kAngles = {125, 205, 25, 295};
      return {EllipsePoint(body, kAngles[position_]), tip, EllipsePoint(body, kAngles[position_] + kEllipseNoseAngle)};
    }
    // The base overlaps the body's edge by a pixel, so that the nose covers the outline there and
    // no gap shows.
    const TPoint start(IsLeft(position_) ? body.right - kNoseInset - kNoseWidth : body.left + kNoseInset,
                       IsAbove(position_) ? body.bottom - 1 : body.top + 1);
    return {start, tip, start + TPoint(kNoseWidth, 0)};
  }

  TFigure BodyFigure() const {
    if (!HasNose(style_)) return {Body(), std::nullopt};
    // In a 100 by 60 window with depth 5 the tip is at (95, 55) for hpAboveLeft, (0, 55) for
    // hpAboveRight, (100, 0) for hpBelowLeft and (0, 0) for hpBelowRight.
    const int tip_x = !IsLeft(position_) ? 0 : window_.cx - (IsAbove(position_) ? depth_ : 0);
    return {Body(), NoseOn(Body(), {tip_x, IsAbove(position_) ? window_.cy - depth_ : 0})};
  }

  TFigure ShadowFigure() const {
    const TRect body = Body().Moved(depth_, depth_);
    if (!HasNose(style_) || position_ == hpBelowRight) return {body, std::nullopt};
    return {body, NoseOn(body, {IsLeft(position_) ? window_.cx : 0, IsAbove(position_) ? window_.cy : depth_})};
  }

  void Fill(TCanvas& canvas, const TFigure& figure) const {
    const TRect& body = figure.body;
    if (IsOneOf(style_, hsRect, hsNoseRect)) canvas.Rectangle(body);
    if (IsOneOf(style_, hsRoundRect, hsNoseRoundRect)) canvas.RoundRect(body, kCorner, kCorner);
    if (style_ == hsEllipse) canvas.Ellipse(body);
    // This style is filled with a clear pen in both passes, and GDI then paints a pixel less at
    // the right and bottom; the added pixel makes up for it.
    if (style_ == hsNoseEllipse) canvas.Ellipse(body.left, body.top, body.right + 1, body.bottom + 1);
    if (figure.nose) canvas.Polygon({figure.nose->start, figure.nose->tip, figure.nose->end});
  }

  const TVUXCustomShapeHint& hint_;
  TVUXHintStyle style_;
  TSize window_;
  TVUXHintPosition position_;
  int depth_;
};

// Must leave the room that Body and TextOffset take away again. A text of 20 by 13 with a
// rectangular nose gives 46 + 15 + 8 = 69 by 13 + 15 + 3 = 31.
TSize WithoutShadow(TVUXHintStyle style, TSize text) {
  switch (style) {
    case hsRect:
      break;
    case hsRoundRect:
      return {text.cx + 8, text.cy + 4};
    case hsEllipse:
      return {text.cx + text.cx / 3, text.cy + text.cy / 3};
    case hsNoseRect:
    case hsNoseRoundRect:
      return {std::max<int>(text.cx, kNarrowestText) + kNoseLength + 8, text.cy + kNoseLength + 3};
    case hsNoseEllipse:
      return {text.cx + text.cx / 2 + kNoseLength, text.cy + text.cy / 2 + kNoseLength};
  }
  return text;
}

}  // namespace

TSize VUXBalloonSize(TVUXHintStyle style, TSize text, int shadow_depth) {
  const TSize shape = WithoutShadow(style, text);
  return {shape.cx + shadow_depth, shape.cy + shadow_depth};
}

TVUXBalloonPlace VUXPlaceBalloon(TPoint point, TSize window, TVUXHintPosition first, TSize screen) {
  constexpr int kCount = kEnumCount<TVUXHintPosition>;
  // In the order of the enumeration. They keep the window clear of the point: at (500, 300), a 100
  // by 60 window goes to (399, 239) for above left and to (506, 301) for below right.
  const TEnumArray<TVUXHintPosition, TPoint> offsets = {
      TPoint(-1 - window.cx, -1 - window.cy), TPoint(1, -1 - window.cy), TPoint(-3 - window.cx, 1), TPoint(6, 1)};
  const TRect area(TPoint(), screen);
  TVUXBalloonPlace place{};
  for (int tried = 0; tried < kCount; ++tried) {
    // Wraps round at the end, so that starting at hpBelowLeft the order is 2, 3, 0, 1.
    place.position = static_cast<TVUXHintPosition>((Ord(first) + tried) % kCount);
    place.bounds = {point + offsets[place.position], window};
    if (area.Contains(place.bounds.TopLeft()) && area.Contains(place.bounds.BottomRight())) break;
  }
  return place;
}

TRect VUXDrawBalloon(TCanvas& canvas, const TVUXCustomShapeHint& hint, TSize window, TVUXHintPosition position,
                     const TRect& text) {
  const TBalloon balloon(hint, window, position);
  balloon.DrawShadow(canvas);
  balloon.DrawBody(canvas);
  return text.Moved(balloon.TextOffset(text));
}

}  // namespace vux
