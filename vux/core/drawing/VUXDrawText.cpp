#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Contract.h>

#include <algorithm>
#include <string>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;
using enum TVUXThreeDStyle;

/// Draws copies of one text at offsets from its place: by DrawText, or one line with the advances it was measured with.
class TTextStamp {
 public:
  TTextStamp(TCanvas& canvas, std::string_view text, const TRect& rect, UINT flags, bool is_turned,
             std::span<const int> advances = {})
      : canvas_(canvas), text_(text), rect_(rect), flags_(flags), is_turned_(is_turned), advances_(advances) {}

  bool HasAdvances() const { return !advances_.empty(); }

  /// Keeps right-aligned and wrapped text clear of the last `width` pixels, which the copies need.
  void Reserve(int width) { rect_.right -= width; }

  void Draw(TPoint offset, TColor color) {
    canvas_.Font().SetColor(color);
    const TRect place = rect_.Moved(offset);
    if (HasAdvances()) {
      canvas_.TextOut(place.left, place.top, text_, advances_, LineOptions(), place);
    } else if (is_turned_) {
      canvas_.TextOut(place.left, place.top, text_);
    } else {
      canvas_.DrawText(text_, place, flags_);
    }
  }

  /// Draws a copy that lies as far down as to the right.
  void Draw(int offset, TColor color) { Draw({offset, offset}, color); }

  void DrawOutline(int pen_width, TColor color) {
    TPen& pen = canvas_.Pen();
    pen.SetStyle(TPenStyle::psSolid);
    pen.SetColor(color);
    pen.SetWidth(pen_width);
    BeginPath(canvas_.Handle());
    Draw(pen_width / 2, color);
    EndPath(canvas_.Handle());
    StrokePath(canvas_.Handle());
  }

 private:
  /// What DrawText would do with the flags to one line that starts at the top left corner.
  UINT LineOptions() const { return (flags_ & DT_NOCLIP) != 0 ? 0 : ETO_CLIPPED; }

  TCanvas& canvas_;
  std::string_view text_;
  TRect rect_;
  UINT flags_;
  bool is_turned_;
  std::span<const int> advances_;
};

/// The effect and the text colour that a caption has in the state of its control.
struct TLook {
  TVUXThreeDStyle effect;
  TColor color;
  /// The etched look of a disabled text stands in for the caption's own effect, for which alone the text was measured:
  /// it has no room to reserve, and reserving some would cut off the last letter.
  bool stands_in = false;
};

TLook LookOf(const TVUX3DCaption& caption, const TCanvas& canvas, TVUXDrawTextStyles style) {
  using enum TVUXDisabledStyle;
  const TVUXDisabledStyle when_disabled = caption.DisabledStyle();
  if (style.Contains(dtEnabled) || when_disabled == dsNone) {
    const bool in_background_color = IsOneOf(caption.Style(), tdPColorSunken, tdPColorRaised);
    return {caption.Style(), in_background_color ? canvas.Brush().Color() : canvas.Font().Color()};
  }
  const bool is_etched = when_disabled == ds3d || (when_disabled == dsAuto && style.Contains(dt3DDisabled));
  const TVUXThreeDStyle effect = is_etched ? tdSunken : caption.Style();
  return {effect, clGrayText, effect != caption.Style()};
}

void TurnFont(TFont& font, int angle) {
  LOGFONTA description = font.LogFont();
  const int tenths = angle * 10;
  if (description.lfEscapement == tenths) return;
  description.lfEscapement = tenths;
  font.SetLogFont(description);
}

void DrawExtrusion(TTextStamp& stamp, const TVUX3DCaption& caption, const TLook& look) {
  using enum TVUXThreeDOrientation;
  const int depth = caption.ShadowDepth();
  const bool from_right = IsOneOf(caption.Orientation(), toBottomRight, toTopRight);
  const bool from_bottom = IsOneOf(caption.Orientation(), toBottomLeft, toBottomRight);
  const auto place = [=](int copy) {
    return TPoint(from_right ? depth + 1 - copy : copy, from_bottom ? depth + 1 - copy : copy);
  };
  const auto shadow = static_cast<TColor>(ColorToRGB(caption.ShadowColor()));
  const auto light = static_cast<TColor>(ColorToRGB(caption.LightColor()));
  for (int copy = 1; copy <= depth; ++copy) {
    stamp.Draw(place(copy),
               look.effect == tdExtrudeEnh ? VUXGradientGetColor(shadow, light, depth - copy, depth) : shadow);
  }
  stamp.Draw(place(depth), look.color);
}

