#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Types.h>

#include <string>
#include <string_view>

namespace vux {

class TControl;

/// A hint that is about to be shown. The control (by CM_HINTSHOW) and then the application's OnShowHint may change it.
struct THintInfo {
  TControl* HintControl;
  TClass HintWindowClass;  ///< THintWindow or a descendant
  TPoint HintPos;          ///< on the screen
  int HintMaxWidth;
  TColor HintColor;
  TRect CursorRect;   ///< in the control's client area: when the mouse leaves it, the hint is asked for again
  TPoint CursorPos;   ///< in the control's client area
  int ReshowTimeout;  ///< if positive, the hint is asked for again after so many milliseconds
  int HideTimeout;
  std::string HintStr;
  void* HintData;  ///< handed on to the hint window
};

using TShowHintEvent = TEvent<void(std::string& hint, bool& can_show, THintInfo& info)>;

/// The hint of the control or, if it has none, of the nearest parent that has one.
std::string_view NearestHint(const TControl& control);

/// A hint may be "short|long": the first for the hint window, the second for a status bar. Without a bar it is both.
std::string GetShortHint(std::string_view hint);
std::string GetLongHint(std::string_view hint);

}  // namespace vux
