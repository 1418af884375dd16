#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/controls/clock/VUXClockHand.h>
#include <vux/controls/clock/VUXTimeInterval.h>
#include <vux/controls/clock/VUXTimeOffset.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/timers/VUXPoolTimer.h>

namespace vux {

/// What the read-out shows.
VUX_ENUM(TVUXClockMode, cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm);

/// A scale of lines, or one of squares and dots.
VUX_ENUM(TVUXClockStyle, csSimple, csWin95);

/// Whether the fill object paints the whole control or the round face.
VUX_ENUM(TVUXClockFill, fmControl, fmClock);

/// coFixed shows FixedTime in place of the present, and coOffset adds TimeOffset to either.
VUX_ENUM(TVUXClockOption, coShowDigital, coShowAnalog, coEnableAlarm, co24Hour, coFixed, coOffset, coShowSecCircle);
using TVUXClockOptions = TSet<TVUXClockOption>;

inline constexpr char SOneClockStyle[] = "One clock style must be active!";

/// A clock with hands, a read-out of LED cells or both, which also serves as stopwatch, countdown and alarm. It ticks
/// once a second while it is enabled. Creating one raises EOutOfResources if the application has no timer left.
class TVUXClock : public TVUXGraphicControl {
  VUX_CLASS(TVUXClock, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXClock();

  // The time

  virtual TDateTime GetTime() const;
  virtual std::string GetDigitalText() const;

  /// A change stops the countdown and the stopwatch.
  TVUXClockMode Mode() const { return mode_; }
  void SetMode(TVUXClockMode value);

  /// Raises Exception for a set with neither coShowDigital nor coShowAnalog. Taking coShowAnalog away moves the
  /// read-out to the top left corner.
  TVUXClockOptions Options() const { return options_; }
  void SetOptions(TVUXClockOptions value);

  TVUXDateTime& FixedTime() { return fixed_time_; }
  const TVUXDateTime& FixedTime() const { return fixed_time_; }
  void SetFixed(const TVUXDateTime& value) { fixed_time_.Assign(value); }
  TVUXTimeOffset& TimeOffset() { return time_offset_; }
  const TVUXTimeOffset& TimeOffset() const { return time_offset_; }
  void SetOffset(const TVUXTimeOffset& value) { time_offset_.Assign(value); }

  // The alarm. With coEnableAlarm it starts at the end of a countdown, and in cmAlarm at AlarmTime.

  /// Flashes the read-out and raises OnAlarm, as each of the next RepeatAlarm ticks does again.
  virtual void Alarm();
  void EndAlarm();

  /// At first, the midnight that began the day.
  TDateTime AlarmTime() const { return alarm_time_; }
  void SetAlarmTime(TDateTime value) { alarm_time_ = value; }
  std::uint16_t RepeatAlarm() const { return repeat_alarm_; }
  void SetRepeatAlarm(std::uint16_t value) { repeat_alarm_ = value; }

  // The stopwatch and the countdown

  void StartStpWatch();
  void EndStpWatch();

  /// The moment of the start while the stopwatch runs, and afterwards the time that it ran.
  TDateTime Stopwatch() const { return stopwatch_; }

  /// Counts CountdownInterval down, in real time whatever the clock shows.
  void StartCountdown();
  void EndCountdown();
  TVUXTimeInterval& CountdownInterval() { return countdown_; }
  const TVUXTimeInterval& CountdownInterval() const { return countdown_; }

  // The read-out

  TVUXLED& Digital() { return digital_; }
  const TVUXLED& Digital() const { return digital_; }
  void SetDigital(const TVUXLED& value) { digital_.Assign(value); }
  TColor DigitalColor() const { return digital_color_; }
  void SetDigitalColor(TColor value) { StoreAndNotify(digital_color_, value); }

  /// Shows nothing but the read-out, and takes its size.
  bool DigitalOnly() const { return digital_only_; }
  void SetDigitalOnly(bool value) { StoreAndNotify(digital_only_, value); }
  bool DigitalShowSecs() const { return digital_show_secs_; }
  void SetDigitalShowSecs(bool value) { StoreAndNotify(digital_show_secs_, value); }

  /// Counted from inside the bevel; -1 puts the read-out under the centre.
  int DigitalPosX() const { return digital_pos_x_; }
  void SetDigitalPosX(int value) { StoreAndNotify(digital_pos_x_, value); }
  int DigitalPosY() const { return digital_pos_y_; }
  void SetDigitalPosY(int value) { StoreAndNotify(digital_pos_y_, value); }

  bool UseCustomDateTime() const { return use_custom_format_; }
  void SetUseCustomDateTime(bool value) { StoreAndNotify(use_custom_format_, value); }
  const std::string& CustomDateTimeFormat() const { return custom_format_; }
  void SetCustomDateTimeFormat(std::string_view value);

  // The face

  TVUXClockStyle Style() const { return style_; }
  void SetStyle(TVUXClockStyle value) { StoreAndNotify(style_, value); }

  /// The colours of the csWin95 scale.
  TColor ColorSmallTick() const { return small_tick_color_; }
  void SetColorSmallTick(TColor value) { StoreAndNotify(small_tick_color_, value); }
  TColor ColorSmallTickShade() const { return small_tick_shade_; }
  void SetColorSmallTickShade(TColor value) { StoreAndNotify(small_tick_shade_, value); }
  TColor ColorBigTick() const { return big_tick_color_; }
  void SetColorBigTick(TColor value) { StoreAndNotify(big_tick_color_, value); }
  TColor ColorBigTickShade() const { return big_tick_shade_; }
  void SetColorBigTickShade(TColor value) { StoreAndNotify(big_tick_shade_, value); }

  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }
  TVUXClockFill FillMode() const { return fill_mode_; }
  void SetFillMode(TVUXClockFill value) { StoreAndNotify(fill_mode_, value); }

