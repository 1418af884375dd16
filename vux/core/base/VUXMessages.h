#pragma once

// The library's own control messages. None has parameters, and none leaves the application.

#include <vux/platform/windowing/Messages.h>

namespace vux {

/// Posted by a dock button to itself when the window that it was attached to has gone; it then attaches again.
inline constexpr UINT CM_REDOCK = CM_BASE + 102;

/// The control's Transparent setting has changed.
inline constexpr UINT CM_TRANSPARENTCHANGED = CM_BASE + 205;

/// What lies behind the receiver has changed, so a transparent control must repaint.
inline constexpr UINT CM_VUXBACKCHANGED = CM_BASE + 206;

/// Posted by a windowed control to itself on WM_SETFOCUS, to arrive once the focus change is complete.
inline constexpr UINT CM_VUXAFTERENTER = CM_BASE + 207;

/// The same for WM_KILLFOCUS.
inline constexpr UINT CM_VUXAFTEREXIT = CM_BASE + 208;

/// The control's bevel has changed.
inline constexpr UINT CM_VUXBEVELCHANGED = CM_BASE + 209;

/// Asks a control what is docked to it. The docked label or button answers with its own address; 0 means nothing is.
inline constexpr UINT CM_VUXDOCKQUERY = CM_BASE + 210;

/// A scroll box has moved its children.
inline constexpr UINT CM_VUXSCROLLBOXSCROLLEVENT = CM_BASE + 212;

/// The library's visual-style setting has changed. Broadcast to every visible form and passed on to child controls.
inline constexpr UINT CM_VUXTHEMECHANGED = CM_BASE + 214;

}  // namespace vux
