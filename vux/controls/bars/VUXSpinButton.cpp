#include <vux/controls/bars/VUXSpinButton.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/core/themes/VUXThemeElement.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/windowing/PropertyGroups.h>

#include <vsstyle.h>
#include <bit>

namespace vux {
namespace {

using enum TVUXButtonPartState;
using enum TVUXSingleSpinButton;

constexpr TVUXSpinButtons kUpAndDown = {sbUp, sbDown};
constexpr int kStateCount = kEnumCount<TVUXButtonPartState>;
constexpr int kArrowSize = 3;

/// The part in its normal state; the other states follow in the order of TVUXButtonPartState.
TVUXThemeElement ThemeElementOf(TVUXSingleSpinButton part, TVUXExtSpinBtnStyle style) {
  constexpr TEnumArray<TVUXSingleSpinButton, int> kSpinParts = {SPNP_UP, SPNP_DOWN, SPNP_DOWNHORZ, SPNP_UPHORZ};
  constexpr TEnumArray<TVUXSingleSpinButton, int> kArrowStates = {ABS_UPNORMAL, ABS_DOWNNORMAL, ABS_LEFTNORMAL,
                                                                  ABS_RIGHTNORMAL};
  if (style == TVUXExtSpinBtnStyle::seSpinEdit) return {L"SPIN", kSpinParts[part], UPS_NORMAL};
  return {L"SCROLLBAR", SBP_ARROWBTN, kArrowStates[part]};
}

/// The point at `fraction` of the way across and down `face`, less `back`.
TPoint ArrowPlace(const TRect& face, double fraction, TPoint back) {
  return face.TopLeft() + TPoint(Round(face.Width() * fraction - back.x), Round(face.Height() * fraction - back.y));
}

TColor ArrowColor(TVUXButtonPartState state) {
  if (state == bpsHot) return clRed;
  return state == bpsDisabled ? clGray : clBlack;
}

void DrawArrow(TCanvas& canvas, TPoint at, TVUXSingleSpinButton part, TVUXButtonPartState state) {
  if (IsOneOf(part, sbUp, sbDown)) {
    return VUXDrawTriangle(canvas, at.x, at.y, kArrowSize, ArrowColor(state), part == sbDown, state != bpsDisabled);
  }
  // Column by column, from the tip at `at` to the base.
  for (int step = 0; step < kArrowSize; ++step) {
    const int x = part == sbLeft ? at.x + step : at.x - step;
    canvas.FillRect(Bounds(x, at.y - step, 1, 2 * step + 1), ArrowColor(state));
  }
}

void DrawSingleFace(TCanvas& canvas, const TRect& face, TVUXSingleSpinButton part, TVUXButtonPartState state) {
  constexpr TEnumArray<TVUXSingleSpinButton, TPoint> kFromCenter = {TPoint(2, 2), TPoint(3, 2), TPoint(2, 1),
                                                                    TPoint(0, 1)};
  DrawArrow(canvas, ArrowPlace(face, 0.5, kFromCenter[part]), part, state);
}

/// One of the two triangles of a pair, with its side of the diagonal.
void DrawHalfFace(TCanvas& canvas, const TRect& face, TVUXSingleSpinButton part, TVUXButtonPartState state) {
  DrawArrow(canvas, ArrowPlace(face, part == sbUp ? 0.25 : 0.75, {2, 2}), part, state);
  const auto diagonal = [&](TColor color, TPoint from, TPoint to) {
    canvas.Pen().SetColor(color);
    canvas.Polyline({TPoint(face.right, face.top) + from, TPoint(face.left, face.bottom) + to});
  };
  const bool is_pressed = state == bpsPressed;
  if (part == sbUp) {
    if (is_pressed) diagonal(clGray, {-1, 0}, {0, -1});
    diagonal(is_pressed ? clWhite : clSilver, {-1, 0}, {-1, 0});
  } else {
    diagonal(is_pressed ? clGray : clWhite, {0, -1}, {-1, 0});
    if (is_pressed) diagonal(clSilver, {0, 0}, {0, 0});
  }
}

}  // namespace

void TVUXSpinButton::Describe(TClassBuilder<Self>& type) {
  type.Publish("CtlXP").Default(true);
  type.Publish({"Enabled", "ShowHint", "ParentShowHint"});
  type.Publish("ParentColor").Default(false);
  type.Publish({"Visible", "Transparent"});
  type.Publish("SpinButtons", &Self::SpinButtons, &Self::SetBtns).Default(TVUXSpinButtons{sbUp});
  type.Publish("Color").Default(clBtnFace);
  type.Publish("OnTopClick", &Self::OnTopClick);
  type.Publish("OnBottomClick", &Self::OnBottomClick);
  type.Publish("OnLeftClick", &Self::OnLeftClick);
  type.Publish("OnRightClick", &Self::OnRightClick);
}

TVUXSpinButton::TVUXSpinButton() {
  SetSize(20, 20);
  SetColor(clBtnFace);
  SetCtlXP(true);
}

void TVUXSpinButton::SetBtns(TVUXSpinButtons value) {
  if (StoreIfChanged(buttons_, value)) Repaint();
}

void TVUXSpinButton::SetDown(TVUXSpinButtonState value) {
  if (StoreIfChanged(down_, value)) Repaint();
}

void TVUXSpinButton::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  if (message.Msg == CM_ENABLEDCHANGED) TrackMouse(kNowhere, false);
  if (message.Msg == CM_SYSCOLORCHANGE) built_look_.reset();
}

