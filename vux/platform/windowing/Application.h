#pragma once

#include <vux/platform/graphics/Icon.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/windowing/FormTypes.h>
#include <vux/platform/windowing/HintInfo.h>

#include <atomic>

namespace vux {

class TBasicAction;
class TCustomForm;
class THintTracker;

using TExceptionEvent = TEvent<void(TObject* sender, const Exception& error)>;
using TMessageEvent = TEvent<void(MSG& msg, bool& handled)>;
/// A handler that turns `done` off is called again at once.
using TIdleEvent = TEvent<void(TObject* sender, bool& done)>;
/// Answers true to keep a message from the application's window.
using TWindowHook = TEvent<bool(TMessage& message)>;

/// The running program: its message loop, its hints, and the unseen window of class "TApplication" that owns the
/// forms' windows and stands for them in the task bar.
///
///     Application().CreateForm<TMainForm>();
///     Application().Run();
class TApplication : public TComponent {
  VUX_CLASS(TApplication, TComponent);

 public:
  TApplication();
  ~TApplication() override;

  // Running

  /// Makes a form or data module that the application owns. The first form becomes the main form.
  template <std::derived_from<TComponent> T, class... Args>
  T* CreateForm(Args&&... args) {
    T* created = Create<T>(this, std::forward<Args>(args)...);
    ConsiderAsMainForm(*created);
    return created;
  }

  /// The form that `Run` shows, and whose closing ends it; null for none.
  TCustomForm* MainForm() const { return main_form_; }
  void SetMainForm(TCustomForm* form);
  bool ShowMainForm() const { return show_main_form_; }
  void SetShowMainForm(bool value) { show_main_form_ = value; }

  /// Shows the main form and handles messages until `Terminate`. Without a main form it returns at once.
  void Run();

  /// Ends `Run` and all modal forms as soon as control returns to them.
  void Terminate();
  /// May be asked from any thread.
  bool Terminated() const { return terminated_; }

  /// Handles the messages that are waiting.
  void ProcessMessages();

  /// Handles one message or, when there is none, does the idle work and waits for the next.
  void HandleMessage();

  /// The idle work: brings Hint and the actions up to date, and raises OnIdle. False if that asks for more time.
  bool DoIdle();

  /// A modeless dialog of the system that needs IsDialogMessage; null for none.
  HWND DialogHandle() const { return dialog_handle_; }
  void SetDialogHandle(HWND value) { dialog_handle_ = value; }

  // Errors

  /// For a `catch` block: gives the current exception to OnException, or else shows it. EAbort passes silently.
  /// While the application lives, an exception that nothing catches, such as one from a main form that cannot be read
  /// before `Run`, comes here too before the program ends, and is written on the standard error stream first where
  /// the program has one, as a console program does.
  void HandleException(TObject* sender) noexcept;
  /// Calls `action`, and gives what it raises to HandleException. It reaches the application only when there is
  /// something to report, so a window procedure or a clean-up may call `TApplication::Attempt` before the application
  /// is made and after it is gone without making one.
  static void Attempt(TObject* sender, TFunctionRef<void()> action) noexcept;
  void ShowException(const std::exception& error);

  /// The system's message box, modal to all windows of the application. `flags` are MB_ values, the answer is an ID.
  int MessageBox(std::string_view text, std::string_view caption, UINT flags = MB_OK);

  // The window

  HWND Handle() const { return handle_; }
  LRESULT SendAppMessage(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);

  /// Hooks are asked in the order in which they came.
  void HookMainWindow(const TWindowHook& hook) { hooks_.push_back(hook); }
  void UnhookMainWindow(const TWindowHook& hook);

  /// At first the program's file name without its folder and extension.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view value);
  std::string ExeName() const;

  /// At first the program's icon resource MAINICON, if it has one.
  TIcon& Icon() { return icon_; }
  /// The handle of Icon, or the system's application icon while that is empty.
  HICON IconHandle() const;

  /// Whether one of the application's windows is the active one.
  bool Active() const { return active_; }
  bool IsMinimized() const { return IsIconic(handle_); }
  void Minimize();
  void Restore();
  void BringToFront();

  /// Lets no form stay on top until the matching `RestoreTopMosts`.
  void NormalizeTopMosts();
  void RestoreTopMosts();

  /// Whether FormatSettings, and the screen's system fonts, follow changes of the user's settings.
  bool UpdateFormatSettings() const { return update_format_settings_; }
  void SetUpdateFormatSettings(bool value) { update_format_settings_ = value; }
  bool UpdateMetricSettings() const { return update_metric_settings_; }
  void SetUpdateMetricSettings(bool value) { update_metric_settings_ = value; }

