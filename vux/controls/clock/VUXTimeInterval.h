#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/DateTime.h>

namespace vux {

/// The length of a countdown, and the moment at which it ends. Setting either sets the other, counted from now.
class TVUXTimeInterval : public TVUXObject {
  VUX_CLASS(TVUXTimeInterval, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXTimeInterval();

  /// Any change starts the interval anew.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// Whole days do not go into the length. A moment that is past sets Minute to 1.
  TDateTime EndTime() const { return end_time_; }
  TDateTime GetEndtime() const { return end_time_; }
  void SetEndtime(TDateTime value);

  /// A value that no time of day has raises EConvertError and changes nothing.
  std::uint16_t Hour() const { return static_cast<std::uint16_t>(length_.Hour); }
  void SetHour(std::uint16_t value) { SetTime(&TTimeParts::Hour, value); }
  std::uint16_t Minute() const { return static_cast<std::uint16_t>(length_.Minute); }
  void SetMinute(std::uint16_t value) { SetTime(&TTimeParts::Minute, value); }
  std::uint16_t Second() const { return static_cast<std::uint16_t>(length_.Second); }
  void SetSecond(std::uint16_t value) { SetTime(&TTimeParts::Second, value); }

 private:
  void SetTime(int TTimeParts::*part, int value);
  void Restart(const TTimeParts& length);

  TTimeParts length_{.Minute = 1};
  TDateTime end_time_ = 0;
  bool enabled_ = false;
};

}  // namespace vux
