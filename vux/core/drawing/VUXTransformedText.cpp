#include <vux/core/drawing/VUXTransformedText.h>

#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Canvas.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXThreeDStyle;
using enum TVUXTransLabelAttributes;
using enum TVUXTransLabelTypes;

constexpr double kRightAngle = std::numbers::pi / 2;
constexpr int kTenths = 10;

/// A step of `length` in a direction of the screen, where angles run clockwise.
TPoint Step(double radians, double length) {
  return {Round(std::cos(radians) * length), Round(std::sin(radians) * length)};
}

bool ArcsUp(TVUXTransLabelTypes type) { return IsOneOf(type, tmHalfcircle, tmEnterprise, tmLNoseDown, tmRNoseDown); }
bool ArcsDown(TVUXTransLabelTypes type) { return IsOneOf(type, tmLNoseUp, tmRNoseUp, tmHalfmoon); }

/// The size of letter `number` (from 1) of `count`, in points; nothing for those that keep the font's size `full`.
std::optional<int> LetterSize(TVUXTransLabelTypes type, int number, int count, int full) {
  const int least = full / 4;
  const double length = count;
  const bool in_first_half = number <= count / 2;
  const int from_end = count + 1 - number;
  const int from_nearer_end = in_first_half ? number - 1 : count - number;
  const auto ramp = [&](int steps, double of) { return Round((full - least) / of * steps + least); };
  switch (type) {
    case tmSpeaker:
    case tmStairs:
    case tmRNoseUp:
    case tmRNoseDown:
      return ramp(from_end, length);
    case tmInvSpeaker:
    case tmInvStairs:
    case tmLNoseUp:
    case tmLNoseDown:
      return ramp(number, length);
    case tmFly:
      return std::max(least, full - Round(full / length * from_nearer_end));
    case tmChair:
      return 2 * ramp(in_first_half ? from_end : number, 2 * length);
    case tmBuckled:
      return 2 * ramp(in_first_half ? number : from_end, 2 * length);
    case tmEnterprise:
    case tmHalfmoon:
      return Round(full / length * 2 * (in_first_half ? number : count - number));
    case tmCube:
      return full / 3 + Round((full - full / 3.0) / (length / 2) * from_nearer_end);
    default:
      return std::nullopt;
  }
}

struct TLetter {
  TPoint origin;  ///< The left end of its baseline.
  TSize size;
};

/// Sets the letters of one text on a canvas.
class TTypesetter {
 public:
  TTypesetter(TCanvas& canvas, const TFont& font, const TVUXFxCaption& caption, std::string_view text,
              const TVUXTextTransform& transform)
      : canvas_(canvas),
        text_(text),
        transform_(transform),
        angle_(caption.Angle()),
        up_(static_cast<float>(VUXRadians(angle_) + kRightAngle)) {
    font_.Assign(font);  // which may be the canvas's own
    canvas.SetFont(font_);
    SetTextAlign(canvas.Handle(), TA_BASELINE);
    SetTextCharacterExtra(canvas.Handle(), caption.Tracing());
    if (Has(taEqualLetters) && IsOneOf(transform.Transform, tmWave, tmNone)) equal_size_ = LargestLetter();
  }

  int Count() const { return static_cast<int>(text_.size()); }
  bool Has(TVUXTransLabelAttributes attribute) const { return transform_.Attributes.Contains(attribute); }
  const std::optional<TSize>& EqualSize() const { return equal_size_; }

  /// The direction of the baseline on the screen.
  double Forward() const { return kRightAngle - up_; }

  /// Gives the canvas the font of letter `number` (from 1), and places that letter for a pen at `pen`.
  TLetter CalcPosAndSize(TPoint pen, int number) {
    const std::optional<int> points = LetterSize(transform_.Transform, number, Count(), font_.Size());
    const int escapement = Escapement(number);
    SelectFont(points, escapement);

    TLetter letter{pen + Shift(number, points.value_or(0)), equal_size_ ? *equal_size_ : Measure(number)};
    // A letter that leans against the baseline makes room for itself.
    const auto lean = static_cast<float>(VUXRadians((escapement - angle_ * kTenths) / 10.0) + kRightAngle);
    const int room = std::abs(Round(std::cos(double{lean}) * letter.size.cy / 2.5));
    letter.origin = letter.origin + Step(Forward(), room);
    return letter;
  }

 private:
  TSize LargestLetter() const {
    TSize largest;
    for (const char& letter : text_) {
      const TSize size = canvas_.TextExtent({&letter, 1});
      largest = TSize(std::max(largest.cx, size.cx), std::max(largest.cy, size.cy));
    }
    return largest;
  }

