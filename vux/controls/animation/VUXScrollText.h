#pragma once

#include <vux/controls/animation/VUXAnimated.h>
#include <vux/controls/animation/VUXMarkedText.h>
#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {

VUX_ENUM(TVUXScrollDirection, sdBottomToTop, sdLeftToRight, sdRightToLeft, sdTopToBottom);

/// What follows a pass: another, another the opposite way, or the stop.
VUX_ENUM(TVUXScrollStyle, ssLoop, ssLoopReverse, ssOnce);

/// The lines move as a block, or joined into one.
VUX_ENUM(TVUXScrollMode, smMarquee, smTicker);

/// Moves a text across its area. In the text "<b>" and "</b>" switch bold print on and off.
class TVUXScrollText : public TVUXAnimated<TVUXGraphicControl> {
  VUX_CLASS(TVUXScrollText, TVUXAnimated);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXScrollText();

  /// Starts a pass, at `start_step` if there is such a step. Does nothing without lines.
  void ExecuteEnh(int start_step);
  void Execute() { ExecuteEnh(0); }
  void Stop() override;

  /// Turns Direction round; the text runs back from where it is.
  void Reverse();

  bool Scroll() const { return scroll_; }
  void SetScroll(bool value);

  // Changing one of these stops the text.

  TVUXScrollDirection Direction() const { return direction_; }
  void SetDirection(TVUXScrollDirection value) { StopAndStore(direction_, value); }
  TVUXScrollStyle ScrollStyle() const { return scroll_style_; }
  void SetScrollStyle(TVUXScrollStyle value) { StopAndStore(scroll_style_, value); }
  TVUXScrollMode ScrollMode() const { return scroll_mode_; }
  void SetScrollMode(TVUXScrollMode value);

  /// The frames of one pass; a value below 1 is ignored.
  int Steps() const { return steps_; }
  void SetSteps(int value);

  void SetTransparent(bool value) override;

  /// Of the lines of a marquee.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  void SetLines(const TStrings& value) { lines_.Assign(value); }

  /// The lines, each followed by a blank.
  std::string GetAsTickerText() const;

  /// Measures the text. The next frame does that itself after any change.
  void CalculateDimensions();

  void GetChange(TObject* sender) override;
  void Loaded() override;

  /// Raised for every frame.
  TNotifyEvent OnScroll;

 protected:
  void AfterConstruction() override;
  void BoundsChange(TVUXBoundsChangeState state) override;
  void Dispatch(TMessage& message) override;
  bool GetEmpty() const override { return lines_.IsEmpty(); }
  void GetTimer(TObject* sender) override;
  void Paint() override;

 private:
  /// The text as it is printed.
  struct TLayout {
    std::vector<TVUXMarkedLine> lines;
    int line_height = 1;
    TSize size;
  };

  void ShowFrame();
  bool PaintImage();
  TRect BackgroundPart(const TRect& inside, const TRect& shown);
  TBitmap ComposeFrame(const TRect& inside, const TRect& shown);
  TRect TextBox(TSize frame) const;
  void DrawLines(TCanvas& canvas, TSize frame);
  void DrawLine(TCanvas& canvas, const TVUXMarkedLine& line, const TRect& box, int frame_width);

  TStringList lines_;
  TVUX3DCaption font_3d_;
  std::optional<TLayout> layout_;
  TRect frame_part_;  ///< The part of the frame last composed, which a kept picture of the effects is of.
  int steps_ = 100;
  std::int64_t step_ = 0;  ///< Runs one past Steps.
  TAlignment alignment_ = TAlignment::taCenter;
  TVUXScrollDirection direction_ = TVUXScrollDirection::sdBottomToTop;
  TVUXScrollStyle scroll_style_ = TVUXScrollStyle::ssLoop;
  TVUXScrollMode scroll_mode_ = TVUXScrollMode::smMarquee;
  bool scroll_ = false;
  bool is_painting_ = false;
};

}  // namespace vux
