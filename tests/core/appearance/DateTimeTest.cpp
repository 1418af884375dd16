/*
 * Sets single fields of a date and time, directly and through a form's text, and checks which
 * combinations are accepted. TAlarm is a component that publishes such a value so that it can be
 * loaded.
 */
#include <gtest/gtest.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

class TAlarm : public TComponent {
  VUX_CLASS(TAlarm, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXDateTime& When() { return when_; }

 private:
  TVUXDateTime when_;
};

void TAlarm::Describe(TClassBuilder<Self>& type) { type.Publish("When", &Self::When); }

TEST(DateTime, ADateFieldDropsTheMillisecondsAndAnImpossibleOneRaises) {
  TVUXDateTime when;
  when.SetDateTime(EncodeDate(2001, 4, 5) + EncodeTime(6, 7, 8, 500));
  // The day is already 5, so this changes nothing and the 500 milliseconds survive it, as they
  // survive the new minute.
  when.SetDay(5);
  when.SetMinute(30);
  EXPECT_EQ(DecodeTime(when.DateTime()), (TTimeParts{6, 30, 8, 500}));
  // April has 30 days. The failed calls leave the value as it was, as the day 5 below shows.
  EXPECT_THROW(when.SetDay(31), EConvertError);
  EXPECT_THROW(when.SetHour(24), EConvertError);
  when.SetYear(1850);
  when.SetHour(18);
  EXPECT_EQ(DecodeDate(when.DateTime()), (TDateParts{1850, 4, 5}));
  EXPECT_EQ(DecodeTime(when.DateTime()), (TTimeParts{18, 30, 8, 0}));
}

TEST(DateTime, EveryValidDateLoadsAndNoOther) {
  const auto alarm = CreateOwned<TAlarm>();
  const auto load = [&](const std::string& fields) {
    ReadComponentText("object Alarm: TAlarm\n" + fields + "\nend", *alarm);
    return DecodeDate(alarm->When().DateTime());
  };
  EXPECT_EQ(load("When.Day = 29 When.Month = 2 When.Year = 2024"), (TDateParts{2024, 2, 29}));
  // The day comes first, while the value still holds 29 February 2024. It is valid only together
  // with the month that follows, so the check has to wait until the fields are read.
  EXPECT_EQ(load("When.Day = 31 When.Month = 3"), (TDateParts{2024, 3, 31}));
  EXPECT_THROW(load("When.Day = 30 When.Month = 2"), Exception);
  EXPECT_THROW(load("When.Day = 29 When.Month = 2 When.Year = 2023"), Exception);
}

}  // namespace
}  // namespace vux
