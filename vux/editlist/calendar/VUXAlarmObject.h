/*
 * Keeps the alarm settings of a group of dates and reports changes to them. The values sit
 * together in one struct, which the setters alter field by field and Assign replaces as a whole.
 * Nothing here reads a clock or works out a time.
 */
#pragma once

#include <vux/core/base/VUXObject.h>

namespace vux {

VUX_ENUM(TVUXAlarmMode, amBefore, amOn, amAfter);

/// When the dates of a group would ring. The calendar only keeps these settings.
class TVUXAlarmObject : public TVUXObject {
  VUX_CLASS(TVUXAlarmObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  bool Enabled() const { return settings_.enabled; }
  void SetEnabled(bool value) { StoreAndNotify(settings_.enabled, value); }
  bool RegardHours() const { return settings_.regard_hours; }
  void SetRegardHours(bool value) { StoreAndNotify(settings_.regard_hours, value); }
  bool RegardMinutes() const { return settings_.regard_minutes; }
  void SetRegardMinutes(bool value) { StoreAndNotify(settings_.regard_minutes, value); }
  TVUXAlarmMode Alarm() const { return settings_.alarm; }
  void SetAlarm(TVUXAlarmMode value) { StoreAndNotify(settings_.alarm, value); }
  int OffsetDays() const { return settings_.offset_days; }
  // The offsets are taken as they come, without a range check, negative values included. That
  // holds for months, hours and minutes too.
  void SetOffsetDays(int value) { StoreAndNotify(settings_.offset_days, value); }
  int OffsetMonths() const { return settings_.offset_months; }
  void SetOffsetMonths(int value) { StoreAndNotify(settings_.offset_months, value); }
  int OffsetHours() const { return settings_.offset_hours; }
  void SetOffsetHours(int value) { StoreAndNotify(settings_.offset_hours, value); }
  int OffsetMinutes() const { return settings_.offset_minutes; }
  void SetOffsetMinutes(int value) { StoreAndNotify(settings_.offset_minutes, value); }

 private:
  // A new field is copied by Assign without further code, but needs its accessors and a line in
  // Describe.
  struct TSettings {
    bool enabled = false;
    bool regard_hours = true;
    bool regard_minutes = false;
    TVUXAlarmMode alarm = TVUXAlarmMode::amOn;
    int offset_days = 0;
    int offset_months = 0;
    int offset_hours = 0;
    int offset_minutes = 0;

    // Compares field by field, so that two sets of settings can be told apart as a whole.
    bool operator==(const TSettings&) const = default;
  };

  TSettings settings_;
};

}  // namespace vux
