/*
 * Runs a clock that also serves as date display, alarm, stopwatch and countdown. On a tick OnTimer
 * ends a due countdown, starts or continues an alarm and repaints; GetDigitalText picks the text
 * by mode_. Changes that reach GetChange repaint the clock, and is_face_stale_ marks the face as
 * out of date. The stopwatch and the alarm read GetTime, with its fixed time and offset, while the
 * countdown compares its end with Now.
 */
#include <vux/controls/clock/VUXClock.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXListPicture.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXClockMode;
using enum TVUXClockOption;

constexpr int kTickInterval = 1000;

constexpr char SInvalidTime[] = "'%s' is not a valid time";

}  // namespace

void TVUXClock::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Anchors", "Constraints"});
  type.Publish(kDragProperties);
  VUXPublishCommonProperties(type);
  type.Publish({"About", "Bevel"});
  type.Publish("Color").Default(clWindow);
  type.Publish("ColorSmallTick", &Self::ColorSmallTick, &Self::SetColorSmallTick).Default(clWhite);
  type.Publish("ColorSmallTickShade", &Self::ColorSmallTickShade, &Self::SetColorSmallTickShade).Default(clBtnFace);
  type.Publish("ColorBigTick", &Self::ColorBigTick, &Self::SetColorBigTick).Default(clTeal);
  type.Publish("ColorBigTickShade", &Self::ColorBigTickShade, &Self::SetColorBigTickShade).Default(clAqua);
  type.Publish("DigitalColor", &Self::DigitalColor, &Self::SetDigitalColor).Default(clBlack);
  type.Publish("CustomDateTimeFormat", &Self::CustomDateTimeFormat, &Self::SetCustomDateTimeFormat);
  type.Publish("Digital", &Self::Digital);
  type.Publish("DigitalOnly", &Self::DigitalOnly, &Self::SetDigitalOnly).Default(false);
  type.Publish("DigitalShowSecs", &Self::DigitalShowSecs, &Self::SetDigitalShowSecs).Default(true);
  type.Publish("UseCustomDateTime", &Self::UseCustomDateTime, &Self::SetUseCustomDateTime).Default(false);
  type.Publish("DigitalPosX", &Self::DigitalPosX, &Self::SetDigitalPosX).Default(-1);
  type.Publish("DigitalPosY", &Self::DigitalPosY, &Self::SetDigitalPosY).Default(-1);
  type.Publish("Enabled");
  type.Publish("FillObject", &Self::FillObject);
  type.Publish("FillMode", &Self::FillMode, &Self::SetFillMode).Default(TVUXClockFill::fmControl);
  type.Publish("FixedTime", &Self::FixedTime);
  type.Publish("HourHand", &Self::HourHand);
  type.Publish("MinuteHand", &Self::MinuteHand);
  type.Publish("SecondHand", &Self::SecondHand);
  type.Publish({"ImageList", "ListIndex"});
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(cmNormal);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("RepeatAlarm", &Self::RepeatAlarm, &Self::SetRepeatAlarm).Default(10);
  type.Publish("SecondCircle", &Self::SecondCircle);
  type.Publish("Stopwatch", &Self::Stopwatch).As(kDateTimeType);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXClockStyle::csWin95);
  type.Publish("TimeOffset", &Self::TimeOffset);
  type.Publish("Transparent").NoDefault();
  type.Publish("OnAlarm", &Self::OnAlarm);
  type.Publish("OnCountdownStart", &Self::OnCountdownStart);
  type.Publish("OnCountdownEnd", &Self::OnCountdownEnd);
  type.Publish("OnStopWatchStart", &Self::OnStopWatchStart);
  type.Publish("OnStopWatchEnd", &Self::OnStopWatchEnd);
}

TVUXClock::TVUXClock() {
  ExcludeStyle({csSetCaption});
  ForwardChangesOf(digital_, fill_object_, second_circle_, hour_hand_, minute_hand_, second_hand_);
}

