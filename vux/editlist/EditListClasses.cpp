/*
 * Registers the component classes of the edit list with the class registry, a family at a time.
 * The work is all in the template arguments of RegisterClasses: nothing is created or configured
 * here, and the function takes and returns nothing.
 */
#include <vux/editlist/EditListClasses.h>

#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXColorEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/browse/VUXFileSaveEdit.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/edits/VUXEditAutoComplete.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

// Each class is named as a template argument, so a class added to the list also needs its header
// among the includes above.
void RegisterEditListClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXCustomCalendar, TVUXCalendarHeader, TVUXAlarmObject>();
  RegisterClasses<TVUXComboBox, TVUXListBox, TVUXImageListBox, TVUXImageComboBox>();
  RegisterClasses<TVUXColorComboBox, TVUXColorListBox, TVUXFontComboBox, TVUXFontListBox, TVUXFontSizeComboBox>();
  RegisterClasses<TVUXPrinterComboBox, TVUXDriveComboBox>();
  // These two come from different folders, masked and spin; the plain TVUXSpinEdit has a line of
  // its own below.
  RegisterClasses<TVUXMaskEdit, TVUXExtSpinEdit>();
  RegisterClasses<TVUXEdit, TVUXButtonPanel, TVUXEditAutoComplete, TVUXMemo>();
  RegisterClasses<TVUXSpinEdit>();
  // The bases that these four share, such as TVUXCustomBrowseEdit and TVUXCustomPathEdit, are not
  // in the list.
  RegisterClasses<TVUXBrowseEdit, TVUXColorEdit, TVUXFileOpenEdit, TVUXFileSaveEdit>();
}

}  // namespace vux