void TVUXSpinButton::DoThemeChanged() {
  built_look_.reset();
  Base::DoThemeChanged();
}

// Painting

/// The regions, and the strip of the part `shown`, where they are out of date.
void TVUXSpinButton::CreateStates(const TRect& shown) {
  const TLook look{ClientRect().Size(), buttons_, Color(), ext_style_, UseXP()};
  if (built_look_ != look) {
    CreateRegions();
    strip_part_ = {};
    built_look_ = look;
  }
  if (strip_part_.Contains(shown)) return;
  // Only the part that shows: a spin button may be larger than any bitmap.
  strip_part_ = shown;
  strip_.SetSize(kStateCount * std::popcount(buttons_.Bits()) * shown.Width(), shown.Height());
  int index = 0;
  for (const TVUXSingleSpinButton part : buttons_) {
    if (regions_[part]) DrawState(part, index++);
  }
}

void TVUXSpinButton::FreeRegions() {
  for (const TVUXSingleSpinButton part : TVUXSpinButtons::All()) regions_[part] = {};
}

void TVUXSpinButton::CreateRegions() {
  FreeRegions();
  if (ClientRect().IsEmpty()) return;
  const int right = Width();
  const int bottom = Height();
  if (std::has_single_bit(buttons_.Bits())) {
    regions_[*buttons_.begin()] = RectRegion(ClientRect());
  } else if (buttons_ == kUpAndDown && UseXP()) {
    regions_[sbUp] = RectRegion({0, 0, right, bottom / 2});
    regions_[sbDown] = RectRegion({0, bottom / 2 - 1, right, bottom});
  } else if (buttons_ == kUpAndDown) {
    const TPoint upper[] = {{0, bottom}, {right, 0}, {0, 0}};
    const TPoint lower[] = {{0, bottom}, {right, bottom}, {right, 0}};
    regions_[sbUp] = PolygonRegion(upper);
    regions_[sbDown] = PolygonRegion(lower);
  }
}

TRect TVUXSpinButton::CellRect(int index, TVUXButtonPartState state) const {
  return TRect({}, strip_part_.Size()).Moved((kStateCount * index + Ord(state)) * strip_part_.Width(), 0);
}

