#include <tests/support/Input.h>

#include <gtest/gtest.h>
#include <tests/support/Pump.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace vux::test {
namespace {

struct TModifier {
  TShiftKey shift;
  WORD key;
  int scan_flag;  ///< in the answer of VkKeyScan
};

constexpr TModifier kModifiers[] = {
    {TShiftKey::ssShift, VK_SHIFT, 0x100}, {TShiftKey::ssCtrl, VK_CONTROL, 0x200}, {TShiftKey::ssAlt, VK_MENU, 0x400}};

// By TMouseButton.
constexpr DWORD kButtonDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
constexpr DWORD kButtonUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};

std::set<WORD> held_keys;
std::set<TMouseButton> held_buttons;

/// The time stamp of mouse input. It stands still but for a leap before each single press, so that what counts as a
/// double click does not depend on how fast the machine is.
DWORD mouse_time = 1;

void Send(INPUT input) {
  EXPECT_EQ(SendInput(1, &input, sizeof input), 1u);
  Pump();
}

void SendMouse(DWORD flags, DWORD data = 0) {
  Send({.type = INPUT_MOUSE,
        .mi = {.dx = 0, .dy = 0, .mouseData = data, .dwFlags = flags, .time = mouse_time, .dwExtraInfo = 0}});
}

void SendKey(WORD key, DWORD flags) {
  const bool is_extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  if (is_extended) flags |= KEYEVENTF_EXTENDEDKEY;
  const auto scan_code = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  Send({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scan_code, .dwFlags = flags, .time = 0, .dwExtraInfo = 0}});
}

/// Under Wine a window that has just appeared is told, late, that no key of the display's own keyboard is down, which
/// also lets go of the modifiers that a test holds; a key or a click that follows must find them down again.
void PressHeldModifiersAgain() {
  for (const TModifier& modifier : kModifiers) {
    if (held_keys.contains(modifier.key) && GetAsyncKeyState(modifier.key) >= 0) SendKey(modifier.key, 0);
  }
}

LRESULT CALLBACK DropUninjectedInput(int code, WPARAM wparam, LPARAM lparam) {
  const bool is_injected =
      code != HC_ACTION || (reinterpret_cast<MSLLHOOKSTRUCT*>(lparam)->flags & LLMHF_INJECTED) != 0;
  return is_injected ? CallNextHookEx(nullptr, code, wparam, lparam) : 1;
}

/// Under Wine the X server reports each jump of the cursor back, late and with the old position first, which would
/// move the cursor behind the test's back. The hook that drops those reports has a thread to itself, so that it
/// always answers.
void IgnoreTheDisplaysMouse() {
  static bool is_ignored = false;
  const bool is_wine = GetProcAddress(GetModuleHandleA("ntdll"), "wine_get_version") != nullptr;
  if (!is_wine || std::exchange(is_ignored, true)) return;
  static std::atomic<bool> is_hooked = false;
  std::thread([] {
    SetWindowsHookExA(WH_MOUSE_LL, DropUninjectedInput, GetModuleHandleA(nullptr), 0);
    is_hooked = true;
    for (MSG msg; GetMessageA(&msg, nullptr, 0, 0) > 0;) DispatchMessageA(&msg);
  }).detach();
  while (!is_hooked) Sleep(1);
}

}  // namespace

void MoveMouseOnScreen(TPoint point) {
  IgnoreTheDisplaysMouse();
  SetCursorPos(point.x, point.y);
  Pump();
}

void MoveMouse(TControl& control, std::optional<TPoint> point) {
  const TPoint centre(control.ClientWidth() / 2, control.ClientHeight() / 2);
  MoveMouseOnScreen(control.ClientToScreen(point.value_or(centre)));
}

void MoveMouseAway() { MoveMouseOnScreen({GetSystemMetrics(SM_CXSCREEN) - 2, 1}); }

void MouseDown(TMouseButton button) {
  PressHeldModifiersAgain();
  mouse_time += 2 * GetDoubleClickTime();
  held_buttons.insert(button);
  SendMouse(kButtonDown[static_cast<int>(button)]);
}

void MouseUp(TMouseButton button) {
  held_buttons.erase(button);
  SendMouse(kButtonUp[static_cast<int>(button)]);
}

void TurnWheel(int notches) { SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA)); }

void Click(TControl& control, std::optional<TPoint> point, TMouseButton button) {
  MoveMouse(control, point);
  MouseDown(button);
  MouseUp(button);
}

void DoubleClick(TControl& control, std::optional<TPoint> point) {
  Click(control, point);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  MouseUp();
}

void Drag(TControl& control, TPoint from, TPoint to) {
  // The control may move while it is dragged.
  const TPoint start = control.ClientToScreen(from);
  const TPoint end = control.ClientToScreen(to);
  MoveMouseOnScreen(start);
  MouseDown();
  MoveMouseOnScreen({(start.x + end.x) / 2, (start.y + end.y) / 2});
  MoveMouseOnScreen(end);
  MouseUp();
}

void KeyDown(WORD key) {
  PressHeldModifiersAgain();
  held_keys.insert(key);
  SendKey(key, 0);
}

void KeyUp(WORD key) {
  held_keys.erase(key);
  SendKey(key, KEYEVENTF_KEYUP);
}

void PressKey(WORD key, TShiftState shift) {
  for (const TModifier& modifier : kModifiers) {
    if (shift.Contains(modifier.shift)) KeyDown(modifier.key);
  }
  KeyDown(key);
  KeyUp(key);
  for (const TModifier& modifier : kModifiers) {
    if (shift.Contains(modifier.shift)) KeyUp(modifier.key);
  }
}

void TypeText(std::string_view text) {
  for (const char character : text) {
    const SHORT scan = VkKeyScanA(character);
    ASSERT_NE(scan, -1) << "the keyboard has no key for " << character;
    TShiftState shift;
    for (const TModifier& modifier : kModifiers) shift.Set(modifier.shift, (scan & modifier.scan_flag) != 0);
    PressKey(LOBYTE(scan), shift);
  }
}

void ReleaseInput() {
  while (!held_keys.empty()) KeyUp(*held_keys.begin());
  while (!held_buttons.empty()) MouseUp(*held_buttons.begin());
}

TStuckInputRescue::TStuckInputRescue(std::chrono::milliseconds limit)
    : limit_ms_(static_cast<DWORD>(limit.count())), watcher_([this](const std::stop_token& stop) { Watch(stop); }) {}

void TStuckInputRescue::Begin() {
  started_ = GetTickCount();
  busy_ = true;
}

void TStuckInputRescue::End() { busy_ = false; }

void TStuckInputRescue::Watch(const std::stop_token& stop) {
  constexpr DWORD kPollMs = 100;
  while (!stop.stop_requested()) {
    Sleep(kPollMs);
    if (!busy_ || GetTickCount() - started_ < limit_ms_) continue;
    std::vector<INPUT> inputs;
    for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT& input = inputs.emplace_back();
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = VK_ESCAPE;
      input.ki.dwFlags = flags;
    }
    // A button that is not down stays so: letting go of the right one would open a context menu.
    for (const auto [button, up] :
         {std::pair{VK_LBUTTON, MOUSEEVENTF_LEFTUP}, std::pair{VK_RBUTTON, MOUSEEVENTF_RIGHTUP},
          std::pair{VK_MBUTTON, MOUSEEVENTF_MIDDLEUP}}) {
      if (GetAsyncKeyState(button) >= 0) continue;
      INPUT& input = inputs.emplace_back();
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = up;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    started_ = GetTickCount();
  }
}

}  // namespace vux::test