  TSize Measure(int number) const {
    TSize size = canvas_.TextExtent(text_.substr(number - 1, 1));
    if (Has(taPerspective)) size.cx += transform_.PerspectiveDepth;
    return size;
  }

  void SelectFont(std::optional<int> points, int escapement) {
    TFont& font = canvas_.Font();
    font.Assign(font_);
    if (points) font.SetSize(*points);
    if (escapement == 0) return;
    LOGFONTA turned = font.LogFont();
    turned.lfEscapement = escapement;
    font.SetLogFont(turned);
  }

  /// How far the letter has come along an arc, from 0 to pi.
  double ArcAngle(int number) const { return Count() > 1 ? std::numbers::pi / (Count() - 1) * (number - 1) : 0; }

  /// The tilt that follows the figure, in tenths of a degree.
  int AutoTilt(int number) const {
    constexpr int kArcTilt = 100;
    const TVUXTransLabelTypes type = transform_.Transform;
    if (type == tmWave) return Round(std::cos(number) * transform_.Factor);
    return ArcsUp(type) || ArcsDown(type) ? Round(std::cos(ArcAngle(number)) * kArcTilt) : 0;
  }

  int Escapement(int number) const {
    return (Has(taAutoToggled) ? AutoTilt(number) + angle_ * kTenths : 0) +
           (Has(taToggled) ? transform_.Toggle * kTenths : 0);
  }

  /// Where the letter stands relative to the pen.
  TPoint Shift(int number, int points) const {
    const TVUXTransLabelTypes type = transform_.Transform;
    const double height = transform_.Factor / 10.0;
    const auto raised = [this](double by) { return Step(-double{up_}, by); };
    if (type == tmWave) return raised(std::sin(number) * height);
    if (ArcsUp(type)) return raised(std::sin(ArcAngle(number)) * height);
    if (ArcsDown(type)) return -raised(std::sin(ArcAngle(number)) * height);
    if (type == tmArrow) return {0, -transform_.Factor * (Count() > 2 * number ? number : Count() - number)};
    if (IsOneOf(type, tmSpeaker, tmInvSpeaker, tmFly, tmCube)) {
      const int half_loss = (font_.Size() - points) / 2;
      return -Step(up_, half_loss);
    }
    return {};
  }

  TCanvas& canvas_;
  TFont font_;
  std::string_view text_;
  const TVUXTextTransform& transform_;
  int angle_;
  float up_;  ///< Counter-clockwise, in radians.
  std::optional<TSize> equal_size_;
};

/// The strip that the letters move in, before it is turned.
struct TBand {
  int height;
  int baseline;  ///< Above its lower edge.
};

TBand BandOf(int text_height, const TVUXFxCaption& caption, const TVUXTextTransform& transform) {
  const TVUXTransLabelTypes type = transform.Transform;
  TBand band{text_height, text_height / 4};
  if (type == tmWave) band.height += Round(transform.Factor / 5.0);
  if (type == tmArrow || ArcsUp(type) || ArcsDown(type)) band.height += Round(transform.Factor / 10.0);
  if (type == tmWave || ArcsDown(type)) band.baseline += transform.Factor / kTenths;

  if (transform.Attributes.Contains(taPerspective)) {
    band.height += transform.PerspectiveDepth;
    if (transform.Perspective == TVUXPerspective::tpBird) band.baseline += transform.PerspectiveDepth;
  }
  if (IsOneOf(caption.Style(), tdSunkenShadow, tdRaisedShadow, tdShadow)) band.height += caption.ShadowDepth();
  if (caption.Style() == tdShadow) band.baseline += caption.ShadowDepth();
  return band;
}

/// Where the pen must start so that the turned band stands on the bottom of `rect`, and inside its left edge.
TPoint StartOfPen(const TRect& rect, int width, TBand band, const TVUXFxCaption& caption, double forward) {
  const auto direction = [&](int quarter_turns) { return VUXRadians(-caption.Angle() - 90 * quarter_turns); };
  const bool has_side_shadow = IsOneOf(caption.Style(), tdSunkenShadow, tdRaisedShadow);
  const int side_shadow = has_side_shadow ? caption.ShadowDepth() : 0;

  TPoint pen = TPoint(rect.left, rect.bottom) + Step(direction(0), side_shadow);
  LONG leftmost = std::numeric_limits<LONG>::max();
  LONG lowest = std::numeric_limits<LONG>::min();
  for (int side = 0; side < 4; ++side) {
    pen = pen + Step(direction(side), side % 2 == 0 ? width : band.height);
    leftmost = std::min(leftmost, pen.x);
    lowest = std::max(lowest, pen.y);
  }
  pen = pen + Step(direction(1), band.baseline);

  if (leftmost < rect.left) pen.x += std::abs(leftmost);
  const double shadow_width = std::cos(forward) * side_shadow;
  if (rect.left > pen.x - shadow_width) pen.x += Round(shadow_width);
  const LONG gap = std::abs(lowest - rect.bottom);
  pen.y += std::abs(lowest) > rect.bottom ? -gap : gap;
  return pen;
}

