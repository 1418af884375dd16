#include <process.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Thread.h>

namespace vux {
namespace {

constexpr char kWindowClass[] = "VUXThreadWindow";
constexpr UINT kRunCallMessage = WM_USER;

constexpr int kSystemPriorities[kEnumCount<TThreadPriority>] = {
    THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL,  THREAD_PRIORITY_NORMAL,
    THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_TIME_CRITICAL,
};

TKernelHandle NewEvent(bool stays_set) {
  TKernelHandle event(CreateEventA(nullptr, stays_set, false, nullptr));
  if (!event) RaiseLastOSError("CreateEventA");
  return event;
}

}  // namespace

/// A synchronized call. It lives on the worker's stack.
struct TThread::TCall {
  TFunctionRef<void()> method;
  bool has_run = false;
  std::exception_ptr exception{};
};

TThread::TThread() : terminated_event_(NewEvent(true)), call_done_event_(NewEvent(false)) {}

TThread::~TThread() = default;

void TThread::Start(TThreadPriority priority) {
  if (thread_) throw EInvalidOperation("The thread has been started already");
  auto reference = std::make_unique<std::shared_ptr<TThread>>(shared_from_this());
  home_thread_id_ = GetCurrentThreadId();
  OpenWindow();
  thread_.Reset(
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadProc, reference.get(), CREATE_SUSPENDED, nullptr)));
  if (!thread_) {
    const DWORD error = GetLastError();
    CloseWindow();
    throw EOSError("_beginthreadex", error);
  }
  reference.release();  // ThreadProc takes it over.
  SetThreadPriority(thread_.Get(), kSystemPriorities[Ord(priority)]);
  ResumeThread(thread_.Get());
}

void TThread::Terminate() {
  terminated_ = true;
  SetEvent(terminated_event_.Get());
  CloseWindow();
}

void TThread::WaitFor() {
  if (!thread_) return;
  const HANDLE thread = thread_.Get();
  for (bool running = true; running;) {
    RunPendingCall();
    running = MsgWaitForMultipleObjects(1, &thread, false, INFINITE, QS_POSTMESSAGE) == WAIT_OBJECT_0 + 1;
    // Looking at the queue makes the next wait one for a new message. Those of other windows stay where they are.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  }
  CloseWindow();
}

bool TThread::Sleep(std::uint32_t milliseconds) const {
  return WaitForSingleObject(terminated_event_.Get(), milliseconds) == WAIT_TIMEOUT;
}

bool TThread::Synchronize(TFunctionRef<void()> method) {
  const HWND window = window_;
  if (terminated_ || window == nullptr) return false;

  TCall call{method};
  pending_call_ = &call;
  const HANDLE events[] = {call_done_event_.Get(), terminated_event_.Get()};
  const bool done = PostMessageA(window, kRunCallMessage, 0, 0) &&
                    WaitForMultipleObjects(std::size(events), events, false, INFINITE) == WAIT_OBJECT_0;
  // A call that the home thread has taken must be seen through, since it refers to this stack.
  if (!done && pending_call_.exchange(nullptr) == nullptr) WaitForSingleObject(call_done_event_.Get(), INFINITE);

  if (call.exception) std::rethrow_exception(call.exception);
  return call.has_run;
}

void TThread::RunPendingCall() {
  TCall* const call = pending_call_.exchange(nullptr);
  if (call == nullptr) return;
  call->has_run = !terminated_;
  try {
    if (call->has_run) call->method();
  } catch (...) {
    call->exception = std::current_exception();
  }
  SetEvent(call_done_event_.Get());
}

unsigned __stdcall TThread::ThreadProc(void* reference) {
  const std::unique_ptr<std::shared_ptr<TThread>> owner(static_cast<std::shared_ptr<TThread>*>(reference));
  TThread& thread = **owner;
  try {
    if (!thread.terminated_) thread.Execute();
  } catch (...) {
    thread.fatal_exception_ = std::current_exception();
  }
  thread.finished_ = true;
  thread.CloseWindow();
  return 0;
}

void TThread::OpenWindow() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = kWindowClass;
  RegisterClassA(&window_class);  // Fails harmlessly from the second thread on.

  window_ = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, window_class.hInstance, nullptr);
  if (window_ == nullptr) RaiseLastOSError("CreateWindowExA");
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  window_reference_ = shared_from_this();
}

void TThread::CloseWindow() {
  const HWND window = window_;
  if (window == nullptr) return;
  if (GetCurrentThreadId() == home_thread_id_) {
    DestroyWindow(window);
  } else {
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
}

LRESULT CALLBACK TThread::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto* thread = reinterpret_cast<TThread*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
    const std::shared_ptr<TThread> alive = thread->window_reference_;
    if (message == kRunCallMessage) {
      thread->RunPendingCall();
      return 0;
    }
    if (message == WM_NCDESTROY) {
      thread->window_ = nullptr;
      thread->window_reference_.reset();
    }
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace vux
