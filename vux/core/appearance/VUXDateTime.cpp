/*
 * Holds one date and time, and changes a field by decoding the value, replacing the field and
 * encoding it all again. Encoding refuses an impossible date before anything is stored. During
 * loading the fields arrive one at a time, so a day that does not fit yet is lowered and
 * remembered in waiting_day_.
 */
#include <vux/core/appearance/VUXDateTime.h>

#include <vux/platform/runtime/LoadingScope.h>

#include <algorithm>

namespace vux {
namespace {

/// Whether the fields that are loaded after `part` can still make `date` exist.
bool MayYetExist(const TDateParts& date, int TDateParts::*part) {
  constexpr int kLeapYear = 2000;
  constexpr int kLongMonth = 1;
  // The year is the last date field to be published, so nothing after it can mend the date.
  if (part == &TDateParts::Year) return false;
  // After the day, the month can still change, so any day up to 31 passes. After the month only
  // the year can, so 29 February passes and 30 February fails.
  return TryEncodeDate(kLeapYear, part == &TDateParts::Day ? kLongMonth : date.Month, date.Day).has_value();
}

}  // namespace

void TVUXDateTime::Describe(TClassBuilder<Self>& type) {
  type.Publish("Day", &Self::Day, &Self::SetDay).Default(1);
  type.Publish("Month", &Self::Month, &Self::SetMonth).Default(1);
  type.Publish("Year", &Self::Year, &Self::SetYear).Default(kDefaultYear);
  type.Publish("Hour", &Self::Hour, &Self::SetHour).Default(0);
  type.Publish("Minute", &Self::Minute, &Self::SetMinute).Default(0);
  type.Publish("Second", &Self::Second, &Self::SetSecond).Default(0);
}

void TVUXDateTime::Assign(const TPersistent& source) {
  if (const auto* other = dynamic_cast<const TVUXDateTime*>(&source)) return SetDateTime(other->value_);
  Base::Assign(source);
}

void TVUXDateTime::SetDateTime(TDateTime value) {
  value_ = value;
  waiting_day_.reset();
}

std::uint8_t TVUXDateTime::Day() const { return static_cast<std::uint8_t>(DecodeDate(value_).Day); }
std::uint8_t TVUXDateTime::Month() const { return static_cast<std::uint8_t>(DecodeDate(value_).Month); }
int TVUXDateTime::Year() const { return DecodeDate(value_).Year; }
std::uint8_t TVUXDateTime::Hour() const { return static_cast<std::uint8_t>(DecodeTime(value_).Hour); }
std::uint8_t TVUXDateTime::Minute() const { return static_cast<std::uint8_t>(DecodeTime(value_).Minute); }
std::uint8_t TVUXDateTime::Second() const { return static_cast<std::uint8_t>(DecodeTime(value_).Second); }

void TVUXDateTime::SetDay(std::uint8_t value) { SetDatePart(&TDateParts::Day, value); }
void TVUXDateTime::SetMonth(std::uint8_t value) { SetDatePart(&TDateParts::Month, value); }
void TVUXDateTime::SetYear(int value) { SetDatePart(&TDateParts::Year, value); }

void TVUXDateTime::SetDatePart(int TDateParts::*part, int value) {
  const bool loading = TLoadingScope::IsOpen();
  TDateParts date = DecodeDate(value_);
  if (loading) date.Day = waiting_day_.value_or(date.Day);
  if (!vux::StoreIfChanged(date.*part, value)) return;

  const int wanted_day = date.Day;
  // Loading 29 February 2000 over 1 January 1990: the day gives 29 January, the month gives 28
  // February with 29 waiting, and the year takes the 29 back.
  if (loading && MayYetExist(date, part)) date.Day = std::min(date.Day, DaysInMonth(date.Year, date.Month));
  const TTimeParts time = DecodeTime(value_);
  SetDateTime(
      ComposeDateTime(EncodeDate(date.Year, date.Month, date.Day), EncodeTime(time.Hour, time.Minute, time.Second, 0)));
  // Must follow SetDateTime, which clears the waiting day.
  if (date.Day != wanted_day) waiting_day_ = wanted_day;
}

void TVUXDateTime::SetTimePart(int TTimeParts::*part, int value) {
  TTimeParts time = DecodeTime(value_);
  if (!vux::StoreIfChanged(time.*part, value)) return;
  SetDateTime(ComposeDateTime(value_, EncodeTime(time.Hour, time.Minute, time.Second, time.MSec)));
}

}  // namespace vux
