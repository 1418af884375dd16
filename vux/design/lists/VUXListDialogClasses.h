#pragma once

namespace vux {

/// Registers the classes that the layouts of the list editors' dialogs use beyond those of the library's lists.
void RegisterListDialogClasses();

}  // namespace vux