  TVUXClockHand& HourHand() { return hour_hand_; }
  const TVUXClockHand& HourHand() const { return hour_hand_; }
  TVUXClockHand& MinuteHand() { return minute_hand_; }
  const TVUXClockHand& MinuteHand() const { return minute_hand_; }
  TVUXClockHand& SecondHand() { return second_hand_; }
  const TVUXClockHand& SecondHand() const { return second_hand_; }

  /// The pen of the ring of coShowSecCircle, which shrinks during one minute and grows during the next.
  TPen& SecondCircle() { return second_circle_; }
  const TPen& SecondCircle() const { return second_circle_; }
  void SetCirclePen(const TPen& value) { second_circle_.Assign(value); }

  // Painting

  /// With DigitalOnly, takes the size of the read-out; true if that has changed the bounds.
  bool CorrectBounds();

  void PaintAnalog(TCanvas& canvas);
  void PaintNormalScale(TCanvas& canvas, TPoint outer, TPoint inner) const;
  void PaintSmallScale(TCanvas& canvas, TPoint outer, TPoint inner) const;
  void PaintHands(TCanvas& canvas);
  void PaintDigital(TCanvas& canvas);

  /// Paints at once.
  void GetChange(TObject* sender) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  TNotifyEvent OnAlarm;
  TNotifyEvent OnCountdownStart;
  TNotifyEvent OnCountdownEnd;
  TNotifyEvent OnStopWatchStart;
  TNotifyEvent OnStopWatchEnd;

 protected:
  void AfterConstruction() override;
  void BoundsChange(TVUXBoundsChangeState state) override;
  void Dispatch(TMessage& message) override;
  void GetIMLChange(TObject* sender) override;
  void Paint() override;

 private:
  static constexpr TVUXClockOptions kDefaultOptions = {TVUXClockOption::coShowAnalog, TVUXClockOption::co24Hour};

  bool Has(TVUXClockOption option) const { return options_.Contains(option); }
  std::string FormatTime(TDateTime time) const;
  TDateTime ElapsedTime() const;
  void StopStopwatch();

  void OnTimer(TObject* sender);
  void ContinueAlarm();
  void CMEnabledChanged();

  void PaintNow();
  void UpdateFace(const TRect& shown);
  int Radius() const;
  TPoint Center() const { return {Width() / 2, Height() / 2}; }
  TPoint PointAt(int radius, double degrees) const;
  TRect CircleBounds(int radius) const { return TRect(Center(), TSize()).Inflated(radius, radius); }
  TSize DigitalSize(std::string_view text) const;
  void PaintHand(TCanvas& canvas, const TVUXClockHand& hand, double length, double degrees) const;
  void PaintSecondCircle(TCanvas& canvas, int second);

  TVUXPoolTimer timer_{{this, &Self::OnTimer}};
  TVUXDateTime fixed_time_;
  TVUXTimeOffset time_offset_;
  TVUXTimeInterval countdown_;
  TVUXClockOptions options_ = kDefaultOptions;
  TVUXClockMode mode_ = TVUXClockMode::cmNormal;

  TDateTime stopwatch_ = 0;
  TDateTime alarm_time_ = Date();
  int alarm_ticks_left_ = 0;
  std::uint16_t repeat_alarm_ = 10;
  bool is_alarm_active_ = false;
  bool is_stopwatch_running_ = false;

  TVUXLED digital_;
  std::string custom_format_ = "hh:mm:ss";
  TColor digital_color_ = clBlack;
  int digital_pos_x_ = -1;
  int digital_pos_y_ = -1;
  bool digital_only_ = false;
  bool digital_show_secs_ = true;
  bool use_custom_format_ = false;

  TVUXFillObject fill_object_;
  TVUXClockHand hour_hand_{clAqua, 5};
  TVUXClockHand minute_hand_{clTeal, 3};
  TVUXClockHand second_hand_{clBlack, 1};
  TPen second_circle_;
  TColor small_tick_color_ = clWhite;
  TColor small_tick_shade_ = clBtnFace;
  TColor big_tick_color_ = clTeal;
  TColor big_tick_shade_ = clAqua;
  TVUXClockStyle style_ = TVUXClockStyle::csWin95;
  TVUXClockFill fill_mode_ = TVUXClockFill::fmControl;

  TBitmap face_;     ///< Background, bevel and scale, of the part `face_part_`.
  TRect face_part_;  ///< The part of the clock that the face holds.
  int last_second_ = -1;
  bool is_circle_growing_ = false;
  bool is_face_stale_ = true;
  bool is_painting_ = false;
};

}  // namespace vux
