#include <vux/editlist/EditListClasses.h>

#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterEditListClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXCustomCalendar, TVUXCalendarHeader, TVUXAlarmObject>();
  RegisterClasses<TVUXComboBox, TVUXListBox, TVUXImageListBox, TVUXImageComboBox>();
  RegisterClasses<TVUXColorComboBox, TVUXColorListBox, TVUXFontComboBox, TVUXFontListBox, TVUXFontSizeComboBox>();
  RegisterClasses<TVUXPrinterComboBox, TVUXDriveComboBox>();
  RegisterClasses<TVUXMaskEdit, TVUXExtSpinEdit>();
}

}  // namespace vux
