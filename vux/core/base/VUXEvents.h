#pragma once

// Event types that several families of components share.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Event.h>

namespace vux {

class TObject;
class TStrings;

/// Announces an action, which the handler may call off.
using TVUXStandardEvent = TEvent<void(TObject* sender, bool& cancel)>;

using TVUXMouseWheelEvent = TEvent<void(TObject* sender, int mouse_x, int mouse_y, int delta)>;

/// Files have been dropped at (x, y).
using TVUXFMDragDropEvent = TEvent<void(TObject* sender, int file_count, int x, int y, TStrings& files)>;

/// What has changed of a control's bounds: its size, its position or both.
VUX_ENUM(TVUXBoundsChange, bcSize, bcPos);
using TVUXBoundsChangeState = TSet<TVUXBoundsChange>;
using TVUXBoundsChangeEvent = TEvent<void(TObject* sender, TVUXBoundsChangeState state)>;

}  // namespace vux
