#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/process/VUXStarter.h>
// After windows.h.
#include <shellapi.h>

#include <cmath>

namespace vux {
namespace {

using enum TVUXStarterOperation;

constexpr int kStartCheckInterval = 1000;
constexpr int kEndCheckInterval = 500;

constexpr TEnumArray<TVUXStarterOperation, const char*> kVerbs = {"open", "print", "explore", "edit", "properties"};
constexpr TEnumArray<TVUXStarterOptions, int> kShowCommands = {
    SW_HIDE,          SW_MAXIMIZE,      SW_MINIMIZE,        SW_RESTORE, SW_SHOW,
    SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, SW_SHOWMINNOACTIVE, SW_SHOWNA,  SW_SHOWNORMAL};

std::int64_t SecondOf(TDateTime moment) {
  constexpr double kMillisecondsPerDay = 24 * 60 * 60 * 1000;
  return std::llround(moment * kMillisecondsPerDay) / 1000;
}

bool IsShellError(int code) {
  return IsOneOf(code, SE_ERR_FNF, SE_ERR_PNF, SE_ERR_ACCESSDENIED, SE_ERR_OOM) ||
         (code >= SE_ERR_SHARE && code <= SE_ERR_DLLNOTFOUND);
}

HWND MainWindow() {
  TCustomForm* form = Application().MainForm();
  return form != nullptr ? form->Handle() : nullptr;
}

}  // namespace

void TVUXStarter::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("StartOperation", &Self::StartOperation, &Self::SetStartOperation).Default(smOpen);
  type.Publish("StartOption", &Self::StartOption, &Self::SetStartOption).Default(TVUXStarterOptions::soSW_SHOW);
  type.Publish("Command", &Self::Command, &Self::SetCommand).Default("");
  type.Publish("Parameters", &Self::Parameters, &Self::SetParameters).Default("");
  type.Publish("DefaultDir", &Self::DefaultDir, &Self::SetDefaultDir).Default("");
  type.Publish("AutoStart", &Self::AutoStart, &Self::SetAutoStart).Default(false);
  type.Publish("StartTime", &Self::StartTime, &Self::SetStartTime);
  type.Publish("Wait", &Self::Wait, &Self::SetWait).Default(false);
  type.Publish("OnBeforeStart", &Self::OnBeforeStart);
  type.Publish("OnAfterStart", &Self::OnAfterStart);
  type.Publish("OnError", &Self::OnError);
  type.Publish("OnFinished", &Self::OnFinished);
}

// The timer is held from the start, so that switching AutoStart on cannot fail for want of one.
void TVUXStarter::AfterConstruction() {
  Base::AfterConstruction();
  start_timer_.Start(kStartCheckInterval);
  start_timer_.Item()->SetEnabled(false);
}

void TVUXStarter::SetAutoStart(bool value) {
  if (!vux::StoreIfChanged(auto_start_, value)) return;
  checked_until_ = SecondOf(Now()) - 1;
  if (TVUXTimerItem* timer = start_timer_.Item()) timer->SetEnabled(value);
}

void TVUXStarter::SetStartTime(const TVUXDateTime& value) {
  start_time_.Assign(value);
  checked_until_ = std::max(checked_until_, SecondOf(Now()) - 1);
}

void TVUXStarter::CheckStartTime(TObject*) {
  if (IsDesigning()) return;
  const std::int64_t now = SecondOf(Now());
  const std::int64_t start = SecondOf(start_time_.DateTime());
  const bool is_due = start > checked_until_ && start <= now;
  // Never backwards, or setting the clock back would start the program a second time.
  checked_until_ = std::max(checked_until_, now);
  if (is_due) Execute();
}

void TVUXStarter::Execute() {
  const TLifeGuard alive(this);
  end_timer_.Stop();
  process_.Reset();
  OnBeforeStart(this);
  if (!alive) return;

  if (const std::optional<int> error = AskShell()) {
    last_error_ = *error;
    OnError(nullptr);
  } else {
    if (OnFinished) end_timer_.Start(kEndCheckInterval);
    if (wait_ && process_) WaitForSingleObject(process_.Get(), INFINITE);
  }
  if (alive) OnAfterStart(this);
}

std::optional<int> TVUXStarter::AskShell() {
  const bool explores = operation_ == smExplore;
  const std::string file = explores ? VUXSlashAdd(ExtractFilePath(command_)) : command_;
  SHELLEXECUTEINFOA request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOCLOSEPROCESS | (operation_ == smProperties ? SEE_MASK_INVOKEIDLIST : 0);
  request.hwnd = MainWindow();
  request.lpVerb = kVerbs[operation_];
  request.lpFile = file.c_str();
  request.lpParameters = explores ? "" : parameters_.c_str();
  request.lpDirectory = explores ? "" : default_dir_.c_str();
  request.nShow = kShowCommands[option_];

  const bool started = ShellExecuteExA(&request);
  const DWORD system_error = ::GetLastError();
  process_.Reset(request.hProcess);
  const auto code = static_cast<int>(reinterpret_cast<INT_PTR>(request.hInstApp));
  if (IsShellError(code)) return code;
  if (started) return std::nullopt;
  // The shell's own message about the failure may have cleared the system's code.
  if (system_error != ERROR_SUCCESS) return static_cast<int>(system_error);
  return code > 0 && code <= SE_ERR_DLLNOTFOUND ? code : static_cast<int>(ERROR_GEN_FAILURE);
}

// Not by the exit code: a process may end with the very code that means "still active".
void TVUXStarter::CheckForEnd(TObject*) {
  if (process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) return;
  process_.Reset();
  end_timer_.Stop();
  OnFinished(this);
}

void TVUXStarter::TerminateProcess() {
  ::TerminateProcess(process_.Get(), 1);
  last_error_ = static_cast<int>(::GetLastError());
}

}  // namespace vux
