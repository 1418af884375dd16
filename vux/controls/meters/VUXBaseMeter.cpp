/*
 * Keeps a meter's percentage and its value between two limits in step, and draws the meter without
 * flicker from cached bitmaps. A setter stores one of the two, Synchronize derives the other, and
 * Draw decides whether the move is large enough to show. DrawMeter then copies the empty meter
 * over the work bitmap, lets DrawBar add the bar, and copies the result to the canvas. Paint
 * discards the cache first, so a changed look is picked up there, while Draw reuses it.
 */
#include <vux/controls/meters/VUXBaseMeter.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXDrawNow.h>
#include <vux/core/base/VUXPartDefaults.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/Format.h>

#include <vsstyle.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXMeterDirection;
using enum TVUXMeterTextOptions;

constexpr TVUXPercent kFull = 100;

constexpr TEnumArray<TAlignment, UINT> kAlignmentFlags = {DT_LEFT, DT_RIGHT, DT_CENTER};

}  // namespace

/// What stays the same from one position to the next. The pictures hold only the part of the meter that shows, since
/// a meter may be larger than any bitmap; they are drawn on in the meter's own coordinates.
struct TVUXBaseMeter::TSurface {
  TSurface(HWND window, const TRect& part)
      : theme(window, L"PROGRESS"), shown(part), empty_meter(part.Size()), work(part.Size()) {}

  TVUXTheme theme;
  TRect shown;
  TBitmap empty_meter;
  TBitmap work;
  TRect client;
};

void TVUXBaseMeter::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel", "Caption", "Enabled"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  VUXPublishCommonProperties(type);
  type.Publish(kHoverEvents);

  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taCenter);
  type.Declare("Delta", &Self::Delta, &Self::SetDelta).Default(1);
  type.Declare("Direction", &Self::Direction, &Self::SetDirection).Default(mdHorizontal);
  type.Declare("Font3D", &Self::Font3D);
  type.Declare("MaxValue", &Self::MaxValue, &Self::SetMaxValue).Default(kFull);
  type.Declare("MinValue", &Self::MinValue, &Self::SetMinValue).Default(0);
  type.Declare("OptionsText", &Self::OptionsText, &Self::SetOptionsText).Default(toNoText);
  type.Declare("UseFontColor", &Self::UseFontColor, &Self::SetUseFontColor).Default(false);
  type.Declare("Step", &Self::Step, &Self::SetStep).As(kPercentType).Default(10);
  type.Declare("Position", &Self::Position, &Self::SetPosition).As(kPercentType).Default(0);
  type.Declare("UserValue", &Self::UserValue, &Self::SetUserValue).Default(0);
}

TVUXBaseMeter::TVUXBaseMeter() {
  DisableTransMode();
  // Without csSetCaption the caption does not follow the control's name.
  ExcludeStyle({csSetCaption});
  Bevel().BeginUpdate();
  Bevel().SetStyleOuter(TVUXBevelStyle::bvLowered);
  Bevel().EndUpdate(false);
  SetSize(80, 20);
  ForwardChangesOf(font_3d_);
}

TVUXBaseMeter::~TVUXBaseMeter() = default;

void TVUXBaseMeter::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Bevel.StyleOuter", Bevel().StyleOuter(), TVUXBevelStyle::bvNone);
}

// The position. While loading the setters only store, since the four values arrive one by one.

void TVUXBaseMeter::SetPosition(TVUXPercent value) {
  if (!StoreIfChanged(position_, std::clamp(value, 0, kFull)) || IsLoading()) return;
  Synchronize(true);
  Draw();
}

void TVUXBaseMeter::SetUserValue(int value) {
  // While loading, the limits may not have arrived yet, so any value is stored and Loaded checks
  // it later.
  if (!IsLoading() && !IsInRange(value)) return;
  if (!StoreIfChanged(user_value_, value) || IsLoading()) return;
  Synchronize(false);
  Draw();
}

void TVUXBaseMeter::SetMinValue(int value) {
  if (!IsLoading()) return SetLimits(value, max_value_, min_value_);
  min_value_ = value;
}

void TVUXBaseMeter::SetMaxValue(int value) {
  if (!IsLoading()) return SetLimits(value, min_value_, max_value_);
  max_value_ = value;
}

