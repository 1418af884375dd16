#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/FormRoot.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/platform/windowing/WindowSubclass.h>

// A form's properties, life cycle, streaming and message routing. The other Form*.cpp files have the rest.

namespace vux {
namespace {

constexpr TSize kInitialSize(320, 240);
constexpr int kMinPixelsPerInch = 36;
constexpr int kMaxPixelsPerInch = 1200;

}  // namespace

void TCustomForm::Describe(TClassBuilder<Self>& type) {
  using enum TBorderIcon;
  // A form that scrolls stores its outer size, since the bars take from the client area; any other its client size.
  type.Publish("Width").Stored(&Self::IsFormSizeStored);
  type.Publish("Height").Stored(&Self::IsFormSizeStored);
  type.Declare("ClientHeight", &Self::ClientHeight, &Self::SetClientHeight).Stored(&Self::IsClientSizeStored);
  type.Declare("ClientWidth", &Self::ClientWidth, &Self::SetClientWidth).Stored(&Self::IsClientSizeStored);

  type.Declare("ActiveControl", &Self::ActiveControl, &Self::SetActiveControl);
  type.Declare("AlphaBlend", &Self::AlphaBlend, &Self::SetAlphaBlend).Default(false);
  type.Declare("AlphaBlendValue", &Self::AlphaBlendValue, &Self::SetAlphaBlendValue).Default(255);
  type.Declare("AutoScroll").NoDefault().Stored(&Self::IsAutoScrollStored);
  type.Declare("BorderIcons", &Self::BorderIcons, &Self::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  type.Declare("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TFormBorderStyle::bsSizeable);
  type.Declare("Color").NoDefault();
  type.Declare("DefaultMonitor", &Self::DefaultMonitor, &Self::SetDefaultMonitor)
      .Default(TDefaultMonitor::dmActiveForm);
  type.Declare("FormStyle", &Self::FormStyle, &Self::SetFormStyle).Default(TFormStyle::fsNormal);
  type.Declare("HelpFile", &Self::HelpFile, &Self::SetHelpFile).Default("");
  type.Declare("Icon", &Self::Icon);
  type.Declare("KeyPreview", &Self::KeyPreview, &Self::SetKeyPreview).Default(false);
  type.Declare("Menu", &Self::Menu, &Self::SetMenu);
  type.Declare("ObjectMenuItem", &Self::ObjectMenuItem, &Self::SetObjectMenuItem);
  type.Declare("OldCreateOrder", &Self::OldCreateOrder, &Self::SetOldCreateOrder);
  type.Declare("ParentFont").Default(false);
  type.Declare("PixelsPerInch", &Self::PixelsPerInch, &Self::SetPixelsPerInch);
  type.Declare("Position", &Self::Position, &Self::SetPosition).Default(TPosition::poDesigned);
  type.Declare("PrintScale", &Self::PrintScale, &Self::SetPrintScale).Default(TPrintScale::poProportional);
  type.Declare("Scaled", &Self::Scaled, &Self::SetScaled).Default(true);
  type.Declare("ScreenSnap", &Self::ScreenSnap, &Self::SetScreenSnap).Default(false);
  type.Declare("SnapBuffer", &Self::SnapBuffer, &Self::SetSnapBuffer).Default(10);
  type.Declare("TransparentColor", &Self::TransparentColor, &Self::SetTransparentColor).Default(false);
  type.Declare("TransparentColorValue", &Self::TransparentColorValue, &Self::SetTransparentColorValue).Default(clBlack);
  type.Declare("Visible", &Self::StoredVisible, &Self::SetStoredVisible).Default(false);
  type.Declare("WindowMenu", &Self::WindowMenu, &Self::SetWindowMenu);
  type.Declare("WindowState", &Self::WindowState, &Self::SetWindowState).Default(TWindowState::wsNormal);

  type.Declare("OnActivate", &Self::OnActivate);
  type.Declare("OnClose", &Self::OnClose);
  type.Declare("OnCloseQuery", &Self::OnCloseQuery);
  type.Declare("OnCreate", &Self::OnCreate);
  type.Declare("OnDeactivate", &Self::OnDeactivate);
  type.Declare("OnDestroy", &Self::OnDestroy);
  type.Declare("OnHelp", &Self::OnHelp);
  type.Declare("OnHide", &Self::OnHide);
  type.Declare("OnPaint", &Self::OnPaint);
  type.Declare("OnShortCut", &Self::OnShortCut);
  type.Declare("OnShow", &Self::OnShow);
}

void TForm::Describe(TClassBuilder<Self>& type) {
  // BorderStyle sets AutoScroll, and both bear on the client size: hence this order.
  type.Publish({"Action", "ActiveControl", "Align", "AlphaBlend", "AlphaBlendValue", "Anchors", "AutoSize", "BiDiMode",
                "BorderIcons", "BorderStyle", "AutoScroll", "BorderWidth", "Caption", "ClientHeight", "ClientWidth"});
  type.Publish({"Color", "TransparentColor", "TransparentColorValue", "Constraints", "Ctl3D", "UseDockManager",
                "DefaultMonitor", "DockSite", "DragKind", "DragMode", "Enabled", "ParentFont", "Font", "FormStyle"});
  type.Publish({"HelpFile", "Icon", "KeyPreview", "Menu", "OldCreateOrder", "ObjectMenuItem", "ParentBiDiMode",
                "PixelsPerInch", "PopupMenu", "Position", "PrintScale", "Scaled", "ScreenSnap", "ShowHint"});
  type.Publish({"SnapBuffer", "Visible", "WindowState", "WindowMenu"});
  type.Publish({"OnActivate", "OnClose", "OnCloseQuery", "OnContextPopup", "OnCreate", "OnDeactivate", "OnDestroy",
                "OnDragDrop", "OnDragOver", "OnHelp", "OnHide", "OnPaint", "OnShortCut", "OnShow"});
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kWheelEvents);
  type.Publish(kKeyEvents);
  type.Publish(kResizeEvents);
  type.Publish(kDockEvents);
  type.Publish(kDockSiteEvents);
}

// Life cycle

TCustomForm::TCustomForm() {
  IncludeStyle({csAcceptsControls});
  SetVisible(false);
  SetSize(kInitialSize.cx, kInitialSize.cy);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetParentCtl3D(false);
  icon_.OnChange = [this](TObject*) { UpdateIcon(); };
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::AfterConstruction() {
  Base::AfterConstruction();
  Screen().AddForm(*this);
  LoadClassResources(*this, StaticClass());
  has_been_created_ = true;
  const TLifeGuard alive(this);
  Application().Attempt(this, [this] { DoCreate(); });
  if (!alive) throw EAbort();  // there is no form to hand to the caller
  is_starting_up_ = false;
  ShowIfReady();
}

void TCustomForm::BeforeDestruction() {
  TApplication& application = Application();
  if (!IsMDIChild()) application.Attempt(this, [this] { Hide(); });
  if (has_been_created_) application.Attempt(this, [this] { DoDestroy(); });
  SetMenu(nullptr);
  application.Attempt(this, [this] { Screen().RemoveForm(*this); });
  Base::BeforeDestruction();
  application.HideTaskBarButtonIfAlone();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  const TLifeGuard alive(this);
  Base::Notification(component, operation);
  if (alive && designer_ != nullptr) designer_->Notification(component, operation);
}

void TCustomForm::SetObjectMenuItem(TMenuItem* value) { object_menu_item_ = value; }

// Streaming

void TCustomForm::ReadState(TReader& reader) {
  const TAlignLock lock(*this);
  Base::ReadState(reader);
  ScaleToScreen();
}

void TCustomForm::ScaleToScreen() {
  const int screen = ScreenPixelsPerInch();
  const int stored = std::exchange(pixels_per_inch_, screen);
  if (!scaled_ || stored == screen) return;
  const TSize client = ClientRect().Size();
  ScaleBy(screen, stored);
  SetClientSize({MulDiv(client.cx, screen, stored), MulDiv(client.cy, screen, stored)});
}

void TCustomForm::Loaded() {
  ApplyWantedClientSize();
  Base::Loaded();
  if (HandleAllocated()) wanted_client_size_.reset();
  if (active_control_ && !IsDesigning() && !active_control_->CanFocus()) active_control_ = nullptr;
  ShowIfReady();
}

void TCustomForm::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  filer.DefineProperty("TextHeight", [](TReader& reader) { reader.SkipValue(); });  // PixelsPerInch says the same
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  Base::GetChildren(proc, root);
  if (root == this) GetLooseComponents(*this, proc);
}

void TCustomForm::SetPixelsPerInch(int value) {
  if (value >= kMinPixelsPerInch && value <= kMaxPixelsPerInch) pixels_per_inch_ = value;
}

bool TCustomForm::IsFormSizeStored() const {
  return AutoScroll() || HorzScrollBar().Range() != 0 || VertScrollBar().Range() != 0;
}

/// A form that is stored as visible appears only when it has been read and OnCreate has had its say.
void TCustomForm::SetStoredVisible(bool value) {
  const bool must_wait = value && (is_starting_up_ || IsLoading());
  show_when_ready_ = must_wait;
  if (!must_wait) SetVisible(value);
}

void TCustomForm::ShowIfReady() {
  if (!is_starting_up_ && std::exchange(show_when_ready_, false)) SetVisible(true);
}

// Messages

void TCustomForm::WndProc(TMessage& message) {
  if (message.Msg == WM_SETFOCUS && PassFocusOn(message)) return;
  if (menu_ && menu_->WindowHandle() != nullptr && menu_->HandleMessage(message)) return;
  Base::WndProc(message);
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE:
      return WMActivate(message);
    case WM_MDIACTIVATE:
      return WMMDIActivate(message);
    case WM_CLOSE:
      return Close();
    case WM_QUERYENDSESSION:
      message.Result = CloseQuery();
      return;
    case WM_SIZE:
      return WMSize(message);
    case WM_GETMINMAXINFO:
      return WMGetMinMaxInfo(message);
    case WM_WINDOWPOSCHANGING:
      return WMWindowPosChanging(message);
    case WM_SYSCOMMAND:
      return WMSysCommand(message);
    case WM_HELP:
      return WMHelp(message);
    case WM_PAINT: {
      const TControlStateScope painting(*this, csCustomPaint);
      return Base::Dispatch(message);
    }
    case CM_ACTIVATE:
      return Activate();
    case CM_DEACTIVATE:
      return Deactivate();
    case CM_DIALOGKEY:
      return CMDialogKey(message);
    case CM_SHOWINGCHANGED:
      return CMShowingChanged();
    case CM_ICONCHANGED:
      return UpdateIcon();
    case CM_RELEASE:
      return Free();
    case CM_VISIBLECHANGED:
      if (!Visible() && !HandleAllocated() && !Announce(false)) return;  // the window has gone before the form
      break;
    case CM_FONTCHANGED:
      canvas_.SetFont(Font());
      break;
    case CM_COLORCHANGED:
      canvas_.Brush().SetColor(Color());
      if (client_handle_ != nullptr) InvalidateRect(client_handle_, nullptr, TRUE);
      break;
  }
  Base::Dispatch(message);
}

void TCustomForm::PaintWindow(HDC dc) {
  const TCanvasLoan loan(canvas_, dc);
  if (designer_ != nullptr) {
    designer_->PaintGrid();
  } else {
    Paint();
  }
}

/// F1 or the caption's question mark: the help of the control, or of the nearest parent that has any.
void TCustomForm::WMHelp(TMessage& message) {
  const auto* info = message.LParamAs<const HELPINFO*>();
  if (IsDesigning() || info->iContextType != HELPINFO_WINDOW) return;
  message.Result = TRUE;
  for (TControl* control = FindNearestControl(static_cast<HWND>(info->hItemHandle)); control != nullptr;
       control = control->Parent()) {
    if (control->HelpType() == THelpType::htKeyword && !control->HelpKeyword().empty()) {
      Application().HelpKeyword(control->HelpKeyword());
      return;
    }
    if (control->HelpContext() != 0) {
      const UINT command = border_icons_.Contains(TBorderIcon::biHelp) ? HELP_CONTEXTPOPUP : HELP_CONTEXT;
      Application().HelpCommand(command, static_cast<ULONG_PTR>(control->HelpContext()));
      return;
    }
  }
}

TCustomForm* GetParentForm(const TControl& control) {
  const TControl* outermost = &control;
  while (outermost->Parent() != nullptr) outermost = outermost->Parent();
  if (!outermost->InheritsFrom(TCustomForm::StaticClass())) return nullptr;
  return static_cast<TCustomForm*>(const_cast<TControl*>(outermost));
}

}  // namespace vux
