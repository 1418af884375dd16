#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/application/VUXLog.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vux {

class TBitmap;
class TVUXIniCtrl;
class TVUXTimerItem;
class TVUXTimerPool;
enum TColor : std::int32_t;

using TVUXExceptionEvent = TEvent<void(TObject* sender, const Exception& error, bool& cancel)>;

/// The settings and services that all of the library's components share. There is one; see VUXApplication().
class TVUXApplication : public TVUXLog {
  VUX_CLASS(TVUXApplication, TVUXLog);

 public:
  TVUXApplication();
  ~TVUXApplication() override;

  // Settings

  const std::string& Company() const { return company_; }
  void SetCompany(std::string_view value) { company_ = value; }

  const std::string& Version() const final { return version_; }
  void SetVersion(std::string_view value) { version_ = value; }

  TVUXApplicationOptions Options() const final { return options_; }
  void SetOptions(TVUXApplicationOptions value) { options_ = value; }

  /// How slowly dialogs explode into view.
  std::uint8_t DlgEffectDelay() const { return dlg_effect_delay_; }
  void SetDlgEffectDelay(std::uint8_t value) { dlg_effect_delay_ = value; }

  /// Software\Company\Title\Version\, less the blank parts; the program's path stands in for a blank title.
  std::string GetDefaultRegPath() const;

  /// The storage of the components whose IniUse is ioUseGlobal.
  TVUXIniCtrl& IniCtrl() const { return *ini_ctrl_; }

  /// Whether a program of the same file name was running when this one started.
  bool PrevInstance() const { return prev_instance_; }

  /// The message-box component that the global message routines go through, or null.
  TComponent* MessageBoxDlg() const { return message_box_dlg_; }
  void SetMessageBoxDlg(TComponent* value) { message_box_dlg_ = value; }

  // The keyboard state of the edits

  TVUXEditModes EditMode() const { return edit_mode_; }
  void SetEditMode(TVUXEditModes value);
  TNotifyEvent OnEditModeChange;

  // Visual styles

  /// Whether the system has visual styles and one is active.
  bool GetXPThemesSupported() const;
  /// Whether to paint with them; every control's decision starts here.
  bool GetUseXPThemes() const { return use_xp_themes_ && GetXPThemesSupported(); }

  /// Cannot be switched on without support. A change repaints the visible forms.
  bool UseXPThemes() const { return use_xp_themes_; }
  void SetXPThemeSupport(bool value);

  /// Confines UseXPThemes to the library's own controls: other windows keep their visual style.
  bool XPVUXOnly() const { return xp_vux_only_; }
  void SetXPVUXOnly(bool value);

  /// Whether combo boxes paint with visual styles where the other controls do.
  bool UseXPComboBox() const { return use_xp_combo_box_; }
  void SetUseXPComboBox(bool value) { use_xp_combo_box_ = value; }

  /// Sets UseXPThemes to what the system supports, and tells nobody.
  void InitXPSupport() { use_xp_themes_ = GetXPThemesSupported(); }

  /// Tells the visible forms and their controls that the setting has changed.
  void DoThemeChange();

  // Bitmaps

  /// An 8 x 8 checker of white and `color`. It is the same object each time, repainted for another colour, and for a
  /// system colour that the user has given another value.
  TBitmap& GetBrushBitmap(TColor color);
  /// The same in black and white, and never repainted.
  TBitmap& GetBitmap();

  /// The application's own check marks, six side by side; null until set.
  TBitmap* CheckBitmap() const { return check_bitmap_.get(); }
  void SetCheckBitmap(const TBitmap& value);
  int GetCheckCustomWidth() const;
  int GetCheckCustomHeight() const;

  /// The size of one of the system's check boxes.
  TSize CheckSize() const { return check_size_; }

  // Timers. A control holds its timer through a TVUXPoolTimer.

  /// Returns the new timer's ident, from $FD01 to $FDFA, or 0 when all are taken. The interval must be a positive
  /// multiple of 50 ms; what the pool raises is passed on, and nothing is added then.
  std::uint16_t AddTimer(std::uint16_t interval, TNotifyEvent on_timer);
  std::uint16_t AddTimerExt(std::uint16_t interval, int call_count, bool enabled, TNotifyEvent on_timer);
  /// Ignores an ident that AddTimer cannot have returned.
  void RemoveTimer(std::uint16_t ident);
  TVUXTimerItem* GetTimer(std::uint16_t ident) const;
  TVUXTimerPool& TimerPool() const { return *timer_pool_; }

  /// The counts per second of the performance counter.
  double GetTimerFrequency() const { return static_cast<double>(counter_frequency_); }

  /// Starts the stopwatch, or starts it again.
  void STWStart();
  /// Returns the milliseconds that it has run, or 0 if it is not running.
  std::uint32_t STWStop();

  // Errors and the end of the session

  /// A handler for the platform application's OnException: unless this object's OnException cancels, it logs the
  /// error if aoLogException is set, and shows it.
  void HandleException(TObject* sender, const Exception& error);
  TVUXExceptionEvent OnException;

  /// Ends the Windows session by force, and the application with it. Tells whether Windows agreed.
  bool QuitWindows(TVUXExitCode exit_code);
  /// What QuitWindows calls in the end; a test puts its own function here.
  BOOL(WINAPI* ExitWindowsProc)(UINT flags, DWORD reason) = ExitWindowsEx;

 protected:
  void AfterConstruction() override;

 private:
  void ClaimInstanceMutex();

  std::string company_;
  std::string version_;
  TVUXApplicationOptions options_ = kDefaultApplicationOptions;
  TVUXEditModes edit_mode_{TVUXEditMode::emInsert};
  std::uint8_t dlg_effect_delay_ = 3;
  bool prev_instance_ = false;
  bool use_xp_themes_ = true;
  bool xp_vux_only_ = false;
  bool use_xp_combo_box_ = false;
  TOwned<TVUXIniCtrl> ini_ctrl_;
  TKernelHandle instance_mutex_;
  TWeakRef<TComponent> message_box_dlg_;

  std::unique_ptr<TBitmap> brush_bitmap_;
  std::optional<COLORREF> brush_rgb_;
  std::unique_ptr<TBitmap> pattern_bitmap_;
  std::unique_ptr<TBitmap> check_bitmap_;
  TSize check_size_;

  TVUXTimerPool* timer_pool_ = nullptr;  // an owned component
  std::int64_t counter_frequency_ = 0;
  std::optional<std::uint32_t> stopwatch_start_;
};

/// The application object. Raises EInvalidOperation unless the library is started; see VUXStartup.h.
TVUXApplication& VUXApplication();

/// Null before the library is started and after it has ended.
TVUXApplication* FindVUXApplication();

void InitializeVUXApplication();
void FinalizeVUXApplication();

}  // namespace vux
