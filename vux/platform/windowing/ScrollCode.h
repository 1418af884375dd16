#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Event.h>

namespace vux {

/// What has moved a scroll bar or a track bar. The values are those of the system's SB_ codes.
VUX_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll);

using TScrollEvent = TEvent<void(TObject* sender, TScrollCode code, int& position)>;

}  // namespace vux
