#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXEvents.h>

namespace vux {

class TWinControl;
struct TMessage;

/// Tells the shell whether files may be dropped on the control. Does nothing unless there is one that has a window.
void VUXAcceptFiles(const TWinControl* control, bool accept);

/// Raises `event` with the files of a WM_DROPFILES, if there are any. The drop handle stays valid for whoever gets the
/// message next.
void VUXReportDroppedFiles(const TMessage& message, TVUXCharCase char_case, const TVUXFMDragDropEvent& event,
                           TObject* sender);

}  // namespace vux
