#pragma once

#include <vux/controls/bars/VUXRepeatTimer.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/GraphicControl.h>

#include <optional>

namespace vux {
/// The spin edit's own button, apart from the public spin button of the bars.
namespace spinedit {

/// The button of TVUXCustomSpinEdit: a square whose upper left half steps up and whose lower right half steps down.
/// A half clicks when it is pressed, and repeats for as long as the mouse holds it down.
class TVUXSpinButton : public TGraphicControl {
  VUX_CLASS(TVUXSpinButton, TGraphicControl);

 public:
  static constexpr std::uint16_t kDefaultInterval = 100;

  TVUXSpinButton();

  /// The milliseconds between repeats. The first comes 200 ms later than that.
  std::uint16_t Interval() const { return interval_; }
  void SetInterval(std::uint16_t value) { interval_ = value; }

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

 protected:
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  /// In the order of the strip's cells.
  enum class TState { kNormal, kUpPressed, kDownPressed, kDisabled };
  static constexpr int kStateCount = 4;

  /// What pressing at the point leads to.
  TState StateAt(TPoint point) const;
  void ShowState(TState state);
  void Release();
  void ClickPressedPart();
  void Repeat(TObject* sender);
  TRect CellOf(TState state) const;
  void DrawCell(TState state);

  TBitmap strip_;  // a cell for each state, of the part `strip_part_` of a button of `strip_size_`
  TRect strip_part_;
  TSize strip_size_;
  std::optional<TVUXRepeatTimer> repeat_timer_;
  std::optional<TState> pressed_part_;
  TState state_ = TState::kNormal;
  std::uint16_t interval_ = kDefaultInterval;
};

}  // namespace spinedit
}  // namespace vux
