#pragma once

// Trimming system menus. Items are deleted by position, so a menu can be trimmed once, from its standard state.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

class TForm;

VUX_ENUM(TVUXSysMenuEntry, smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch);
using TVUXSysMenuEntries = TSet<TVUXSysMenuEntry>;

/// Deletes the standard items that are not among `entries`, and the separators that this leaves without a use.
/// `app_menu` says that `menu` is the shorter one of the application's window. A null menu is ignored.
void VUXCheckSystemMenu(TVUXSysMenuEntries entries, HMENU menu, bool app_menu);

/// Trims the system menu of `form`, if there is one.
void VUXCheckFormSysMenu(TForm* form, TVUXSysMenuEntries entries);

/// Trims the menu of the application's task-bar button.
void VUXCheckApplicationSysMenu(TVUXSysMenuEntries entries);

}  // namespace vux