void TVUXClock::AfterConstruction() {
  Base::AfterConstruction();
  timer_.Start(kTickInterval);
}

/// A clock publishes no ParentColor, so a colour of its own that equals the default would be left out of the form, and
/// the loaded clock would take its parent's again.
void TVUXClock::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  filer.DefineProperty(
      "ParentColor", [this](TReader& reader) { SetParentColor(reader.ReadBoolean()); },
      [](TWriter& writer) { writer.WriteBoolean(false); },
      !ParentColor() && Color() == clWindow && filer.Ancestor() == nullptr);
}

void TVUXClock::Loaded() {
  Base::Loaded();
  GetChange(nullptr);
}

// Properties and changes

void TVUXClock::SetMode(TVUXClockMode value) {
  if (value == mode_) return;
  // Changing the mode here stops a countdown and a running stopwatch without raising their end
  // events.
  countdown_.SetEnabled(false);
  StopStopwatch();
  mode_ = value;
  PaintNow();
}

void TVUXClock::SetOptions(TVUXClockOptions value) {
  // Both checks come before the store: a rejected set changes nothing, and Has must still see the
  // old options to notice that the analog face goes away. While loading, the positions read from
  // the form are kept.
  if (!value.ContainsAny({coShowDigital, coShowAnalog})) throw Exception(SOneClockStyle);
  if (Has(coShowAnalog) && !value.Contains(coShowAnalog) && !IsLoading()) digital_pos_x_ = digital_pos_y_ = 0;
  StoreAndNotify(options_, value);
}

void TVUXClock::SetCustomDateTimeFormat(std::string_view value) {
  if (StoreIfChanged(custom_format_, value) && use_custom_format_) GetChange(nullptr);
}

void TVUXClock::GetChange(TObject* sender) {
  // A change in digital_ leaves the flag as it is; a null sender, as from Loaded, marks the face
  // stale.
  if (sender != &digital_) is_face_stale_ = true;
  PaintNow();
}

void TVUXClock::GetIMLChange(TObject*) {
  VUXTakeListPicture(fill_object_, *this);
  GetChange(&fill_object_);
}

void TVUXClock::BoundsChange(TVUXBoundsChangeState state) {
  // The flag is set before the base runs, so a repaint made there already sees it.
  is_face_stale_ = true;
  Base::BoundsChange(state);
}

void TVUXClock::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_COLORCHANGED:
    case CM_SYSCOLORCHANGE:
    case CM_TRANSPARENTCHANGED:
    case CM_VUXBACKCHANGED:
      is_face_stale_ = true;
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged();
      break;
  }
  Base::Dispatch(message);
}

void TVUXClock::CMEnabledChanged() {
  // Disabling the clock stops its ticks, and with them the checks for the countdown and the alarm.
  if (timer_.Item() != nullptr) timer_.Item()->SetEnabled(Enabled());
  is_face_stale_ = true;
}

// The time

TDateTime TVUXClock::GetTime() const {
  const TDateTime time = Has(coFixed) ? fixed_time_.DateTime() : Now();
  return Has(coOffset) ? time_offset_.Offset(time) : time;
}

std::string TVUXClock::FormatTime(TDateTime time) const {
  std::string format = use_custom_format_ ? custom_format_ : digital_show_secs_ ? "hh:mm:ss" : "hh:mm";
  // The suffix turns the hours into 12-hour ones, and a custom format gets it too: 15:04:05 comes
  // out as 03:04:05 p.
  if (!Has(co24Hour)) format += " a/p";
  return FormatDateTime(format, time);
}

