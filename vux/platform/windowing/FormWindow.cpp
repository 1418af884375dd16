#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <algorithm>

// A form's window: its frame, menu bar, icon, size and state.

namespace vux {

using enum TBorderIcon;
using enum TFormBorderStyle;
using enum TFormStyle;
using enum TPosition;
using enum TWindowState;

namespace {

struct TFrameStyles {
  DWORD style = 0;
  DWORD ex_style = 0;
};

TFrameStyles FrameStylesOf(TFormBorderStyle border, TBorderIcons icons) {
  constexpr TFrameStyles kByBorder[] = {
      {WS_POPUP, 0},
      {WS_CAPTION, 0},
      {WS_CAPTION | WS_THICKFRAME, 0},
      {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE},
      {WS_CAPTION, WS_EX_TOOLWINDOW},
      {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW},
  };
  static_assert(std::size(kByBorder) == kEnumCount<TFormBorderStyle>);
  TFrameStyles frame = kByBorder[Ord(border)];
  if (border == bsNone) return frame;
  if (icons.Contains(biSystemMenu)) frame.style |= WS_SYSMENU;
  if (icons.Contains(biHelp)) frame.ex_style |= WS_EX_CONTEXTHELP;
  if (!IsOneOf(border, bsSingle, bsSizeable)) return frame;
  if (icons.Contains(biMinimize)) frame.style |= WS_MINIMIZEBOX;
  if (icons.Contains(biMaximize)) frame.style |= WS_MAXIMIZEBOX;
  return frame;
}

/// Where a stretch of `length` at `start` lies once an end that is within `reach` of `low` or `high` has jumped there.
int Snapped(int start, int length, int low, int high, int reach) {
  if (std::abs(start - low) < reach) return low;
  if (std::abs(start + length - high) < reach) return high - length;
  return start;
}

}  // namespace

// Making the window

void TCustomForm::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  const TFrameStyles frame = FrameStylesOf(border_style_, border_icons_);
  params.Style |= frame.style;
  params.ExStyle |= frame.ex_style;
  params.WindowClass.style = CS_DBLCLKS;
  if (Parent() != nullptr || ParentWindow() != nullptr) {
    params.Style &= ~WS_POPUP;
  } else {
    params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP) | frame.style;  // the last two are the caption's buttons here
    params.WndParent = Application().Handle();
  }
  AddMDIParams(params);

  const bool has_defaults = (params.Style & WS_POPUP) == 0 && Parent() == nullptr && !IsDesigning();
  if (has_defaults && wants_default_place_) params.X = params.Y = CW_USEDEFAULT;
  if (has_defaults && wants_default_size_ && IsSizeable()) {
    params.Width = params.Height = CW_USEDEFAULT;
    wanted_client_size_.reset();
  }
}

void TCustomForm::CreateWnd() {
  Base::CreateWnd();
  wants_default_place_ = wants_default_size_ = false;
  if (IsMDIFrame()) CreateMDIClient();
  AttachMenu();
  UpdateIcon();
  UpdateLayering();
  UpdateTopMost();
  ApplyWantedClientSize();
  if (!IsLoading()) wanted_client_size_.reset();
}

void TCustomForm::DestroyWindowHandle() {
  const TLifeGuard alive(this);
  const TControlStateScope destroying(*this, csDestroyingHandle);
  for (TCustomForm* child : MDIChildren()) child->DestroyHandle();
  if (mdi_frame_) mdi_frame_->SendToMDIClient(WM_MDIDESTROY, ToWParam(WindowHandle()));
  if (alive && HandleAllocated()) Base::DestroyWindowHandle();
  if (!alive) return;
  client_subclass_.reset();
  client_handle_ = nullptr;
  active_ = false;
}

bool TCustomForm::IsSizeable() const { return IsOneOf(border_style_, bsSizeable, bsSizeToolWin); }

/// Also true for a form whose window a host has made its child behind the form's back. An MDI child is none.
bool TCustomForm::IsChildWindow() const {
  if (Parent() != nullptr || ParentWindow() != nullptr) return true;
  return HandleAllocated() && !IsMDIChild() && (GetWindowLongA(WindowHandle(), GWL_STYLE) & WS_CHILD) != 0;
}

void TCustomForm::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  const TLifeGuard alive(this);
  Base::SetParent(parent);
  if (!alive || IsDestroying()) return;
  if (parent == nullptr) UpdateControlState();
  Application().HideTaskBarButtonIfAlone();
}