/// `fallback` is the limit whose new value UserValue takes if it is left outside.
void TVUXBaseMeter::SetLimits(int value, int other, const int& fallback) {
  // Refusing a value equal to either limit keeps the two apart, which GetPercentValue needs for
  // its division.
  if (value == min_value_ || value == max_value_) return;
  min_value_ = std::min(value, other);
  max_value_ = std::max(value, other);
  // `fallback` refers to the member itself, so it is read after the new limits are in. With 0 to
  // 100 and a value of 20, SetMinValue(150) gives 100 to 150, and the value becomes 100.
  if (!IsInRange(user_value_)) user_value_ = fallback;
  Synchronize(false);
  InvalidateControl();
}

void TVUXBaseMeter::Loaded() {
  Base::Loaded();
  if (min_value_ > max_value_) std::swap(min_value_, max_value_);
  // Equal limits are moved one apart, since the range is a divisor. At INT_MAX the lower one moves
  // instead, to avoid overflow.
  if (min_value_ == max_value_) max_value_ < INT_MAX ? ++max_value_ : --min_value_;
  if (!IsInRange(user_value_)) return Synchronize(true);
  // Either conversion matching is enough, because rounding loses detail. With limits 0 and 1000, a
  // value of 503 and 50 per cent are both kept, though 50 per cent alone would give 500. With 0
  // and 3, 50 per cent and a value of 2 are kept, though 2 alone would give 67.
  if (position_ == GetPercentValue(user_value_) || user_value_ == ValueAt(position_)) return;
  // A form that was written by hand may give only one of the two.
  Synchronize(user_value_ == 0 && position_ != 0);
}

void TVUXBaseMeter::SetStep(TVUXPercent value) { step_ = std::clamp(value, 0, kFull); }

void TVUXBaseMeter::Synchronize(bool from_percent) {
  if (from_percent) {
    user_value_ = ValueAt(position_);
  } else {
    position_ = GetPercentValue(user_value_);
  }
}

int TVUXBaseMeter::ValueAt(TVUXPercent percent) const {
  // Subtracted as doubles, because limits of opposite sign can lie further apart than an int can
  // hold.
  const double range = static_cast<double>(max_value_) - min_value_;
  return static_cast<int>(std::llrint(percent * range / kFull) + min_value_);
}

int TVUXBaseMeter::GetPercentValue(int value) const {
  const double range = static_cast<double>(max_value_) - min_value_;
  return std::clamp(Round((static_cast<double>(value) - min_value_) * kFull / range), 0, kFull);
}

int TVUXBaseMeter::GetExtend(TVUXPercent percent, int extent) {
  // The product is taken in 64 bits and the division drops the fraction: 33 per cent of 80 pixels
  // is 26. The cap matters because GetDrawValue can be overridden and need not stay within 100.
  return static_cast<int>(std::int64_t{std::min(percent, kFull)} * extent / kFull);
}

// Painting

bool TVUXBaseMeter::IsVertical() const { return IsOneOf(direction_, mdVertical, mdVerticalReverse); }

// Valid while DrawBar runs: DrawMeter has set surface_ by then, and Paint returns before its reset
// while is_drawing_ is set.
const TVUXTheme& TVUXBaseMeter::Theme() const { return surface_->theme; }

void TVUXBaseMeter::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) return Invalidate();
  Base::Dispatch(message);
}

void TVUXBaseMeter::Paint() {
  if (IsLoading() || is_drawing_) return;
  // Whatever changes the look of the empty meter ends in a paint.
  surface_.reset();
  // When CorrectBounds reports a new size, this pass draws nothing.
  if (!CorrectBounds()) DrawMeter();
}

void TVUXBaseMeter::Draw() {
  const TVUXPercent value = GetDrawValue();
  // With a Delta of 5 and 40 drawn last, 43 is skipped and 45 is drawn. From 98, a move to 100 is
  // drawn although it is smaller than Delta.
  const bool has_reached_end = value != last_drawn_ && (value == 0 || value == kFull);
  if (is_drawing_ || (std::abs(value - last_drawn_) < delta_ && !has_reached_end)) return;
  VUXDrawNow(*this, [this] { DrawMeter(); });
}