std::string TVUXClock::GetDigitalText() const {
  if (!Enabled()) return "--- NA ---";
  switch (mode_) {
    case cmDate:
      return FormatDateTime("ddd ddddd", GetTime());
    case cmStopwatch:
      // The format of the locale may make a duration of 0 "12:00:00 AM".
      return "S " + FormatDateTime("hh:nn:ss", ElapsedTime());
    case cmCountdown: {
      // The limit keeps a countdown past its end at 00:00:00 until a tick ends it. One hour, 5
      // minutes and 9 seconds left give C 01:05:09.
      const TTimeParts left = DecodeTime(std::max(countdown_.EndTime() - Now(), 0.0));
      return Format("C %.2d:%.2d:%.2d", left.Hour, left.Minute, left.Second);
    }
    case cmAlarm:
      return (Has(coEnableAlarm) ? "A " : "NA ") + FormatTime(alarm_time_);
    default:
      return FormatTime(GetTime());
  }
}

// The stopwatch and the countdown

TDateTime TVUXClock::ElapsedTime() const {
  // While the stopwatch runs, stopwatch_ holds the time it was started; once stopped, it holds the
  // duration. Started at 0.50 and read at 0.75, it gives 0.25 of a day, or 6 hours. If the time
  // has been set back to before the start, the result is 0 rather than negative.
  return is_stopwatch_running_ ? std::max(GetTime() - stopwatch_, 0.0) : stopwatch_;
}

void TVUXClock::StopStopwatch() {
  // The duration has to be taken while the flag is still set, since ElapsedTime would otherwise
  // return the start time. A second call changes nothing.
  stopwatch_ = ElapsedTime();
  is_stopwatch_running_ = false;
}

void TVUXClock::StartStpWatch() {
  mode_ = cmStopwatch;
  is_stopwatch_running_ = true;
  stopwatch_ = GetTime();
  OnStopWatchStart(this);
}

void TVUXClock::EndStpWatch() {
  try {
    StopStopwatch();
  } catch (const Exception&) {
    is_stopwatch_running_ = false;
    throw EConvertError(SInvalidTime);
  }
  OnStopWatchEnd(this);
}

void TVUXClock::StartCountdown() {
  countdown_.SetEnabled(true);
  // The mode is assigned directly, because a change through SetMode would switch the countdown off
  // again.
  mode_ = cmCountdown;
  OnCountdownStart(this);
}

void TVUXClock::EndCountdown() {
  countdown_.SetEnabled(false);
  mode_ = cmNormal;
  OnCountdownEnd(this);
}

// The alarm and the tick

void TVUXClock::Alarm() {
  // The counter is loaded when the alarm begins, not on repeats. With RepeatAlarm at 10, and no
  // handler ending it early, this method runs once and then in ten calls of ContinueAlarm, the
  // tenth of which ends the alarm; with 0 it runs once, and the next call of ContinueAlarm ends
  // it.
  if (!std::exchange(is_alarm_active_, true)) alarm_ticks_left_ = repeat_alarm_;
  digital_.BeginFlash();
  OnAlarm(this);
}

void TVUXClock::EndAlarm() {
  is_alarm_active_ = false;
  digital_.EndFlash();
  // Leaving cmAlarm matters: the time is still past alarm_time_, and the next tick would start the
  // alarm anew.
  SetMode(cmNormal);
}

void TVUXClock::OnTimer(TObject*) {
  if (IsDesigning()) return;
  // The countdown and alarm events may destroy the clock, so the guard is asked after them.
  const TLifeGuard alive(this);
  if (countdown_.Enabled() && Now() >= countdown_.EndTime() && Enabled()) {
    EndCountdown();
    if (alive && Has(coEnableAlarm)) Alarm();
    if (!alive) return;
  }
  if (is_alarm_active_) return ContinueAlarm();
  if (mode_ == cmAlarm && Has(coEnableAlarm) && GetTime() >= alarm_time_) Alarm();
  if (alive) PaintNow();
}

void TVUXClock::ContinueAlarm() {
  const TLifeGuard alive(this);
  --alarm_ticks_left_;
  PaintNow();
  if (alive && repeat_alarm_ != 0) Alarm();
  // A handler may have called EndAlarm already, hence the second look at is_alarm_active_.
  if (alive && is_alarm_active_ && alarm_ticks_left_ <= 0) EndAlarm();
}

}  // namespace vux