void TVUXSpinButton::DrawState(TVUXSingleSpinButton part, int index) {
  TBitmap cell(strip_part_.Size());
  TCanvas& canvas = cell.Canvas();
  const TOriginShift to_button(canvas.Handle(), -strip_part_.TopLeft());
  for (const TVUXButtonPartState state : TSet<TVUXButtonPartState>::All()) {
    canvas.FillRect(ClientRect(), Color());
    if (UseXP()) {
      const TVUXThemeElement element = ThemeElementOf(part, ext_style_);
      const TVUXTheme theme(Parent() != nullptr ? Parent()->WindowHandle() : nullptr, element.class_name);
      theme.DrawBackground(canvas.Handle(), element.part, element.state + Ord(state),
                           RegionBounds(regions_[part].Get()));
    } else {
      TRect face(0, 0, Width() - 1, Height() - 1);
      VUXDrawStdFrame(canvas, face, state == bpsPressed ? TVUXBorderStyle::lsLowered : TVUXBorderStyle::lsSingleRaised);
      (buttons_ == kUpAndDown ? DrawHalfFace : DrawSingleFace)(canvas, face, part, state);
    }
    strip_.Canvas().CopyRect(CellRect(index, state), canvas, strip_part_);
  }
}

void TVUXSpinButton::Paint() {
  TCanvas& canvas = Canvas();
  if (Transparent()) VUXDrawParentBack(*this, canvas, ClientRect());
  CreateStates(ClientRect().Intersection(canvas.ClipRect()));
  int index = 0;
  for (const TVUXSingleSpinButton part : buttons_) {
    const HRGN region = regions_[part].Get();
    if (region == nullptr) continue;
    const HDC dc = canvas.Handle();
    const TSavedClip saved_clip(dc);
    TPoint device_origin;
    LPtoDP(dc, &device_origin, 1);
    const TRegionHandle clip = CopyRegion(region);
    OffsetRgn(clip.Get(), device_origin.x, device_origin.y);
    ExtSelectClipRgn(dc, clip.Get(), RGN_AND);
    canvas.CopyRect(strip_part_, strip_.Canvas(), CellRect(index++, states_[part]));
  }
}

// The mouse

/// Where two parts overlap, the first.
std::optional<TVUXSingleSpinButton> TVUXSpinButton::PartAt(TPoint point) {
  if (!ClientRect().Contains(point)) return std::nullopt;
  CreateStates({});
  for (const TVUXSingleSpinButton part : buttons_) {
    if (regions_[part] && PtInRegion(regions_[part].Get(), point.x, point.y)) return part;
  }
  return std::nullopt;
}

void TVUXSpinButton::TrackMouse(TPoint point, bool is_pressed) {
  const std::optional<TVUXSingleSpinButton> hit = PartAt(point);
  bool has_changed = false;
  for (const TVUXSingleSpinButton part : TVUXSpinButtons::All()) {
    const TVUXButtonPartState under_mouse = is_pressed ? bpsPressed : bpsHot;
    const TVUXButtonPartState while_enabled = part == hit ? under_mouse : bpsNormal;
    has_changed |= StoreIfChanged(states_[part], Enabled() ? while_enabled : bpsDisabled);
  }
  if (has_changed) Repaint();
}

void TVUXSpinButton::ClickPressedPart() {
  static constexpr TEnumArray<TVUXSingleSpinButton, TNotifyEvent Self::*> kEvents = {
      &Self::OnTopClick, &Self::OnBottomClick, &Self::OnLeftClick, &Self::OnRightClick};
  for (const TVUXSingleSpinButton part : buttons_) {
    if (states_[part] == bpsPressed) return (this->*kEvents[part])(this);
  }
}

void TVUXSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseDown(button, shift, x, y);
  if (!alive || button != mbLeft || !Enabled()) return;
  TrackMouse({x, y}, true);
  ClickPressedPart();
  if (alive) repeat_timer_.Start();
}

void TVUXSpinButton::MouseMove(TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseMove(shift, x, y);
  if (alive) TrackMouse({x, y}, shift.Contains(ssLeft));
}

void TVUXSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseUp(button, shift, x, y);
  if (!alive || button != mbLeft) return;
  repeat_timer_.Stop();
  TrackMouse({x, y}, false);
}

void TVUXSpinButton::MouseExit() {
  TrackMouse(kNowhere, false);
  Base::MouseExit();
}

void TVUXSpinButton::TimerExpired(TObject* /*sender*/) {
  if (MouseCapture()) return ClickPressedPart();
  // Something else has taken the mouse, and with it the release.
  repeat_timer_.Stop();
  TrackMouse(kNowhere, false);
}

}  // namespace vux
