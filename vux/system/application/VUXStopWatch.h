#pragma once

#include <vux/core/base/VUXCustomComponent.h>

#include <optional>

namespace vux {

class TControl;

/// Measures time with the performance counter, and can show the result as the text of a control.
class TVUXStopWatch : public TVUXCustomComponent {
  VUX_CLASS(TVUXStopWatch, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Begins a new measurement. The control shows the bare caption and is disabled until Stop.
  void Start();

  /// The seconds since Start; 0 before the first. The watch goes on running, so every call gives a lap time.
  double Stop();

  /// The time of the latest Stop, and the same between Caption and Suffix.
  std::string GetTimeString() const;
  std::string GetDisplayCaption() const { return caption_ + GetTimeString() + suffix_; }

  TControl* Control() const { return control_; }
  void SetControl(TControl* value);

  /// The number of decimals.
  std::uint8_t Digits() const { return digits_; }
  void SetDigits(std::uint8_t value) { digits_ = value; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value) { caption_ = value; }
  const std::string& Suffix() const { return suffix_; }
  void SetSuffix(std::string_view value) { suffix_ = value; }

  /// Whether the hourglass shows from Start to Stop.
  bool WaitCursor() const { return wait_cursor_; }
  void SetWaitCursor(bool value) { wait_cursor_ = value; }

 private:
  void Show(std::string_view text, bool is_result);

  TWeakRef<TControl> control_;
  std::string caption_ = "Time: ";
  std::string suffix_;
  std::optional<double> started_at_;  ///< in seconds
  double elapsed_ = 0;
  std::uint8_t digits_ = 2;
  bool wait_cursor_ = false;
};

}  // namespace vux