  /// How often the desktop's visual style has changed while the application ran: whoever keeps handles of theme data
  /// compares it.
  unsigned ThemeChanges() const { return theme_changes_; }
  /// How often fonts have been installed or removed while the application ran: whoever keeps measures of text
  /// compares it.
  unsigned FontChanges() const { return font_changes_; }

  // Keys and actions

  /// Offers a key-down message that the focused form has left to OnShortCut and the main form.
  bool IsShortCut(TMessage& message);

  /// Raise OnActionExecute and OnActionUpdate, and tell whether the handler dealt with the action.
  bool ExecuteAction(TBasicAction& action);
  bool UpdateAction(TBasicAction& action);

  // Hints

  /// The long hint of the control or menu item under the mouse. A change raises OnHint.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value);

  /// Whether hint windows appear at all. Turning it off frees the present one.
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value);

  TColor HintColor() const { return hint_color_; }
  void SetHintColor(TColor value) { hint_color_ = value; }

  /// In milliseconds: until a hint appears, until the next does while one is shown, and until it goes.
  int HintPause() const { return hint_pause_; }
  void SetHintPause(int value) { hint_pause_ = value; }
  int HintShortPause() const { return hint_short_pause_; }
  void SetHintShortPause(int value) { hint_short_pause_ = value; }
  int HintHidePause() const { return hint_hide_pause_; }
  void SetHintHidePause(int value) { hint_hide_pause_ = value; }

  /// Shows, without the pause, the hint of the control at a screen position.
  void ActivateHint(TPoint screen_pos);
  /// Takes the hint away until the mouse has left its control.
  void HideHint();
  /// Takes the hint away, or calls it off, until the mouse moves again.
  void CancelHint();

  // Help

  const std::string& HelpFile() const { return help_file_; }
  void SetHelpFile(std::string_view value) { help_file_ = value; }
  /// The active form's, if it has one.
  std::string CurrentHelpFile() const;

  /// Offers a WinHelp command to the OnHelp of the active form, or else of the application, and then carries it out.
  /// False when there is no help file or it cannot be shown.
  bool HelpCommand(UINT command, ULONG_PTR data);
  bool HelpContext(int context) { return HelpCommand(HELP_CONTEXT, static_cast<ULONG_PTR>(context)); }
  bool HelpKeyword(std::string_view keyword);

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
  /// Sees each message of the queue first.
  TMessageEvent OnMessage;
  TIdleEvent OnIdle;
  TExceptionEvent OnException;
  TShortCutEvent OnShortCut;
  TEvent<void(TBasicAction* action, bool& handled)> OnActionExecute;
  TEvent<void(TBasicAction* action, bool& handled)> OnActionUpdate;
  TNotifyEvent OnHint;
  TShowHintEvent OnShowHint;
  THelpEvent OnHelp;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TCustomForm;

  void ConsiderAsMainForm(TComponent& created);
  void PresentMainForm();
  void UpdateActions();
  bool ProcessMessage();
  bool IsTakenBeforeDispatch(MSG& msg);
  void ReportException(TObject* sender, const Exception& error) noexcept;

  void CreateHandle();
  static LRESULT CALLBACK StandardWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
  bool IsHooked(TMessage& message);
  bool HandleWindowMessage(TMessage& message);
  bool WMSysCommand(const TMessage& message);
  void WMActivateApp(bool active);
  void WMSettingChange();
  void PassFocusToForm();
  /// The frontmost window of the thread that the user can work in, or null.
  HWND FrontWindow(HWND except = nullptr) const;
  void IconChanged(TObject* sender);
  void ShowTaskBarButton();
  void HideTaskBarButtonIfAlone();
  void UpdateTopMosts();

  HWND handle_ = nullptr;
  HWND dialog_handle_ = nullptr;
  TWeakRef<TCustomForm> main_form_;
  std::unique_ptr<THintTracker> hints_;
  std::vector<TWindowHook> hooks_;
  TIcon icon_;
  std::string title_;
  std::string hint_;
  std::string help_file_;
  TColor hint_color_ = clInfoBk;
  int hint_pause_ = 500;
  int hint_short_pause_ = 50;
  int hint_hide_pause_ = 2500;
  int top_most_locks_ = 0;
  unsigned theme_changes_ = 0;
  unsigned font_changes_ = 0;
  std::atomic<bool> terminated_ = false;
  bool active_ = false;
  bool has_task_bar_button_ = false;  // as far as the forms go: a program may hide the window itself
  bool show_hint_ = true;
  bool show_main_form_ = true;
  bool update_format_settings_ = true;
  bool update_metric_settings_ = true;
};

/// The one application object. It is made on first use and freed, with its forms, when the platform shuts down.
TApplication& Application();
void FreeApplication();

}  // namespace vux