// The frame

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (!StoreIfChanged(border_style_, value)) return;
  // Ranges that a form file has set by now are meant to stay.
  if (!IsReading() || !IsSizeable() || (HorzScrollBar().Range() == 0 && VertScrollBar().Range() == 0)) {
    SetAutoScroll(IsSizeable());
  }
  FrameChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (StoreIfChanged(border_icons_, value)) FrameChanged();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == form_style_) return;
  const auto is_mdi = [](TFormStyle style) { return IsOneOf(style, fsMDIChild, fsMDIForm); };
  if (IsDesigning() || (!is_mdi(value) && !is_mdi(form_style_))) {
    form_style_ = value;
    return UpdateTopMost();
  }
  DestroyHandle();
  form_style_ = value;
  if (value == fsMDIChild) SetStoredVisible(true);
  UpdateControlState();
}

void TCustomForm::FrameChanged() {
  const TLifeGuard alive(this);
  RecreateWnd();
  if (alive) ApplyWantedClientSize();
}

void TCustomForm::UpdateTopMost() {
  if (!HandleAllocated() || IsChildWindow() || IsMDIChild()) return;
  const bool on_top = form_style_ == fsStayOnTop && !IsDesigning() && (is_modal_ || Application().top_most_locks_ == 0);
  if (on_top == ((GetWindowLongA(WindowHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)) return;
  SetWindowPos(WindowHandle(), on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TCustomForm::UpdateIcon() {
  if (!HandleAllocated()) return;
  HICON big_icon = icon_.Handle();
  HICON small_icon = icon_.SmallHandle();
  if (big_icon == nullptr && border_style_ != bsDialog) {
    big_icon = Application().IconHandle();
    small_icon = Application().Icon().SmallHandle();
  }
  SendMessageA(WindowHandle(), WM_SETICON, ICON_BIG, ToLParam(big_icon));
  SendMessageA(WindowHandle(), WM_SETICON, ICON_SMALL, ToLParam(small_icon));
}

void TCustomForm::SetMenu(TMainMenu* value) {
  if (value == menu_) return;
  if (menu_ && menu_->WindowHandle() == WindowHandle()) menu_->SetWindowHandle(nullptr);
  menu_ = value;
  if (IsDestroying()) return;
  AttachMenu();
  ApplyWantedClientSize();
}

bool TCustomForm::HasMenuBar() const { return menu_ && !IsChildWindow() && !IsMDIChild(); }

void TCustomForm::AttachMenu() {
  if (!HandleAllocated() || !HasMenuBar()) return;
  menu_->SetWindowHandle(WindowHandle());
  UpdateMDIMenu();
}

// Translucence

void TCustomForm::SetAlphaBlend(bool value) {
  if (StoreIfChanged(alpha_blend_, value)) UpdateLayering();
}

void TCustomForm::SetAlphaBlendValue(std::uint8_t value) {
  if (StoreIfChanged(alpha_blend_value_, value)) UpdateLayering();
}

void TCustomForm::SetTransparentColor(bool value) {
  if (StoreIfChanged(transparent_color_, value)) UpdateLayering();
}

void TCustomForm::SetTransparentColorValue(TColor value) {
  if (StoreIfChanged(transparent_color_value_, value)) UpdateLayering();
}

void TCustomForm::UpdateLayering() {
  if (!HandleAllocated() || IsDesigning() || IsChildWindow() || IsMDIChild()) return;
  const HWND window = WindowHandle();
  const LONG ex_style = GetWindowLongA(window, GWL_EXSTYLE);
  const DWORD effects = (alpha_blend_ ? LWA_ALPHA : 0) | (transparent_color_ ? LWA_COLORKEY : 0);
  if (effects != 0) {
    SetWindowLongA(window, GWL_EXSTYLE, ex_style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, ColorToRGB(transparent_color_value_), alpha_blend_value_, effects);
  } else if ((ex_style & WS_EX_LAYERED) != 0) {
    SetWindowLongA(window, GWL_EXSTYLE, ex_style & ~WS_EX_LAYERED);
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

// Place and size

void TCustomForm::SetPosition(TPosition value) {
  position_ = value;
  wants_default_place_ = !HandleAllocated() && IsOneOf(value, poDefault, poDefaultPosOnly);
  wants_default_size_ = !HandleAllocated() && IsOneOf(value, poDefault, poDefaultSizeOnly);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  const bool resizes = width != Width() || height != Height();
  if (resizes) wanted_client_size_.reset();
  if (!IsLoading()) {
    wants_default_place_ &= left == Left() && top == Top();
    wants_default_size_ &= !resizes;
  }
  Base::SetBounds(left, top, width, height);
}

/// What lies outside the client area, scroll bars aside, as far as it can be told without a window.
TSize TCustomForm::FrameSize() const {
  const TFrameStyles frame = FrameStylesOf(border_style_, border_icons_);
  const TSize outside = Screen().FrameSize(frame.style, frame.ex_style, HasMenuBar());
  return {outside.cx + 2 * BorderWidth(), outside.cy + 2 * BorderWidth()};
}

TRect TCustomForm::ClientRect() const {
  if (HandleAllocated()) return Base::ClientRect();
  const TSize frame = FrameSize();
  return {0, 0, std::max<int>(Width() - frame.cx, 0), std::max<int>(Height() - frame.cy, 0)};
}

void TCustomForm::SetClientSize(TSize size) {
  const TLifeGuard alive(this);
  ResizeClientTo(size);
  // A scroll bar may have come or gone by that, or the menu bar have wrapped.
  if (alive && HandleAllocated() && ClientRect().Size() != size) ResizeClientTo(size);
  if (alive && (!HandleAllocated() || IsLoading())) wanted_client_size_ = size;
}

void TCustomForm::ResizeClientTo(TSize size) {
  const TRect client = ClientRect();
  const bool can_measure = HandleAllocated() && !client.IsEmpty();
  const TSize frame = can_measure ? TSize(Width() - client.Width(), Height() - client.Height()) : FrameSize();
  const auto outer = [](int inner, int border) { return std::clamp(inner, 0, INT_MAX - std::max(border, 0)) + border; };
  SetSize(outer(size.cx, frame.cx), outer(size.cy, frame.cy));
}

void TCustomForm::ApplyWantedClientSize() {
  if (wanted_client_size_) SetClientSize(*wanted_client_size_);
}

void TCustomForm::WMSize(TMessage& message) {
  if (!IsDesigning()) {
    // A hidden window is normal whatever state it is going to be shown in.
    if (message.WParam == SIZE_RESTORED && IsWindowVisible(WindowHandle())) window_state_ = wsNormal;
    if (message.WParam == SIZE_MINIMIZED) window_state_ = wsMinimized;
    if (message.WParam == SIZE_MAXIMIZED) window_state_ = wsMaximized;
  }
  Base::Dispatch(message);
}

void TCustomForm::WMGetMinMaxInfo(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || IsReading()) return;
  TSizeLimits limits = Constraints().Limits();
  ConstrainedResize(limits);
  MINMAXINFO& info = *message.LParamAs<MINMAXINFO*>();
  if (limits.min_width > 0) info.ptMinTrackSize.x = limits.min_width;
  if (limits.min_height > 0) info.ptMinTrackSize.y = limits.min_height;
  if (limits.max_width > 0) info.ptMaxTrackSize.x = limits.max_width;
  if (limits.max_height > 0) info.ptMaxTrackSize.y = limits.max_height;
}

void TCustomForm::WMWindowPosChanging(TMessage& message) {
  WINDOWPOS& pos = *message.LParamAs<WINDOWPOS*>();
  const bool only_moves =
      (pos.flags & SWP_NOMOVE) == 0 && ((pos.flags & SWP_NOSIZE) != 0 || TSize(pos.cx, pos.cy) == BoundsRect().Size());
  if (screen_snap_ && only_moves && !IsDesigning() && !IsChildWindow() && !IsMDIChild()) {
    const TRect area = Screen().WorkAreaRectAt(Bounds(pos.x, pos.y, Width(), Height()));
    pos.x = Snapped(pos.x, Width(), area.left, area.right, snap_buffer_);
    pos.y = Snapped(pos.y, Height(), area.top, area.bottom, snap_buffer_);
  }
  Base::Dispatch(message);
}

void TCustomForm::WMSysCommand(TMessage& message) {
  const int command = message.SysCommand();
  if (command == SC_MINIMIZE && Application().MainForm() == this) return Application().Minimize();
  if (IsOneOf(command, SC_MOVE, SC_SIZE, SC_MOUSEMENU)) {
    const TLifeGuard alive(this);
    SendCancelMode(nullptr);
    if (!alive) return;
  }
  Base::Dispatch(message);
}

}  // namespace vux
