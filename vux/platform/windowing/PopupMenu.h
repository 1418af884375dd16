#pragma once

#include <vux/platform/runtime/Types.h>
#include <vux/platform/windowing/Menu.h>

namespace vux {

class THelperWindow;

/// Which side of a popup menu lies at the point where it opens.
VUX_ENUM(TPopupAlignment, paLeft, paRight, paCenter);
VUX_ENUM(TTrackButton, tbRightButton, tbLeftButton);

/// A menu that opens at a point of the screen: a context menu, or a button's drop-down menu.
class TPopupMenu : public TMenu {
  VUX_CLASS(TPopupMenu, TMenu);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TPopupMenu();
  ~TPopupMenu() override;

  /// Raises OnPopup, shows the menu and returns when it has closed. The chosen item is clicked later, from the message
  /// loop, so that the caller can tidy up first.
  virtual void Popup(int x, int y);

  /// Raises OnPopup before it clicks an item.
  bool IsShortCut(const TMessage& message) override;

  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment value) { alignment_ = value; }

  /// Whether a control opens the menu by itself on a right click.
  bool AutoPopup() const { return auto_popup_; }
  void SetAutoPopup(bool value) { auto_popup_ = value; }

  /// With tbRightButton either mouse button chooses an item.
  TTrackButton TrackButton() const { return track_button_; }
  void SetTrackButton(TTrackButton value) { track_button_ = value; }

  /// The component that opened the menu last.
  TComponent* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* component) { popup_component_ = component; }

  TNotifyEvent OnPopup;

 private:
  HWND MessageWindow();

  std::unique_ptr<THelperWindow> message_window_;
  TWeakRef<TComponent> popup_component_;
  TPopupAlignment alignment_ = TPopupAlignment::paLeft;
  TTrackButton track_button_ = TTrackButton::tbRightButton;
  bool auto_popup_ = true;
};

}  // namespace vux
