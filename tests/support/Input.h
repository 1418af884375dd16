#pragma once

#include <vux/platform/windowing/Control.h>

#include <optional>

// Input that goes the whole way: through the system's queue to the window under the mouse or with the focus. Each
// function handles the messages that follow before it returns. Points are in the control's client coordinates; without
// one, its centre is meant.

namespace vux::test {

void MoveMouse(TControl& control, std::optional<TPoint> point = {});
void MoveMouseOnScreen(TPoint point);
/// To a corner of the screen where no test has a window.
void MoveMouseAway();

/// Where the mouse is now. Two presses never make a double click.
void MouseDown(TMouseButton button = TMouseButton::mbLeft);
void MouseUp(TMouseButton button = TMouseButton::mbLeft);
void TurnWheel(int notches);

void Click(TControl& control, std::optional<TPoint> point = {}, TMouseButton button = TMouseButton::mbLeft);
void DoubleClick(TControl& control, std::optional<TPoint> point = {});
void Drag(TControl& control, TPoint from, TPoint to);

/// `key` is a virtual key: VK_RETURN, 'A'.
void KeyDown(WORD key);
void KeyUp(WORD key);
void PressKey(WORD key, TShiftState shift = {});
/// Presses the key for each character.
void TypeText(std::string_view text);

/// Lets go of whatever a test has left pressed.
void ReleaseInput();

}  // namespace vux::test
