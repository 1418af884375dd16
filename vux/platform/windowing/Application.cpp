#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/HintTracker.h>
#include <vux/platform/windowing/ModalScope.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/Screen.h>

#include <csignal>
#include <cstdlib>
#include <exception>

// The application's life cycle, message loop, errors, hints and help. Its window is in ApplicationWindow.cpp.

namespace vux {
namespace {

TApplication* the_application = nullptr;

bool IsMDIKey(MSG& msg) {
  const TCustomForm* form = Screen().ActiveForm();
  if (form == nullptr || form->FormStyle() != TFormStyle::fsMDIChild || !form->HandleAllocated()) return false;
  return !form->IsDesigning() && TranslateMDISysAccel(GetParent(form->WindowHandle()), &msg);
}

/// Where the program has a standard error stream, as a console program does, writes a line on it.
void WriteStandardError(std::string_view text) {
  const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
  if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return;
  const std::string line = ChangeFileExt(ExtractFileName(ProgramFileName()), "") + ": " + std::string(text) + "\r\n";
  DWORD written = 0;
  WriteFile(stream, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

/// The text of the current exception; empty for an EAbort, which is silent.
std::string CurrentExceptionText() noexcept {
  try {
    throw;
  } catch (const EAbort&) {
    return {};
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

// An exception that escapes main, such as one from a main form that cannot be read, ends the program: a new one in
// std::terminate, a rethrown one in abort, which is where the unwinder of this platform goes when a rethrown exception
// finds no handler. Both tell the person why first.
std::terminate_handler previous_terminate = nullptr;
void (*previous_abort)(int) = SIG_DFL;

/// Tells the person, once, of the exception that ends the program: on the standard error stream, and as the
/// application reports every exception.
void ReportEscapedException() noexcept {
  static std::atomic_flag reported;
  const std::exception_ptr error = std::current_exception();
  if (error == nullptr || the_application == nullptr || reported.test_and_set()) return;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    if (const std::string text = CurrentExceptionText(); !text.empty()) WriteStandardError(text);
    the_application->HandleException(nullptr);
  }
}

[[noreturn]] void OnTerminate() {
  ReportEscapedException();
  std::abort();
}

void OnAbort(int signal) {
  ReportEscapedException();
  if (previous_abort != SIG_DFL && previous_abort != SIG_IGN && previous_abort != SIG_ERR) previous_abort(signal);
}

bool RaiseActionEvent(const TEvent<void(TBasicAction*, bool&)>& event, TBasicAction& action) {
  bool handled = false;
  event(&action, handled);
  return handled;
}

}  // namespace

TApplication& Application() {
  if (the_application == nullptr) Create<TApplication>(nullptr);
  return *the_application;
}

void FreeApplication() {
  if (the_application != nullptr) the_application->Free();
}

// Life cycle

TApplication::TApplication()
    : hints_(std::make_unique<THintTracker>(*this)), title_(ChangeFileExt(ExtractFileName(ExeName()), "")) {
  if (the_application != nullptr) throw EInvalidOperation("There can be only one application object");
  the_application = this;
  previous_terminate = std::set_terminate(OnTerminate);
  previous_abort = std::signal(SIGABRT, OnAbort);
}

TApplication::~TApplication() {
  std::signal(SIGABRT, previous_abort);
  std::set_terminate(previous_terminate);
  the_application = nullptr;
}

void TApplication::AfterConstruction() {
  Base::AfterConstruction();
  CreateHandle();
  icon_.OnChange = {this, &Self::IconChanged};
  icon_.CopyFromHandle(LoadIconA(GetModuleHandleA(nullptr), "MAINICON"));
}

void TApplication::BeforeDestruction() {
  terminated_ = true;
  Base::BeforeDestruction();
  hints_->Reset();
  SetHintWindowClass(TClass::Of<THintWindow>());
  hooks_.clear();
  if (handle_ != nullptr) DestroyWindow(handle_);
}

/// A control whose hint is due may go before the hint comes.
void TApplication::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && hints_ && component != nullptr) hints_->Forget(*component);
}

std::string TApplication::ExeName() const { return ProgramFileName(); }

void TApplication::SetMainForm(TCustomForm* form) { main_form_ = form; }

void TApplication::ConsiderAsMainForm(TComponent& created) {
  if (!main_form_) main_form_ = dynamic_cast<TCustomForm*>(&created);
}

// The message loop

void TApplication::Run() {
  if (main_form_ && show_main_form_ && !terminated_) Attempt(this, [this] { PresentMainForm(); });
  while (main_form_ && !terminated_) Attempt(this, [this] { HandleMessage(); });
}

/// The main form is never minimized on its own: the whole application is.
void TApplication::PresentMainForm() {
  const bool minimized = main_form_->WindowState() == TWindowState::wsMinimized;
  if (minimized) main_form_->SetWindowState(TWindowState::wsNormal);
  main_form_->Show();
  if (minimized) Minimize();
}

void TApplication::Terminate() {
  terminated_ = true;
  PostMessageA(handle_, WM_NULL, 0, 0);  // in case a loop is about to wait
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (ProcessMessage() || !DoIdle() || terminated_) return;
  MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

/// False when no message was waiting.
bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  bool is_taken = true;
  Attempt(this, [&] { is_taken = IsTakenBeforeDispatch(msg); });
  if (is_taken) return true;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

bool TApplication::IsTakenBeforeDispatch(MSG& msg) {
  bool handled = false;
  OnMessage(msg, handled);
  if (handled) return true;
  hints_->Observe(msg);
  if (dialog_handle_ != nullptr && IsDialogMessageA(dialog_handle_, &msg)) return true;
  return TMessage{.Msg = msg.message}.IsKey() && (IsMDIKey(msg) || PreprocessKeyMessage(msg));
}

bool TApplication::DoIdle() {
  const TControlCanvas::TBorrowingScope borrowing;
  bool done = true;
  Attempt(this, [&] {
    const TControl* control = MouseControl();
    SetHint(GetLongHint(control != nullptr && !control->IsDesigning() ? NearestHint(*control) : ""));
    OnIdle(this, done);
    if (done) UpdateActions();
  });
  return done;
}

// Keys and actions

void TApplication::UpdateActions() {
  for (TCustomForm* form : Screen().Forms()) {
    if (form == nullptr || form->Parent() != nullptr) continue;
    if (IsWindowVisible(form->WindowHandle()) && IsWindowEnabled(form->WindowHandle())) form->UpdateActions();
  }
}

bool TApplication::IsShortCut(TMessage& message) {
  bool handled = false;
  OnShortCut(message, handled);
  if (handled) return true;
  // The focused form has had its turn already; and under a modal form the main form gets none.
  if (!main_form_ || main_form_ == Screen().ActiveForm() || !IsWindowEnabled(main_form_->WindowHandle())) return false;
  return main_form_->IsShortCut(message);
}

bool TApplication::ExecuteAction(TBasicAction& action) { return RaiseActionEvent(OnActionExecute, action); }

bool TApplication::UpdateAction(TBasicAction& action) { return RaiseActionEvent(OnActionUpdate, action); }

// Errors

void TApplication::Attempt(TObject* sender, TFunctionRef<void()> action) noexcept {
  const TWeakRef<TObject> living_sender = sender;
  try {
    action();
  } catch (...) {
    Application().HandleException(living_sender);
  }
}

void TApplication::HandleException(TObject* sender) noexcept {
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& error) {
    ReportException(sender, error);
  } catch (const std::bad_alloc&) {
    ReportException(sender, Exception("Out of memory"));
  } catch (const std::exception& error) {
    ReportException(sender, Exception(error.what()));
  } catch (...) {
    ReportException(sender, Exception("Unknown error"));
  }
}

void TApplication::ReportException(TObject* sender, const Exception& error) noexcept {
  try {
    OnException ? OnException(sender, error) : ShowException(error);
  } catch (const EAbort&) {
  } catch (const std::exception& second_error) {
    ShowException(second_error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  std::string text = error.what();
  if (!text.empty() && std::string_view(".!?").find(text.back()) == std::string_view::npos) text += '.';
  MessageBox(text, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
  CancelHint();
  const HWND active = GetActiveWindow();
  const HWND owner = active != nullptr ? active : handle_;
  // Before a form is shown the program has no button in the task bar, and a box without one can get lost behind the
  // windows of other programs.
  const bool lends_button = owner == handle_ && !has_task_bar_button_;
  if (lends_button) {
    ShowTaskBarButton();
    // The program's first window to show takes the foreground. Taken now, by the window that lends its button, it
    // passes on to the box that the window owns; taken later, once the box is active, Wine draws the box's caption
    // inactive though the box has the focus.
    SetForegroundWindow(handle_);
  }
  int answer = 0;
  {
    const TScopedCursor cursor(crDefault);
    const TModalScope modal_scope(owner);
    answer = MessageBoxA(owner, std::string(text).c_str(), std::string(caption).c_str(), flags);
  }
  if (lends_button) HideTaskBarButtonIfAlone();
  return answer;
}

// Hints

void TApplication::SetHint(std::string_view value) {
  if (StoreIfChanged(hint_, value)) OnHint(this);
}

void TApplication::SetShowHint(bool value) {
  if (StoreIfChanged(show_hint_, value) && !value) hints_->Reset();
}

void TApplication::ActivateHint(TPoint screen_pos) { hints_->Activate(screen_pos); }

void TApplication::HideHint() { hints_->Hide(); }

void TApplication::CancelHint() { hints_->Cancel(); }

// Help

std::string TApplication::CurrentHelpFile() const {
  const TCustomForm* form = Screen().ActiveForm();
  return form != nullptr && !form->HelpFile().empty() ? form->HelpFile() : help_file_;
}

bool TApplication::HelpCommand(UINT command, ULONG_PTR data) {
  const TCustomForm* form = Screen().ActiveForm();
  bool call_help = true;
  const bool answer = (form != nullptr && form->OnHelp ? form->OnHelp : OnHelp)(command, data, call_help);
  if (!call_help) return answer;
  const std::string file = CurrentHelpFile();
  return !file.empty() && WinHelpA(handle_, file.c_str(), command, data);
}

bool TApplication::HelpKeyword(std::string_view keyword) {
  const std::string key(keyword);
  return HelpCommand(HELP_KEY, reinterpret_cast<ULONG_PTR>(key.c_str()));
}

}  // namespace vux