void TVUXBaseMeter::DrawMeter() {
  const TRect shown = ClientRect().Intersection(Canvas().ClipRect());
  if (shown.IsEmpty()) return;
  // A cached surface will do as long as it covers the part now visible; a larger clip needs a new
  // one.
  if (!surface_ || !surface_->shown.Contains(shown)) surface_ = MakeSurface(shown);
  // This copy keeps the bitmaps alive if a handler called from DrawBar frees the meter.
  const std::shared_ptr<TSurface> surface = surface_;
  last_drawn_ = GetDrawValue();

  const TLifeGuard alive(this);
  // Stops a handler that moves the position or causes a paint from starting a second drawing
  // inside this one.
  const TScopedMember drawing(this, is_drawing_, true);
  TCanvas& canvas = surface->work.Canvas();
  const TOriginShift to_meter(canvas.Handle(), -surface->shown.TopLeft());
  {
    const TOriginShift empty_to_meter(surface->empty_meter.Canvas().Handle(), -surface->shown.TopLeft());
    // Wipes the previous bar and caption, so DrawBar starts from an empty meter each time.
    canvas.CopyRect(surface->shown, surface->empty_meter.Canvas(), surface->shown);
  }
  {
    const TSavedCanvas saved(canvas);
    DrawBar(canvas, SplitArea(surface->client, last_drawn_));
  }
  // Canvas() belongs to the meter, so it must not be touched once the meter has been freed.
  if (alive) Canvas().CopyRect(shown, canvas, shown);
}

auto TVUXBaseMeter::MakeSurface(const TRect& shown) -> std::shared_ptr<TSurface> {
  const TRect whole = ClientRect();
  auto surface = std::make_shared<TSurface>(Parent() != nullptr ? Parent()->WindowHandle() : nullptr, shown);
  TCanvas& canvas = surface->empty_meter.Canvas();
  const TOriginShift to_meter(canvas.Handle(), -shown.TopLeft());
  VUXFillWithBrush(canvas, whole, Color());
  if (UseXP() || (VUXThemesInUse() && Bevel().Mode() == TVUXBevelMode::bmWindows)) {
    const int part = IsVertical() ? PP_BARVERT : PP_BAR;
    surface->theme.DrawBackground(canvas.Handle(), part, 0, whole);
    // The frame decides how much room the bar has, so the client area is kept with the picture of
    // that frame.
    surface->client = surface->theme.ContentRect(canvas.Handle(), part, 0, whole);
  } else {
    surface->client = Bevel().PaintBevel(canvas, whole, false);
  }
  return surface;
}

auto TVUXBaseMeter::SplitArea(const TRect& client, TVUXPercent percent) const -> TAreas {
  // Both parts start as the full client area and then get a common edge, so they neither overlap
  // nor leave a gap. For a client from 2 to 78 at 25 per cent the length is 19: mdHorizontal puts
  // the bar at 2 to 21 and the rest at 21 to 78, mdHorizontalReverse the bar at 59 to 78.
  TAreas areas{client, client, client};
  const int length = GetExtend(percent, IsVertical() ? client.Height() : client.Width());
  switch (direction_) {
    case mdHorizontal:
      areas.bar.right = areas.rest.left = client.left + length;
      break;
    case mdHorizontalReverse:
      areas.bar.left = areas.rest.right = client.right - length;
      break;
    case mdVertical:
      areas.bar.bottom = areas.rest.top = client.top + length;
      break;
    case mdVerticalReverse:
      areas.bar.top = areas.rest.bottom = client.bottom - length;
      break;
  }
  return areas;
}

void TVUXBaseMeter::DrawBarFrame(TCanvas& canvas, TRect bar, TVUXBorderStyle style) const {
  if (position_ > 0) VUXDrawStdFrame(canvas, bar, style);
}

void TVUXBaseMeter::DrawCaption(TCanvas& canvas, const TAreas& areas, std::optional<TColor> rest_color) {
  if (options_text_ == toNoText) return;
  const std::string text = options_text_ == toCaption ? Caption() : Format("%d%%", GetDrawValue());
  const auto draw = [&](TColor color) {
    canvas.SetFont(Font());
    canvas.Font().SetColor(color);
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const UINT flags = kAlignmentFlags[alignment_] | DT_SINGLELINE | DT_VCENTER;
    VUXDrawTextExt(canvas, text, &font_3d_, areas.client, flags, VUXTextStyleOf(*this));
  };
  if (use_font_color_) return draw(Font().Color());

  // The whole caption is written twice in the same place, each time clipped to one part. A letter
  // that straddles the end of the bar thus changes colour at the edge, with the meter's own Color
  // over the bar.
  for (const auto& [part, color] : {std::pair(areas.bar, Color()), {areas.rest, rest_color.value_or(Font().Color())}}) {
    const TSavedClip clip(canvas.Handle(), part);
    draw(color);
  }
}

}  // namespace vux
