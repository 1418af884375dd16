#pragma once

#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/platform/runtime/Handle.h>

#include <optional>

namespace vux {

VUX_ENUM(TVUXStarterOperation, smOpen, smPrint, smExplore, smEdit, smProperties);
VUX_ENUM(TVUXStarterOptions, soSW_HIDE, soSW_MAXIMIZE, soSW_MINIMIZE, soSW_RESTORE, soSW_SHOW, soSW_SHOWMAXIMIZED,
         soSW_SHOWMINIMIZED, soSW_SHOWMINNOACTIVE, soSW_SHOWNA, soSW_SHOWNORMAL);

/// Starts a program, or has the shell open, print, explore or edit a document, now or at a given time. It knows one
/// process, the latest: starting another ends the watch on the one before.
class TVUXStarter : public TVUXCustomComponent {
  VUX_CLASS(TVUXStarter, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// What the shell refuses is not raised, but kept for GetLastError and reported through OnError.
  void Execute();

  /// Ends the started process, with exit code 1.
  void TerminateProcess();

  /// The code of the latest error, which a later success does not clear.
  int GetLastError() const { return last_error_; }

  /// smExplore shows the folder of Command, and ignores Parameters and DefaultDir.
  TVUXStarterOperation StartOperation() const { return operation_; }
  void SetStartOperation(TVUXStarterOperation value) { operation_ = value; }
  TVUXStarterOptions StartOption() const { return option_; }
  void SetStartOption(TVUXStarterOptions value) { option_ = value; }

  const std::string& Command() const { return command_; }
  void SetCommand(std::string_view value) { command_ = value; }
  const std::string& Parameters() const { return parameters_; }
  void SetParameters(std::string_view value) { parameters_ = value; }
  const std::string& DefaultDir() const { return default_dir_; }
  void SetDefaultDir(std::string_view value) { default_dir_ = value; }

  /// Executes once, as soon as StartTime has come. A time that is past when it is set, or when this is switched on,
  /// never does.
  bool AutoStart() const { return auto_start_; }
  void SetAutoStart(bool value);
  TVUXDateTime& StartTime() { return start_time_; }
  const TVUXDateTime& StartTime() const { return start_time_; }
  void SetStartTime(const TVUXDateTime& value);

  /// Whether Execute blocks until the process has ended.
  bool Wait() const { return wait_; }
  void SetWait(bool value) { wait_ = value; }

  TNotifyEvent OnBeforeStart;
  /// Also after an error.
  TNotifyEvent OnAfterStart;
  /// Has no sender.
  TNotifyEvent OnError;
  /// The process has ended. It is watched only if this is assigned at the start.
  TNotifyEvent OnFinished;

 protected:
  void AfterConstruction() override;

 private:
  /// Returns the error, if there is one.
  std::optional<int> AskShell();
  void CheckStartTime(TObject* sender);
  void CheckForEnd(TObject* sender);

  std::string command_;
  std::string parameters_;
  std::string default_dir_;
  TVUXDateTime start_time_;
  /// The second up to which StartTime has been looked for, since the origin of TDateTime.
  std::int64_t checked_until_ = 0;
  TKernelHandle process_;
  TVUXPoolTimer start_timer_{{this, &Self::CheckStartTime}};
  TVUXPoolTimer end_timer_{{this, &Self::CheckForEnd}};
  int last_error_ = 0;
  TVUXStarterOperation operation_ = TVUXStarterOperation::smOpen;
  TVUXStarterOptions option_ = TVUXStarterOptions::soSW_SHOW;
  bool auto_start_ = false;
  bool wait_ = false;
};

}  // namespace vux
