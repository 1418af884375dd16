#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/base/VUXLayoutStyles.h>

#include <memory>

namespace vux {

class TVUXTheme;

/// A progress meter without its bar: the position, the frame and the caption. It publishes what all meters have.
///
/// The position is kept twice, in per cent and as a value between two limits. Setting either draws at once, if the
/// percentage has moved far enough.
class TVUXBaseMeter : public TVUXGraphicControl {
  VUX_CLASS(TVUXBaseMeter, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseMeter();
  ~TVUXBaseMeter() override;

  /// The setter keeps it between 0 and 100.
  TVUXPercent Position() const { return position_; }
  void SetPosition(TVUXPercent value);

  /// A value outside the limits is ignored.
  int UserValue() const { return user_value_; }
  void SetUserValue(int value);

  /// A limit that equals the other is ignored, and one beyond it swaps their roles.
  int MinValue() const { return min_value_; }
  void SetMinValue(int value);
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int value);

  /// What StepAdd and StepSub move by.
  TVUXPercent Step() const { return step_; }
  void SetStep(TVUXPercent value);

  void Add(std::uint8_t percent) { SetPosition(position_ + percent); }
  void Sub(std::uint8_t percent) { SetPosition(position_ - percent); }
  void StepAdd() { SetPosition(position_ + step_); }
  void StepSub() { SetPosition(position_ - step_); }

  /// The least change, in per cent, that is drawn; reaching either end always is. 0 is stored as 1.
  std::uint8_t Delta() const { return delta_; }
  void SetDelta(std::uint8_t value) { delta_ = value != 0 ? value : 1; }

  /// mdVertical grows downwards.
  TVUXMeterDirection Direction() const { return direction_; }
  void SetDirection(TVUXMeterDirection value) { StoreAndNotify(direction_, value); }

  TVUXMeterTextOptions OptionsText() const { return options_text_; }
  void SetOptionsText(TVUXMeterTextOptions value) { StoreAndNotify(options_text_, value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { StoreAndNotify(alignment_, value); }

  /// Writes the caption in the font's colour, rather than in one that contrasts with what lies under each part of it.
  bool UseFontColor() const { return use_font_color_; }
  void SetUseFontColor(bool value) { StoreAndNotify(use_font_color_, value); }

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// Works UserValue out from Position, or the other way round.
  void Synchronize(bool from_percent);
  int GetPercentValue(int value) const;

  /// The length of the bar in an area of `extent` pixels.
  static int GetExtend(TVUXPercent percent, int extent);

  /// Draws the meter if the position has moved by Delta since it was last drawn.
  void Draw();

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  /// The area inside the frame, and its two parts.
  struct TAreas {
    TRect bar;
    TRect rest;
    TRect client;
  };

  /// Gives the meter the size that its bar needs; true if that has changed it.
  virtual bool CorrectBounds() { return false; }
  virtual void DrawBar(TCanvas& /*canvas*/, const TAreas& /*areas*/) {}
  virtual TVUXPercent GetDrawValue() const { return position_; }

  /// The part of the caption that lies beside the bar gets `rest_color`, or else the font's.
  void DrawCaption(TCanvas& canvas, const TAreas& areas, std::optional<TColor> rest_color);

  /// Draws a frame round the bar, if there is a bar.
  void DrawBarFrame(TCanvas& canvas, TRect bar, TVUXBorderStyle style) const;

  bool IsVertical() const;

  /// The visual style of progress bars; only for DrawBar.
  const TVUXTheme& Theme() const;

  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  struct TSurface;

  bool IsInRange(int value) const { return value >= min_value_ && value <= max_value_; }
  int ValueAt(TVUXPercent percent) const;
  void SetLimits(int value, int other, const int& fallback);

  std::shared_ptr<TSurface> MakeSurface(const TRect& shown);
  TAreas SplitArea(const TRect& client, TVUXPercent percent) const;
  void DrawMeter();

  TVUX3DCaption font_3d_;
  std::shared_ptr<TSurface> surface_;  ///< Shared with a running DrawMeter, whose handlers may free the meter.
  int min_value_ = 0;
  int max_value_ = 100;
  int user_value_ = 0;
  TVUXPercent position_ = 0;
  TVUXPercent last_drawn_ = 0;
  TVUXPercent step_ = 10;
  std::uint8_t delta_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
  TVUXMeterDirection direction_ = TVUXMeterDirection::mdHorizontal;
  TVUXMeterTextOptions options_text_ = TVUXMeterTextOptions::toNoText;
  bool use_font_color_ = false;
  bool is_drawing_ = false;
};

}  // namespace vux
