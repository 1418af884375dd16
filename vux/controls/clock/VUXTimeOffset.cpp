/*
 * Adds a signed shift of days, hours, minutes and seconds to a time; Assign copies the four parts
 * together without a notification.
 */
#include <vux/controls/clock/VUXTimeOffset.h>

namespace vux {

void TVUXTimeOffset::Describe(TClassBuilder<Self>& type) {
  type.Publish("Days", &Self::Days, &Self::SetDays).Default(0);
  type.Publish("Hours", &Self::Hours, &Self::SetHours).Default(0);
  type.Publish("Minutes", &Self::Minutes, &Self::SetMinutes).Default(0);
  type.Publish("Seconds", &Self::Seconds, &Self::SetSeconds).Default(0);
}

void TVUXTimeOffset::Assign(const TPersistent& source) {
  const auto* offset = dynamic_cast<const TVUXTimeOffset*>(&source);
  if (offset == nullptr) return Base::Assign(source);
  shift_ = offset->shift_;
}

TDateTime TVUXTimeOffset::Offset(TDateTime time) const {
  // A TDateTime counts in days, so 1 day and 6 hours add 1.25.
  return time + Days() + Hours() / 24.0 + Minutes() / (24.0 * 60) + Seconds() / (24.0 * 60 * 60);
}

}  // namespace vux
