#include <vux/platform/runtime/FileStream.h>
#include <vux/system/input/VUXKeyScript.h>
#include <vux/system/input/VUXSendKeys.h>
// After windows.h.
#include <shellapi.h>

#include <array>

namespace vux {
namespace {

bool IsExtendedKey(int key) { return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE; }

void HandleKeyMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

struct TTitleSearch {
  const std::string& title;
  HWND found = nullptr;
};

BOOL CALLBACK CompareTitle(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<TTitleSearch*>(context);
  std::array<char, 256> text{};
  GetWindowTextA(window, text.data(), text.size());
  if (lstrcmpA(text.data(), search.title.c_str()) == 0) search.found = window;
  return search.found == nullptr;
}

HWND FindWindowByTitle(const std::string& title) {
  TTitleSearch search{title, FindWindowA(nullptr, title.c_str())};
  // FindWindow wants the whole of a caption; this finds a very long one by its beginning.
  if (search.found == nullptr) EnumWindows(CompareTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

/// Puts keys into the system's input stream. Handling them may free the component.
class TVUXSendKeys::TKeyboard final : public TVUXKeySink {
 public:
  TKeyboard(TVUXSendKeys& sender, bool wait) : sender_(&sender), wait_(wait) {}

  void BeforeKey() override {
    if (sender_ && sender_->activate_before_key_) sender_->Activate();
  }

  void PressKey(std::uint8_t key, TVUXSendKeyMode mode) override {
    if (mode != TVUXSendKeyMode::kmUp) SendEvent(key, 0);
    if (mode != TVUXSendKeyMode::kmhold) SendEvent(key, KEYEVENTF_KEYUP);
  }

 private:
  void SendEvent(std::uint8_t key, DWORD flags) const {
    if (IsExtendedKey(key)) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(key, static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), flags, 0);
    if (wait_) HandleKeyMessages();
  }

  TWeakRef<TVUXSendKeys> sender_;
  bool wait_;
};

void TVUXSendKeys::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("AutoActivate", &Self::AutoActivate, &Self::SetAutoActivate).Default(false);
  type.Publish("ActivateBeforeKey", &Self::ActivateBeforeKey, &Self::SetActivateBeforeKey).Default(false);
  type.Publish("RaiseException", &Self::RaiseException, &Self::SetRaiseException).Default(false);
}

void TVUXSendKeys::SendKeys(std::string_view keys, bool wait) {
  // A copy, since the keys may be typed into the very control that they came from.
  const std::string script(keys);
  const bool strict = raise_exception_;
  TKeyboard keyboard(*this, wait);
  if (auto_activate_) Activate();
  PlayKeyScript(script, strict, keyboard);
}

void TVUXSendKeys::SendFile(std::string_view file_name, bool wait) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  SendKeys(file.ReadString(file.Size()), wait);
}

bool TVUXSendKeys::AppActivate(std::string_view title) {
  title_ = title;
  return Activate();
}

bool TVUXSendKeys::Activate() const {
  const HWND window = process_ ? process_window_ : FindWindowByTitle(title_);
  if (window == nullptr) return false;
  SendMessageA(window, WM_SYSCOMMAND, SC_HOTKEY, reinterpret_cast<LPARAM>(window));
  SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, reinterpret_cast<LPARAM>(window));
  SetForegroundWindow(window);
  return true;
}

bool TVUXSendKeys::Shell(std::string_view file_name) {
  constexpr INT_PTR kLastShellError = 32;
  process_.Reset();
  process_window_ = nullptr;
  if (file_name.empty()) return false;

  std::array<char, MAX_PATH> program{};
  const HINSTANCE found = FindExecutableA(std::string(file_name).c_str(), nullptr, program.data());
  if (reinterpret_cast<INT_PTR>(found) <= kLastShellError) return false;

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(program.data(), nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                      &startup, &started)) {
    return false;
  }
  const TKernelHandle thread(started.hThread);
  process_.Reset(started.hProcess);
  WaitForInputIdle(process_.Get(), INFINITE);
  process_window_ = GetForegroundWindow();
  return true;
}

bool TVUXSendKeys::ShellTerminate() {
  constexpr UINT kExitCode = 10;
  if (!process_) return false;
  TerminateProcess(process_.Get(), kExitCode);
  if (WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) return false;
  process_.Reset();
  process_window_ = nullptr;
  return true;
}

}  // namespace vux
