/*
 * Keeps the length of a countdown and its end in step. Changing Enabled or one part of the length
 * goes through Restart, which counts the end from Now(), while SetEndtime works the length out
 * from the end.
 */
#include <vux/controls/clock/VUXTimeInterval.h>

namespace vux {

void TVUXTimeInterval::Describe(TClassBuilder<Self>& type) {
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(false);
  type.Publish("EndTime", &Self::EndTime, &Self::SetEndtime).As(kDateTimeType).Stored(&Self::Enabled);
  type.Publish("Hour", &Self::Hour, &Self::SetHour).Default(0);
  type.Publish("Minute", &Self::Minute, &Self::SetMinute).Default(1);
  type.Publish("Second", &Self::Second, &Self::SetSecond).Default(0);
}

TVUXTimeInterval::TVUXTimeInterval() {
  constexpr TDateTime kOneMinute = 0.000694445;
  end_time_ = Now() + kOneMinute;
}

void TVUXTimeInterval::SetEnabled(bool value) {
  if (vux::StoreIfChanged(enabled_, value)) Restart(length_);
}

void TVUXTimeInterval::SetEndtime(TDateTime value) {
  if (!vux::StoreIfChanged(end_time_, value)) return;
  const TDateTime left = value - Now();
  if (!(left > 0)) return SetMinute(1);
  // Only the fraction of a day is decoded, so 1.5 days left give 12 hours.
  length_ = DecodeTime(left);
  Change();
}

void TVUXTimeInterval::SetTime(int TTimeParts::*part, int value) {
  TTimeParts length = length_;
  if (vux::StoreIfChanged(length.*part, value)) Restart(length);
}

void TVUXTimeInterval::Restart(const TTimeParts& length) {
  // Encoded before either field is stored, so a part out of range raises with both unchanged.
  end_time_ = Now() + EncodeTime(length.Hour, length.Minute, length.Second, 0);
  length_ = length;
  Change();
}

}  // namespace vux
