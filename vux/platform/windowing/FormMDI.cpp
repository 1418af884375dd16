#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/platform/windowing/WindowSubclass.h>

// A form as the frame or as a child of a multiple-document interface.

namespace vux {
namespace {

/// The command numbers of the window menu's entries start here, far above those of any menu.
constexpr UINT kFirstChildCommand = 0xFF00;

}  // namespace

void TCustomForm::AddMDIParams(TCreateParams& params) {
  mdi_frame_ = nullptr;
  if (IsMDIFrame()) params.WindowClass.lpfnWndProc = DefaultFrameProc;
  if (!IsMDIChild()) return;
  TCustomForm& frame = FindMDIFrame();
  frame.HandleNeeded();
  mdi_frame_ = &frame;
  params.WindowClass.lpfnWndProc = DefMDIChildProcA;
  params.WndParent = frame.client_handle_;
  params.Style = (params.Style & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
  params.ExStyle |= WS_EX_MDICHILD;
}

TCustomForm& TCustomForm::FindMDIFrame() const {
  std::vector<TWeakRef<TCustomForm>> candidates = Screen().Forms();
  candidates.insert(candidates.begin(), {dynamic_cast<TCustomForm*>(Owner()), Application().MainForm()});
  for (TCustomForm* candidate : candidates) {
    if (candidate != nullptr && candidate->IsMDIFrame() && !candidate->IsDestroying()) return *candidate;
  }
  throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
}

LRESULT CALLBACK TCustomForm::DefaultFrameProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  const auto* form = static_cast<const TCustomForm*>(FindControl(window));
  // On WM_SIZE the system would stretch the client window over the aligned controls.
  if (form == nullptr || msg == WM_SIZE) return DefWindowProcA(window, msg, wparam, lparam);
  return DefFrameProcA(window, form->client_handle_, msg, wparam, lparam);
}

void TCustomForm::CreateMDIClient() {
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                           WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES;
  CLIENTCREATESTRUCT client{.hWindowMenu = nullptr, .idFirstChild = kFirstChildCommand};
  client_handle_ = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, kStyle, 0, 0, ClientWidth(), ClientHeight(),
                                   WindowHandle(), nullptr, GetModuleHandleA(nullptr), &client);
  if (client_handle_ == nullptr) RaiseLastOSError("CreateWindowExA");
  client_subclass_ = std::make_unique<TWindowSubclass>(TMessageHandler(this, &Self::MDIClientProc));
  client_subclass_->Attach(client_handle_);
}

/// The client window has the frame's colour.
void TCustomForm::MDIClientProc(TMessage& message) {
  if (message.Msg != WM_ERASEBKGND) return TWindowSubclass::CallNext(message);
  TRect area;
  GetClientRect(client_handle_, &area);
  FillRect(message.WParamAs<HDC>(), &area, Brush().Handle());
  message.Result = 1;
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  const TLifeGuard alive(this);
  Base::AlignControls(control, rect);
  if (!alive || client_handle_ == nullptr) return;
  SetWindowPos(client_handle_, HWND_BOTTOM, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

std::vector<TCustomForm*> TCustomForm::MDIChildren() const {
  std::vector<TCustomForm*> children;
  if (!IsMDIFrame()) return children;
  for (TCustomForm* form : Screen().Forms()) {
    if (form->IsMDIChild() && form->mdi_frame_ == this) children.push_back(form);
  }
  return children;
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (client_handle_ == nullptr) return nullptr;
  const auto window = reinterpret_cast<HWND>(SendMessageA(client_handle_, WM_MDIGETACTIVE, 0, 0));
  TWinControl* child = FindControl(window);
  return child != nullptr && !child->IsDestroying() ? GetParentForm(*child) : nullptr;
}

void TCustomForm::WMMDIActivate(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  const bool is_chosen = message.LParamAs<HWND>() == WindowHandle();
  SetActive(is_chosen && mdi_frame_ && mdi_frame_->active_);
}

void TCustomForm::SetWindowMenu(TMenuItem* value) {
  if (StoreIfChanged(window_menu_, value)) UpdateMDIMenu();
}

void TCustomForm::UpdateMDIMenu() {
  if (client_handle_ == nullptr || !menu_) return;
  if (window_menu_) SendToMDIClient(WM_MDISETMENU, 0, ToLParam(window_menu_->Handle()));
  SendToMDIClient(WM_MDIREFRESHMENU);
}

void TCustomForm::SendToMDIClient(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (client_handle_ != nullptr) SendMessageA(client_handle_, msg, wparam, lparam);
}

}  // namespace vux
