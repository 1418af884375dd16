/*
 * Runs a menu at a point of the screen and lets short cuts click its items. Popup and IsShortCut
 * both raise OnPopup before they use the items, so that a handler can still change them. The
 * helper window, made on first use, passes the open menu's messages on to TMenu::HandleMessage.
 */
#include <vux/platform/windowing/HelperWindow.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {

void TPopupMenu::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TPopupAlignment::paLeft);
  type.Publish("AutoPopup", &Self::AutoPopup, &Self::SetAutoPopup).Default(true);
  type.Publish("TrackButton", &Self::TrackButton, &Self::SetTrackButton).Default(TTrackButton::tbRightButton);
  type.Publish("OnPopup", &Self::OnPopup);
}

TPopupMenu::TPopupMenu() = default;

TPopupMenu::~TPopupMenu() = default;

HWND TPopupMenu::MessageWindow() {
  if (!message_window_)
    message_window_ = std::make_unique<THelperWindow>(THelperWindow::THandler(this, &TMenu::HandleMessage));
  return message_window_->Handle();
}

void TPopupMenu::Popup(int x, int y) {
  // The handler may free the menu, so the guard is asked before each further use of this object.
  const TLifeGuard alive(this);
  OnPopup(this);
  if (alive) Items().InitiateActions();
  if (!alive || GetMenuItemCount(Handle()) == 0) return;

  constexpr UINT kAlignmentFlags[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
  const UINT button = track_button_ == TTrackButton::tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
  TrackPopupMenu(Handle(), kAlignmentFlags[Ord(alignment_)] | button, x, y, 0, MessageWindow(), nullptr);
}

bool TPopupMenu::IsShortCut(const TMessage& message) {
  // Looked up first, so that a key which belongs to no item does not raise OnPopup.
  if (FindShortCut(ShortCutFromMessage(message)) == nullptr) return false;
  const TLifeGuard alive(this);
  OnPopup(this);
  return alive && Base::IsShortCut(message);
}

}  // namespace vux
