// TWinControl: its properties, life cycle, messages and streaming.

#include <vux/platform/runtime/CodePage.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DragSession.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <algorithm>
#include <optional>

namespace vux {
namespace {

constexpr int kMaxBorderWidth = 10000;

/// The numbers from here on are those of RegisterWindowMessage.
constexpr UINT kFirstRegisteredMessage = 0xC000;

/// Whether a message asks for the text of a list's item, into the buffer that LParam points to. An owner-drawn list
/// without strings gives its item's data instead.
bool AsksForItemText(HWND window, const TMessage& message) {
  if (message.LParam == 0) return false;
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  if (message.Msg == LB_GETTEXT) {
    return (style & LBS_HASSTRINGS) != 0 || (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0;
  }
  if (message.Msg == CB_GETLBTEXT) {
    return (style & CBS_HASSTRINGS) != 0 || (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0;
  }
  return false;
}

/// The system's ANSI form of these messages may copy the item through a buffer of its own of 512 characters, and
/// overrun it with a longer item. The wide form takes any length; its text is converted here.
LRESULT CopyItemText(WNDPROC system_class, HWND window, const TMessage& message) {
  const UINT length_message = message.Msg == LB_GETTEXT ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
  const LRESULT length = CallWindowProcW(system_class, window, length_message, message.WParam, 0);
  if (length < 0) return length;
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = CallWindowProcW(system_class, window, message.Msg, message.WParam, ToLParam(wide.data()));
  if (copied < 0) return copied;
  wide.resize(std::min<std::size_t>(static_cast<std::size_t>(copied), wide.size()));
  // The caller's buffer is as long as the ANSI length said, which is never less than the text needs.
  const std::string text = WideToAnsi(wide);
  std::copy_n(text.c_str(), text.size() + 1, reinterpret_cast<char*>(message.LParam));
  return static_cast<LRESULT>(text.size());
}

}  // namespace

void TWinControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("BevelEdges", &Self::BevelEdges, &Self::SetBevelEdges).Default(TBevelEdges::All());
  type.Declare("BevelInner", &Self::BevelInner, &Self::SetBevelInner).Default(TBevelCut::bvRaised);
  type.Declare("BevelKind", &Self::BevelKind, &Self::SetBevelKind).Default(TBevelKind::bkNone);
  type.Declare("BevelOuter", &Self::BevelOuter, &Self::SetBevelOuter).Default(TBevelCut::bvLowered);
  type.Declare("BevelWidth", &Self::BevelWidth, &Self::SetBevelWidth).Range(1, kMaxBorderWidth).Default(1);
  type.Declare("BorderWidth", &Self::BorderWidth, &Self::SetBorderWidth).Range(0, kMaxBorderWidth).Default(0);
  type.Declare("Ctl3D", &Self::Ctl3D, &Self::SetCtl3D).Stored(&Self::IsCtl3DStored);
  type.Declare("DockSite", &Self::DockSite, &Self::SetDockSite).Default(false);
  type.Declare("DoubleBuffered", &Self::DoubleBuffered, &Self::SetDoubleBuffered).Default(false);
  type.Declare("ImeMode", &Self::ImeMode, &Self::SetImeMode).Default(TImeMode::imDontCare);
  type.Declare("ImeName", &Self::ImeName, &Self::SetImeName).As(kImeNameType).Default("");
  type.Declare("ParentBackground", &Self::ParentBackground, &Self::SetParentBackground).Default(false);
  type.Declare("ParentCtl3D", &Self::ParentCtl3D, &Self::SetParentCtl3D).Default(true);
  type.Declare("TabOrder", &Self::TabOrder, &Self::SetTabOrder).Default(-1);
  type.Declare("TabStop", &Self::TabStop, &Self::SetTabStop).Default(false);
  type.Declare("UseDockManager", &Self::UseDockManager, &Self::SetUseDockManager).Default(false);

  type.Declare("OnDockDrop", &Self::OnDockDrop);
  type.Declare("OnDockOver", &Self::OnDockOver);
  type.Declare("OnEnter", &Self::OnEnter);
  type.Declare("OnExit", &Self::OnExit);
  type.Declare("OnGetSiteInfo", &Self::OnGetSiteInfo);
  type.Declare("OnKeyDown", &Self::OnKeyDown);
  type.Declare("OnKeyPress", &Self::OnKeyPress);
  type.Declare("OnKeyUp", &Self::OnKeyUp);
  type.Declare("OnMouseWheel", &Self::OnMouseWheel);
  type.Declare("OnMouseWheelDown", &Self::OnMouseWheelDown);
  type.Declare("OnMouseWheelUp", &Self::OnMouseWheelUp);
  type.Declare("OnUnDock", &Self::OnUnDock);
}

TWinControl::TWinControl() { brush_.SetColor(Color()); }

TWinControl::~TWinControl() {
  // There are children left only when a constructor has raised, and a window when a clean-up has asked for one.
  for (TControl* control : controls_) control->parent_ = nullptr;
  if (const HWND window = handle_) {
    ForgetWindow();
    DestroyWindow(window);
  }
}

void TWinControl::BeforeDestruction() {
  TApplication::Attempt(this, [this] {
    if (Parent() != nullptr) RemoveFocus(true);
    if (handle_ != nullptr && TForeignProcedureScope::IsInUse(handle_)) LeaveWindowToSystemClass();
    // All the windows at once, which spares the screen the sight of the children going one by one.
    if (handle_ != nullptr) DestroyWindowHandle();
  });
  while (!controls_.empty()) {
    const TWeakRef<TControl> child = controls_.back();
    child->Free();
    if (child && child->parent_ == this) Unlink(*child);  // its own clean-up has led here, and will finish it
  }
  Base::BeforeDestruction();
}

// Properties

std::string TWinControl::ReadText() const {
  if (handle_ == nullptr) return text_;
  // The window may have changed its text. Asking it changes nothing.
  auto& self = const_cast<TWinControl&>(*this);
  std::string text(static_cast<std::size_t>(self.Perform(WM_GETTEXTLENGTH)), '\0');
  text.resize(static_cast<std::size_t>(self.Perform(WM_GETTEXT, text.size() + 1, ToLParam(text.data()))));
  return text;
}

void TWinControl::WriteText(std::string_view text) {
  const std::string terminated(text);
  text_ = terminated;
  if (handle_ != nullptr) Perform(WM_SETTEXT, 0, ToLParam(terminated.c_str()));
}

void TWinControl::SetCtl3D(bool value) {
  if (!StoreIfChanged(ctl3d_, value)) return;
  parent_ctl3d_ = false;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (StoreIfChanged(parent_ctl3d_, value) && !InState(csReadingState)) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::InheritFromParent() {
  const TLifeGuard alive(this);
  Base::InheritFromParent();
  if (alive) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::SetParentBackground(bool value) {
  if (ParentBackground() == value) return;
  SetStyleFlag(csParentBackground, value);
  Invalidate();
}

void TWinControl::SetBevelEdges(TBevelEdges value) {
  if (StoreIfChanged(bevel_edges_, value)) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBevelInner(TBevelCut value) {
  if (StoreIfChanged(bevel_inner_, value)) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBevelOuter(TBevelCut value) {
  if (StoreIfChanged(bevel_outer_, value)) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBevelKind(TBevelKind value) {
  if (StoreIfChanged(bevel_kind_, value)) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBevelWidth(int value) {
  if (StoreIfChanged(bevel_width_, std::clamp(value, 1, kMaxBorderWidth))) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBorderWidth(int value) {
  if (StoreIfChanged(border_width_, std::clamp(value, 0, kMaxBorderWidth))) Perform(CM_BORDERCHANGED);
}

// Messages

void TWinControl::WndProc(TMessage& message) {
  if (TDragSession::Intercept(message)) {
    message.Result = message.Msg == CN_KEYDOWN;
    return;
  }
  if (message.Msg == WM_SETFOCUS && !AcceptFocus(message)) return;
  if (message.Msg == WM_KILLFOCUS && InState(csFocusing)) return;
  if (!RouteMouseMessage(message)) Base::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
  if (DispatchInput(message) || DispatchPainting(message) || DispatchChange(message) || ReflectToChild(message)) return;
  switch (message.Msg) {
    case WM_WINDOWPOSCHANGING:
      return WMWindowPosChanging(message);
    case WM_WINDOWPOSCHANGED:
      return WMWindowPosChanged(message);
    case WM_SIZE:
      return WMSize(message);
    case CM_RECREATEWND:
      return CMRecreateWnd();
    case CM_SHOWINGCHANGED:
      return CMShowingChanged();
    case CM_SYSCOLORCHANGE:
      return CMSysColorChange(message);
    case CM_CANCELMODE:
    case CM_DIALOGCHAR:
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED:
    case CM_FONTCHANGE:
    case CM_SYSFONTCHANGED:
    case CM_TIMECHANGE:
    case CM_WININICHANGE:
      return Broadcast(message);
    case CM_CHANGED:
    case CM_CHILDKEY:
    case CM_CONTROLLISTCHANGE:
      if (Parent() != nullptr) Parent()->WindowProc(message);
      return;
    default:
      return Base::Dispatch(message);
  }
}

/// Handles the news that a property or a setting of the system has changed.
bool TWinControl::DispatchChange(TMessage& message) {
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
      CMVisibleChanged();
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged();
      break;
    case CM_COLORCHANGED:
      CMColorChanged();
      break;
    case CM_FONTCHANGED:
      CMFontChanged();
      break;
    case CM_BORDERCHANGED:
      CMBorderChanged();
      break;
    case CM_BIDIMODECHANGED:
      CMBiDiModeChanged();
      break;
    case CM_PARENTCTL3DCHANGED:
      CMParentCtl3DChanged();
      break;
    case CM_CTL3DCHANGED:
      NotifyControls(CM_PARENTCTL3DCHANGED);
      break;
    case CM_SHOWHINTCHANGED:
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      break;
    case WM_FONTCHANGE:
      AnnounceSystemChange(message, CM_FONTCHANGE);
      break;
    case WM_SYSCOLORCHANGE:
      AnnounceSystemChange(message, CM_SYSCOLORCHANGE);
      break;
    case WM_TIMECHANGE:
      AnnounceSystemChange(message, CM_TIMECHANGE);
      break;
    case WM_WININICHANGE:
      AnnounceSystemChange(message, CM_WININICHANGE);
      break;
    default:
      return false;
  }
  return true;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (handle_ == nullptr) return Base::DefaultHandler(message);
  if (message.Msg >= CM_BASE && message.Msg < kFirstRegisteredMessage) return;
  // The class may tell of an event whose handler frees the control; the window must outlive the class's work on it.
  const HWND window = handle_;
  std::optional<TForeignProcedureScope> in_system_class;
  if (default_proc_ != DefWindowProcA) in_system_class.emplace(window);
  message.Result = AsksForItemText(window, message)
                       ? CopyItemText(default_proc_, window, message)
                       : CallWindowProcA(default_proc_, window, message.Msg, message.WParam, message.LParam);
}

/// Windows tells only top-level windows; their controls hear of it by `control_message`.
void TWinControl::AnnounceSystemChange(TMessage& message, UINT control_message) {
  const TLifeGuard alive(this);
  DefaultHandler(message);
  if (alive) Perform(control_message, message.WParam, message.LParam);
}

/// The common controls keep the system's colours, and are told of their change only by the window that holds them.
void TWinControl::CMSysColorChange(TMessage& message) {
  const TLifeGuard alive(this);
  if (Parent() != nullptr && handle_ != nullptr && default_proc_ != DefWindowProcA) {
    TMessage told{WM_SYSCOLORCHANGE, message.WParam, message.LParam};
    DefaultHandler(told);
  }
  if (alive) Broadcast(message);
}

void TWinControl::CMVisibleChanged() {
  const TLifeGuard alive(this);
  if (!Visible() && Parent() != nullptr) RemoveFocus(false);
  if (alive) UpdateControlState();
}

void TWinControl::CMEnabledChanged() {
  const TLifeGuard alive(this);
  if (!Enabled() && Parent() != nullptr) RemoveFocus(false);
  if (alive && handle_ != nullptr && !IsDesigning()) EnableWindow(handle_, Enabled());
  if (alive) Invalidate();
}

void TWinControl::CMColorChanged() {
  brush_.SetColor(Color());
  if (handle_ != nullptr) RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged() {
  const TLifeGuard alive(this);
  Invalidate();
  if (handle_ != nullptr) Perform(WM_SETFONT, ToWParam(Font().Handle()));
  if (alive) NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMBiDiModeChanged() {
  const TLifeGuard alive(this);
  if (GetSystemMetrics(SM_MIDEASTENABLED) != 0) RecreateWnd();
  if (alive) NotifyControls(CM_PARENTBIDIMODECHANGED);
}

void TWinControl::CMParentCtl3DChanged() {
  if (parent_ctl3d_ && Parent() != nullptr && StoreIfChanged(ctl3d_, Parent()->ctl3d_)) Perform(CM_CTL3DCHANGED);
}

// Streaming

void TWinControl::ReadState(TReader& reader) {
  {
    const TAlignLock lock(*this);
    Base::ReadState(reader);
  }
  FixupTabOrder();
  if (Parent() != nullptr && !Parent()->InState(csReadingState)) Parent()->FixupTabOrder();
  if (Parent() != nullptr) UpdateControlState();
}

void TWinControl::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) Realign();
}

void TWinControl::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Other tools store the client size for the anchors' sake. Here it follows from the stored bounds.
  filer.DefineProperty("DesignSize", [](TReader& reader) { reader.SkipValue(); });
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TControl* control : Controls()) {
    if (control != nullptr && control->Owner() == root && !control->IsSubComponent()) proc(*control);
  }
}

void TWinControl::SetChildOrder(TComponent& child, int order) {
  if (auto* control = dynamic_cast<TControl*>(&child); control != nullptr && control->Parent() == this)
    MoveChild(*control, order);
}

}  // namespace vux
