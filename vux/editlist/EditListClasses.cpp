#include <vux/editlist/EditListClasses.h>

#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterEditListClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXCustomCalendar, TVUXCalendarHeader, TVUXAlarmObject>();
}

}  // namespace vux