void DrawCopy(TCanvas& canvas, char letter, TPoint origin, TColor color) {
  if (letter == '\0') return;
  canvas.Font().SetColor(color);
  ExtTextOutA(canvas.Handle(), origin.x, origin.y, 0, nullptr, &letter, 1, nullptr);
}

void DrawPerspective(TCanvas& canvas, char letter, TPoint origin, const TVUXTextTransform& transform) {
  const int direction = transform.Perspective == TVUXPerspective::tpBird ? 1 : -1;
  for (int layer = 1; layer <= transform.PerspectiveDepth; ++layer) {
    DrawCopy(canvas, letter, origin + TPoint(0, direction * layer), clBlack);
  }
}

void DrawEffect(TCanvas& canvas, char letter, TPoint origin, const TVUXFxCaption& caption) {
  const auto draw = [&](int offset, TColor color) { DrawCopy(canvas, letter, origin + TPoint(offset, offset), color); };
  const int light = caption.LightDepth();
  const int shadow = caption.ShadowDepth();
  switch (caption.Style()) {
    case tdSunkenShadow:
    case tdPColorSunken:
      draw(-shadow - light, caption.ShadowColor());
      [[fallthrough]];
    case tdSunken:
      return draw(light, caption.LightColor());
    case tdRaisedShadow:
    case tdPColorRaised:
      draw(shadow - light, caption.ShadowColor());
      [[fallthrough]];
    case tdRaised:
      return draw(-light, caption.LightColor());
    case tdShadow:
      return draw(shadow, caption.ShadowColor());
    default:
      return;
  }
}

}  // namespace

TRect CalcSize(TCanvas& canvas, const TFont& font, const TVUXFxCaption& caption, std::string_view text,
               const TVUXTextTransform& transform) {
  TTypesetter setter(canvas, font, caption, text, transform);
  TPoint pen;
  LONG reach = 0;  // of the origins from the first baseline
  LONG tallest = 0;
  for (int number = 1; number <= setter.Count(); ++number) {
    const TLetter letter = setter.CalcPosAndSize(pen, number);
    pen = pen + Step(setter.Forward(), letter.size.cx);
    reach = std::max(reach, std::abs(letter.origin.y));
    tallest = std::max(tallest, letter.size.cy);
  }

  LONG width = pen.x != 0 ? std::abs(pen.x) : tallest;
  if (setter.EqualSize()) width = setter.Count() * std::abs(setter.EqualSize()->cx);
  const TPoint across = Step(VUXRadians(caption.Angle() + 90), tallest);
  return TRect(0, 0, std::abs(across.x) + width, std::abs(across.y) + reach);
}

void SpecialTextOut(TCanvas& canvas, const TRect& rect, const TFont& font, const TVUXFxCaption& caption,
                    std::string_view text, const TVUXTextTransform& transform) {
  const std::string letters = transform.InvertCaption ? std::string(text.rbegin(), text.rend()) : std::string(text);
  const TColor color = font.Color();
  TTypesetter setter(canvas, font, caption, letters, transform);
  const TBand band = BandOf(canvas.TextHeight(letters), caption, transform);
  int width = 0;
  for (int number = 1; number <= setter.Count(); ++number) width += setter.CalcPosAndSize({}, number).size.cx;

  TPoint pen = StartOfPen(rect, width, band, caption, setter.Forward());
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  for (int number = 1; const char character : letters) {
    const TLetter letter = setter.CalcPosAndSize(pen, number++);
    if (setter.Has(taPerspective)) DrawPerspective(canvas, character, letter.origin, transform);
    DrawEffect(canvas, character, letter.origin, caption);
    DrawCopy(canvas, character, letter.origin, color);
    pen = pen + Step(setter.Forward(), letter.size.cx);
  }
}

}  // namespace vux
