#pragma once

#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/windowing/Cursor.h>

#include <map>
#include <tuple>

namespace vux {

class TCustomForm;
class TWinControl;

/// The display, and what the application has on it.
class TScreen : public TComponent {
  VUX_CLASS(TScreen, TComponent);

 public:
  /// Of the primary monitor.
  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
  int PixelsPerInch() const { return ScreenPixelsPerInch(); }

  /// The primary monitor without the task bar.
  TRect WorkAreaRect() const;

  /// The rectangle around all monitors.
  TRect DesktopRect() const;
  int DesktopWidth() const { return DesktopRect().Width(); }
  int DesktopHeight() const { return DesktopRect().Height(); }

  /// The monitor that has most of `rect`, or is nearest to it: all of it, and the part without the task bar.
  TRect MonitorRectAt(const TRect& rect) const;
  TRect WorkAreaRectAt(const TRect& rect) const;

  /// All forms that exist, shown or not: the most recently active first, a new one last.
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const { return forms_[CheckedIndex(index, forms_.size())]; }
  /// The forms as they are now. An entry becomes null if its form dies during the walk.
  std::vector<TWeakRef<TCustomForm>> Forms() const;

  /// The form and the control that have the focus, or had it when the application was last active; null for none.
  TCustomForm* ActiveForm() const { return active_form_; }
  TWinControl* ActiveControl() const { return active_control_; }

  /// Anything but crDefault is shown over all of the application's windows; see also TScopedCursor.
  TCursor Cursor() const { return OverrideCursor(); }
  void SetCursor(TCursor value) { SetOverrideCursor(value); }

  /// The names of the installed fonts, sorted. Valid until the fonts change.
  const std::vector<std::string>& Fonts();
  void ResetFonts() { font_names_.clear(); }

  /// The system's fonts for tool tips, icon titles and menus, until the program changes them.
  TFont& HintFont() { return SystemFonts().hint; }
  TFont& IconFont() { return SystemFonts().icon; }
  TFont& MenuFont() { return SystemFonts().menu; }

  /// Takes those three from the system again.
  void ResetSystemFonts();

  /// What a window with these styles has round its client area, as AdjustWindowRectEx tells it. That asks for
  /// several system metrics, each a call to the window server under Wine, and a form without a window needs its frame
  /// whenever a child moves; so each answer is kept until the application hears that metrics or the look changed.
  TSize FrameSize(DWORD style, DWORD ex_style, bool has_menu);
  void ResetFrameSizes() { frame_sizes_.clear(); }

  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

 private:
  friend class TCustomForm;

  struct TSystemFonts {
    TFont hint;
    TFont icon;
    TFont menu;
  };

  TSystemFonts& SystemFonts();
  void AddForm(TCustomForm& form) { forms_.push_back(&form); }
  void RemoveForm(TCustomForm& form);
  void SetActive(TCustomForm& form, TWinControl& control);
  void ReportActiveChange();

  std::vector<TCustomForm*> forms_;
  TWeakRef<TCustomForm> active_form_;
  TWeakRef<TWinControl> active_control_;
  TWeakRef<TCustomForm> activated_form_;  // the one that has had CM_ACTIVATE and no CM_DEACTIVATE since
  const void* reported_form_ = nullptr;   // these two are only compared, and may be dead
  const void* reported_control_ = nullptr;
  std::vector<std::string> font_names_;
  std::unique_ptr<TSystemFonts> system_fonts_;
  std::map<std::tuple<DWORD, DWORD, bool>, TSize> frame_sizes_;
};

/// The one screen object. It is made on first use and freed when the platform shuts down.
TScreen& Screen();
void FreeScreen();

/// Shows a cursor everywhere until the scope is left.
class [[nodiscard]] TScopedCursor {
 public:
  explicit TScopedCursor(TCursor cursor) : saved_(OverrideCursor()) { SetOverrideCursor(cursor); }
  TScopedCursor(const TScopedCursor&) = delete;
  TScopedCursor& operator=(const TScopedCursor&) = delete;
  ~TScopedCursor() { SetOverrideCursor(saved_); }

 private:
  TCursor saved_;
};

}  // namespace vux
