#pragma once

#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/core/containers/VUXImageListLink.h>
#include <vux/core/timers/VUXModeTimer.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/windowing/HelperWindow.h>

namespace vux {

class TPopupMenu;

/// An icon in the notification area, which stands for the application in place of its task-bar button. It appears when
/// its form has been loaded; one made in code appears when Active is switched off and on again.
class TVUXTrayIcon : public TVUXWndProcComponent {
  VUX_CLASS(TVUXTrayIcon, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// What the shell sends to CallbackWindow, with a mouse message in LParam.
  static constexpr UINT kCallbackMessage = WM_USER + 101;

  TVUXTrayIcon();

  /// While it is on, the application does not show its main form by itself.
  bool Active() const { return active_; }
  void SetActive(bool value);

  /// The first 63 characters are the tool tip.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value);
  TIcon& Icon() { return icon_; }
  void SetIcon(const TIcon& value) { icon_.Assign(value); }

  /// Whether closing the form only hides it.
  bool NoClose() const { return no_close_; }
  void SetNoClose(bool value) { no_close_ = value; }
  /// Whether the task-bar button stays while the form is shown or minimized.
  bool ShowMinimizedIcon() const { return show_minimized_icon_; }
  void SetShowMinimizedIcon(bool value) { show_minimized_icon_ = value; }

  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* value);

  // The animation, whose frames are the pictures of one list

  bool Animated() const { return animated_; }
  void SetAnimated(bool value);
  TVUXCustomImageList* ImageList() const { return image_link_.List(); }
  void SetImageList(TVUXCustomImageList* value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value) { list_index_ = value; }
  TVUXTimerMode TimerMode() const { return timer_.Mode(); }
  void SetTimerMode(TVUXTimerMode value);

  /// These two count from the next start of the animation.
  TThreadPriority ThreadPriority() const { return timer_.ThreadPriority(); }
  void SetThreadPriority(TThreadPriority value) { timer_.SetThreadPriority(value); }
  TVUXTimerInterval Interval() const { return timer_.Interval(); }
  void SetInterval(TVUXTimerInterval value) { timer_.SetInterval(value); }

  /// The picture that is shown next.
  int NextFrame() const { return frame_; }

  /// The window under which the shell knows the icon.
  HWND CallbackWindow() const { return callback_window_.Handle(); }

  /// For all three buttons. Positions are on the screen.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnPopUp;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  void Loaded() override;

 protected:
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;

 private:
  void Activate();
  void Deactivate();
  void NotifyIcon(DWORD action) const { NotifyIcon(action, icon_.Handle()); }
  void NotifyIcon(DWORD action, HICON icon) const;
  void IconChanged(TObject* sender);

  void StartAnimation();
  void StopAnimation();
  void Tick(TObject* sender);

  bool CallbackProc(TMessage& message);
  void ReportButton(UINT msg, TShiftState shift, TPoint at);
  void PopUp(TPoint at);
  void WMSysCommand(TMessage& message);
  void HideToTray() const;

  TIcon icon_;
  std::string hint_;
  TWeakRef<TPopupMenu> popup_menu_;
  TVUXImageListLink image_link_;
  THelperWindow callback_window_{{this, &Self::CallbackProc}};
  TVUXModeTimer timer_{*this, 200, {this, &Self::Tick}};
  int list_index_ = 0;
  int frame_ = 0;
  bool active_ = true;
  bool animated_ = false;
  bool is_ticking_ = false;
  bool no_close_ = false;
  bool show_minimized_icon_ = false;
};

}  // namespace vux
