// The yardstick for hello: the same window and button on bare Win32, with std::string and exceptions. With the
// argument "--exit" it ends at once, which leaves what starting and ending any program costs.

#include <vux/platform/runtime/Win32.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const std::string kTitle = "Hello";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) SetWindowTextA(window, (kTitle + ", world").c_str());
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wparam, lparam);
}

void ShowMainWindow(HINSTANCE instance) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = "Bare";
  RegisterClassA(&window_class);

  const HWND window = CreateWindowExA(0, "Bare", kTitle.c_str(), WS_OVERLAPPEDWINDOW, 100, 100, 320, 160, nullptr,
                                      nullptr, instance, nullptr);
  if (window == nullptr) throw std::runtime_error("Cannot create the window " + kTitle);
  CreateWindowExA(0, "BUTTON", "&Greet", WS_CHILD | WS_VISIBLE, 110, 50, 90, 28, window, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) try {
  if (std::string_view(arguments) == "--exit") return 0;
  ShowMainWindow(instance);
  for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
} catch (const std::exception& error) {
  MessageBoxA(nullptr, error.what(), kTitle.c_str(), MB_ICONERROR);
  return 1;
}
