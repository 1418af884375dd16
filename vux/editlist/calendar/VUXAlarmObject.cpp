/*
 * Publishes the alarm settings of a calendar's date group and copies them from one object to
 * another.
 */
#include <vux/editlist/calendar/VUXAlarmObject.h>

namespace vux {

void TVUXAlarmObject::Describe(TClassBuilder<Self>& type) {
  // The defaults here repeat the initial values in TSettings and must stay equal to them.
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(false);
  type.Publish("RegardHours", &Self::RegardHours, &Self::SetRegardHours).Default(true);
  type.Publish("RegardMinutes", &Self::RegardMinutes, &Self::SetRegardMinutes).Default(false);
  type.Publish("Alarm", &Self::Alarm, &Self::SetAlarm).Default(TVUXAlarmMode::amOn);
  type.Publish("OffsetDays", &Self::OffsetDays, &Self::SetOffsetDays).Default(0);
  type.Publish("OffsetMonths", &Self::OffsetMonths, &Self::SetOffsetMonths).Default(0);
  type.Publish("OffsetHours", &Self::OffsetHours, &Self::SetOffsetHours).Default(0);
  type.Publish("OffsetMinutes", &Self::OffsetMinutes, &Self::SetOffsetMinutes).Default(0);
}

void TVUXAlarmObject::Assign(const TPersistent& source) {
  const auto* alarm = dynamic_cast<const TVUXAlarmObject*>(&source);
  // A source of another class is left to the base.
  if (alarm == nullptr) return Base::Assign(source);
  // The whole struct goes over in one step, with one notification instead of eight.
  StoreAndNotify(settings_, alarm->settings_);
}

}  // namespace vux
