#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/ModalScope.h>
#include <vux/platform/windowing/Screen.h>

// Showing, hiding and closing a form.

namespace vux {

using enum TCloseAction;
using enum TPosition;
using enum TWindowState;

namespace {

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

int ShowCommandOf(TWindowState state) {
  constexpr int kCommands[] = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};
  return kCommands[Ord(state)];
}

/// The screen rectangle of a form that is on the screen.
std::optional<TRect> ScreenRectOf(const TCustomForm* form) {
  if (form == nullptr || !form->HandleAllocated() || IsIconic(form->WindowHandle())) return std::nullopt;
  TRect rect;
  GetWindowRect(form->WindowHandle(), &rect);
  return rect;
}

}  // namespace

void TCustomForm::VisibleChanging() {
  if (IsMDIChild() && Visible()) throw EInvalidOperation("Cannot hide an MDI Child Form");
  show_when_ready_ = false;
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (!StoreIfChanged(window_state_, value) || IsDesigning() || !Showing()) return;
  ShowWindow(WindowHandle(), value == wsMinimized ? SW_MINIMIZE : ShowCommandOf(value));
}

void TCustomForm::SetZOrder(bool topmost) {
  if (IsChildWindow() || !HandleAllocated()) return Base::SetZOrder(topmost);
  const UINT activation = topmost && IsWindowVisible(WindowHandle()) ? 0 : SWP_NOACTIVATE;
  SetWindowPos(WindowHandle(), topmost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activation);
}

void TCustomForm::CMShowingChanged() {
  const bool showing = Showing();
  if (!Announce(showing) || !HandleAllocated()) return;
  showing ? ShowForm() : HideForm();
}

/// Raises OnShow or OnHide, unless only the window is being replaced. False when the handler has freed the form or
/// turned it round.
bool TCustomForm::Announce(bool shown) {
  if (IsDesigning() || !StoreIfChanged(has_been_announced_, shown)) return true;
  const TLifeGuard alive(this);
  Application().Attempt(this, [this, shown] { shown ? DoShow() : DoHide(); });
  if (alive && shown && Showing()) Center();
  return alive && Showing() == shown;
}

