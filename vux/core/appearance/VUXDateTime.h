#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/DateTime.h>

namespace vux {

/// A date and a time, published as six fields. No setter notifies: the owner reads the value when it needs it.
///
/// A field that would make the date or the time impossible raises EConvertError and changes nothing.
class TVUXDateTime : public TVUXObject {
  VUX_CLASS(TVUXDateTime, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TDateTime DateTime() const { return value_; }
  void SetDateTime(TDateTime value);

  /// Changing one of these three drops the milliseconds.
  std::uint8_t Day() const;
  void SetDay(std::uint8_t value);
  std::uint8_t Month() const;
  void SetMonth(std::uint8_t value);
  int Year() const;
  void SetYear(int value);

  std::uint8_t Hour() const;
  void SetHour(std::uint8_t value) { SetTimePart(&TTimeParts::Hour, value); }
  std::uint8_t Minute() const;
  void SetMinute(std::uint8_t value) { SetTimePart(&TTimeParts::Minute, value); }
  std::uint8_t Second() const;
  void SetSecond(std::uint8_t value) { SetTimePart(&TTimeParts::Second, value); }

 private:
  static constexpr int kDefaultYear = 1990;

  void SetDatePart(int TDateParts::*part, int value);
  void SetTimePart(int TTimeParts::*part, int value);

  TDateTime value_ = EncodeDate(kDefaultYear, 1, 1);
  std::optional<int> waiting_day_;  ///< A day that was loaded before the month or the year that has it.
};

}  // namespace vux