void DrawEffect(TTextStamp& stamp, const TVUX3DCaption& caption, const TLook& look) {
  const int light = caption.LightDepth();
  const int shadow = caption.ShadowDepth();
  switch (look.effect) {
    case tdNone:
      return stamp.Draw(0, look.color);
    case tdSunken:
      if (!look.stands_in) stamp.Reserve(light);
      stamp.Draw(light, caption.LightColor());
      return stamp.Draw(0, look.color);
    case tdRaised:
      stamp.Reserve(light);
      stamp.Draw(0, caption.LightColor());
      return stamp.Draw(light, look.color);
    case tdSunkenShadow:
    case tdPColorSunken:
      stamp.Reserve(light + shadow);
      stamp.Draw(0, caption.ShadowColor());
      stamp.Draw(light + shadow, caption.LightColor());
      return stamp.Draw(shadow, look.color);
    case tdRaisedShadow:
    case tdPColorRaised:
      stamp.Reserve(light + shadow);
      stamp.Draw(light + shadow, caption.ShadowColor());
      stamp.Draw(0, caption.LightColor());
      return stamp.Draw(light, look.color);
    case tdShadow:
      stamp.Reserve(shadow);
      stamp.Draw(shadow, caption.ShadowColor());
      return stamp.Draw(0, look.color);
    case tdOutline:
      return stamp.DrawOutline(shadow, look.color);
    case tdExtrude:
    case tdExtrudeEnh:
      return DrawExtrusion(stamp, caption, look);
  }
}

void DrawStamped(TCanvas& canvas, const TVUX3DCaption& caption, const TRect& rect, UINT flags, TVUXDrawTextStyles style,
                 const std::optional<TRect>& clip_rect, std::string_view text, std::span<const int> advances) {
  TRect place = rect;
  bool is_turned = false;
  if (const auto* fx = dynamic_cast<const TVUXFxCaption*>(&caption)) {
    place.left += fx->PosX();
    place.top += fx->PosY();
    is_turned = fx->Angle() != 0;
    if (is_turned) TurnFont(canvas.Font(), fx->Angle());
  }
  const TLook look = LookOf(caption, canvas, style);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);

  TTextStamp stamp(canvas, text, place, flags, is_turned, advances);
  const HDC dc = canvas.Handle();
  const TReplacedClip clip(dc, style.Contains(dtClip) ? std::optional(clip_rect.value_or(rect)) : std::nullopt);
  // Measured advances hold the spacing already.
  const int tracing = stamp.HasAdvances() ? 0 : caption.Tracing();
  if (tracing != 0) SetTextCharacterExtra(dc, tracing);
  const TScopeExit end_tracing([=] {
    if (tracing != 0) SetTextCharacterExtra(dc, 0);
  });
  DrawEffect(stamp, caption, look);
}

/// A tab stands for room alone; drawn as a character it would show as whatever the font has for it.
std::string_view WithoutTabs(std::string_view text, std::string& copy) {
  if (text.find('\t') == std::string_view::npos) return text;
  copy = text;
  std::ranges::replace(copy, '\t', ' ');
  return copy;
}

}  // namespace

void VUXDrawTextExt(TCanvas& canvas, std::string_view text, const TVUX3DCaption* caption, const TRect& rect, UINT flags,
                    TVUXDrawTextStyles style, const std::optional<TRect>& clip_rect) {
  if (text.empty() || rect.IsEmpty()) return;
  if (caption == nullptr) {
    canvas.DrawText(text, rect, flags);
    return;
  }
  DrawStamped(canvas, *caption, rect, flags, style, clip_rect, text, {});
}

void VUXDrawTextExt(TCanvas& canvas, std::string_view text, std::span<const int> advances, const TVUX3DCaption* caption,
                    const TRect& rect, UINT flags, TVUXDrawTextStyles style) {
  Expects(advances.size() == text.size(), "there is one advance for each character");
  if (text.empty() || rect.IsEmpty()) return;
  // The system reorders a line that reads from right to left and then hands out the advances in the new order, so
  // that each character would stand where another one was measured.
  if ((flags & DT_RTLREADING) != 0) return VUXDrawTextExt(canvas, text, caption, rect, flags, style);
  std::string copy;
  const std::string_view drawn = WithoutTabs(text, copy);
  if (caption == nullptr) {
    TTextStamp(canvas, drawn, rect, flags, false, advances).Draw(0, canvas.Font().Color());
    return;
  }
  DrawStamped(canvas, *caption, rect, flags, style, std::nullopt, drawn, advances);
}

void VUXDrawText(TCanvas& canvas, std::string_view text, const TVUX3DCaption* caption, const TRect& rect, UINT flags) {
  VUXDrawTextExt(canvas, text, caption, rect, flags, {dtEnabled});
}

}  // namespace vux