void TCustomForm::ShowForm() {
  const HWND window = WindowHandle();
  if (IsChildWindow() && (window_state_ == wsNormal || IsDesigning())) {
    SetWindowPos(window, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return;
  }
  const TWeakRef<TCustomForm> frame = IsMDIChild() ? mdi_frame_ : nullptr;
  if (!frame && !IsChildWindow()) Application().ShowTaskBarButton();
  for (TCustomForm* child : MDIChildren()) child->UpdateControlState();
  ShowWindow(window, ShowCommandOf(IsDesigning() ? wsNormal : window_state_));
  if (!frame || !IsWindow(window)) return;
  frame->SendToMDIClient(WM_MDIACTIVATE, ToWParam(window));
  if (frame) frame->UpdateMDIMenu();
}

void TCustomForm::HideForm() {
  const HWND window = WindowHandle();
  // Left to itself, Windows would activate the owner, which is the application's unseen window.
  const HWND next = GetActiveWindow() == window ? Application().FrontWindow(window) : nullptr;
  if (next != nullptr) SetActiveWindow(next);
  ShowWindow(window, SW_HIDE);
  Application().HideTaskBarButtonIfAlone();
}

std::optional<TRect> TCustomForm::AreaToCenterIn() const {
  using enum TDefaultMonitor;
  if (!IsOneOf(position_, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter)) return std::nullopt;
  if (IsMDIChild()) {
    TRect client;
    GetClientRect(GetParent(WindowHandle()), &client);
    return client;
  }
  if (position_ == poDesktopCenter || (position_ == poScreenCenter && default_monitor_ == dmDesktop)) {
    return Screen().DesktopRect();
  }

  const TCustomForm* main_form = Application().MainForm();
  if (position_ != poScreenCenter) {
    const auto* owner = position_ == poOwnerFormCenter ? dynamic_cast<const TCustomForm*>(Owner()) : nullptr;
    const TCustomForm* reference = owner != nullptr ? owner : main_form;
    if (const auto area = ScreenRectOf(reference); area && reference != this) return area;
  }

  const TCustomForm* neighbour = default_monitor_ == dmActiveForm ? Screen().ActiveForm()
                                 : default_monitor_ == dmMainForm ? main_form
                                                                  : nullptr;
  return Screen().MonitorRectAt(ScreenRectOf(neighbour).value_or(TRect(0, 0, 1, 1)));
}

void TCustomForm::Center() {
  if (!HandleAllocated() || IsChildWindow() || IsZoomed(WindowHandle()) || IsIconic(WindowHandle())) return;
  const std::optional<TRect> area = AreaToCenterIn();
  if (!area) return;
  const TRect centered = Bounds(area->left + (area->Width() - Width()) / 2, area->top + (area->Height() - Height()) / 2,
                                Width(), Height());
  SetBoundsRect(centered.KeptInside(IsMDIChild() ? *area : Screen().WorkAreaRectAt(centered)));
}

// Closing

bool TCustomForm::CloseQuery() {
  const TLifeGuard alive(this);
  const std::vector<TCustomForm*> children = MDIChildren();
  for (TCustomForm* child : std::vector<TWeakRef<TCustomForm>>(children.begin(), children.end())) {
    if ((child != nullptr && !child->CloseQuery()) || !alive) return false;
  }
  bool can_close = true;
  OnCloseQuery(this, can_close);
  return can_close;
}

void TCustomForm::Close() {
  if (is_modal_) return SetModalResult(mrCancel);
  const TLifeGuard alive(this);
  if (!CloseQuery() || !alive) return;

  TCloseAction action = caHide;
  if (IsMDIChild()) action = border_icons_.Contains(TBorderIcon::biMinimize) ? caMinimize : caNone;
  const bool is_main_form = Application().MainForm() == this;
  DoClose(action);
  if (action == caNone) return;
  if (is_main_form && action != caMinimize) return Application().Terminate();
  if (!alive) return;
  if (action == caHide) return Hide();
  if (action == caFree) return Release();
  is_main_form ? Application().Minimize() : SetWindowState(wsMinimized);
}

void TCustomForm::Release() { PostMessageA(Handle(), CM_RELEASE, 0, 0); }

// Modal forms

void TCustomForm::SetModalResult(TModalResult value) {
  modal_result_ = value;
  if (is_modal_) PostMessageA(Application().Handle(), WM_NULL, 0, 0);  // in case the loop is about to wait
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || is_modal_ || Parent() != nullptr || IsMDIChild()) {
    throw EInvalidOperation("Cannot make a visible window modal");
  }
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  Application().CancelHint();

  // The form underneath hears of neither losing the focus nor getting it back.
  const TWeakRef<TCustomForm> underneath = std::exchange(Screen().activated_form_, nullptr);
  const TScopedCursor cursor(crDefault);
  const TLifeGuard alive(this);
  TModalScope modal_scope;
  const TScopeExit come_down([&] {
    Screen().activated_form_ = underneath;
    modal_scope.End();
    if (!alive) return;
    is_modal_ = false;
    Application().Attempt(this, [this] { Hide(); });
  });

  is_modal_ = true;
  modal_result_ = mrNone;
  UpdateTopMost();
  Show();
  const TModalResult result = alive ? RunModalLoop() : mrCancel;
  if (alive && Screen().activated_form_ == this) Perform(CM_DEACTIVATE);
  return result;
}

TModalResult TCustomForm::RunModalLoop() {
  TApplication& application = Application();
  const TLifeGuard alive(this);
  while (true) {
    if (application.Terminated()) return modal_result_ = mrCancel;
    if (modal_result_ != mrNone) {
      TModalResult result = mrNone;
      application.Attempt(this, [&] { result = CloseModal(); });
      if (result != mrNone) return result;
      if (alive) modal_result_ = mrNone;
    } else {
      application.Attempt(&application, [&application] { application.HandleMessage(); });
    }
    if (!alive) return mrCancel;
  }
}

/// The form's answer, or mrNone if it stays open.
TModalResult TCustomForm::CloseModal() {
  const TLifeGuard alive(this);
  const TModalResult asked = modal_result_;
  if (!CloseQuery()) return mrNone;
  TCloseAction action = caHide;
  if (alive) DoClose(action);
  if (!alive) return asked;
  if (action == caNone) return mrNone;
  if (action == caFree && modal_result_ != mrNone) Release();
  return modal_result_;
}

}  // namespace vux
