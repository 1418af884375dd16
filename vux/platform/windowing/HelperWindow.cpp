#include <vux/platform/runtime/Exception.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HelperWindow.h>

namespace vux {
namespace {

constexpr char kClassName[] = "THelperWindow";

}  // namespace

THelperWindow::THelperWindow(THandler handler) : handler_(std::move(handler)) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = WndProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassA(&window_class);  // fails, harmlessly, from the second time on

  // Not a message-only window: that would miss the system's broadcasts, and could not own a menu.
  handle_ = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            window_class.hInstance, nullptr);
  if (handle_ == nullptr) RaiseLastOSError("CreateWindowExA");
  SetWindowLongPtrA(handle_, GWLP_USERDATA, ToLParam(this));
}

THelperWindow::~THelperWindow() {
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

LRESULT CALLBACK THelperWindow::WndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  const auto* self = reinterpret_cast<THelperWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  const TAnswerScope answering;
  TMessage message{msg, wparam, lparam};
  bool handled = true;  // one that raises is not handed on
  TApplication::Attempt(nullptr, [&] { handled = self != nullptr && self->handler_(message); });
  return handled ? message.Result : DefWindowProcA(window, msg, wparam, lparam);
}

}  // namespace vux
