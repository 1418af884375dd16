#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/DateTime.h>

namespace vux {

/// How far a clock is ahead. No setter notifies: the owner reads the value when it needs it.
class TVUXTimeOffset : public TVUXObject {
  VUX_CLASS(TVUXTimeOffset, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  int Days() const { return shift_.days; }
  void SetDays(int value) { shift_.days = value; }
  int Hours() const { return shift_.hours; }
  void SetHours(int value) { shift_.hours = value; }
  int Minutes() const { return shift_.minutes; }
  void SetMinutes(int value) { shift_.minutes = value; }
  int Seconds() const { return shift_.seconds; }
  void SetSeconds(int value) { shift_.seconds = value; }

  /// `time` moved by the offset.
  [[nodiscard]] TDateTime Offset(TDateTime time) const;

 private:
  struct TShift {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
  };

  TShift shift_;
};

}  // namespace vux
