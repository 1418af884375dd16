#pragma once

#include <vux/platform/graphics/Icon.h>
#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/FormTypes.h>
#include <vux/platform/windowing/ScrollingWinControl.h>

#include <optional>

namespace vux {

class TDesignerHook;
class TMainMenu;
class TMenuItem;
class TWindowSubclass;

/// A window of the application that holds controls, and the root of a form file. Given a parent, it is a control.
///
/// `Create` reads the form, binary or text, from the RCDATA resources that are named after its class and that class's
/// ancestors, where there are any, and then raises OnCreate. A form without a resource builds itself in
/// `AfterConstruction`. A new form is hidden.
class TCustomForm : public TScrollingWinControl {
  VUX_CLASS(TCustomForm, TScrollingWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomForm();
  ~TCustomForm() override;

  // Showing and closing

  /// Shows the form with all other windows of the thread disabled, until it has a ModalResult and agrees to close.
  /// Raises EInvalidOperation for a form that is visible, disabled or an MDI child.
  virtual TModalResult ShowModal();
  bool IsModal() const { return is_modal_; }

  /// Any value but mrNone asks a modal form to close.
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value);

  /// Asks `CloseQuery`, then does what OnClose chooses, which is to hide unless it says otherwise. Closing the main
  /// form ends the application; closing a modal form answers mrCancel.
  void Close();
  virtual bool CloseQuery();

  /// Frees the form once the messages that are waiting have been handled.
  void Release();

  // Frame

  TFormBorderStyle BorderStyle() const { return border_style_; }
  /// Also sets AutoScroll: on for the two sizeable styles, off for the others.
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return form_style_; }
  /// An MDI child is always visible, and needs an MDI frame: its owner, the main form, or else any there is.
  void SetFormStyle(TFormStyle value);

  /// While it is empty the form shows the application's.
  TIcon& Icon() { return icon_; }
  const TIcon& Icon() const { return icon_; }

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* value);

  /// Whether the whole window is as opaque as AlphaBlendValue says.
  bool AlphaBlend() const { return alpha_blend_; }
  void SetAlphaBlend(bool value);
  std::uint8_t AlphaBlendValue() const { return alpha_blend_value_; }
  void SetAlphaBlendValue(std::uint8_t value);

  /// Whether pixels of TransparentColorValue are holes in the window.
  bool TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(bool value);
  TColor TransparentColorValue() const { return transparent_color_value_; }
  void SetTransparentColorValue(TColor value);

  // Place and size

  /// A centred form is centred each time it is shown. The system's default place and size apply to the first window,
  /// unless the program moves or resizes the form after choosing them.
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value);

  /// The monitor that poScreenCenter means.
  TDefaultMonitor DefaultMonitor() const { return default_monitor_; }
  void SetDefaultMonitor(TDefaultMonitor value) { default_monitor_ = value; }

  TWindowState WindowState() const { return window_state_; }
  void SetWindowState(TWindowState value);

  /// Whether the form jumps to an edge of the work area when it comes within SnapBuffer pixels of it.
  bool ScreenSnap() const { return screen_snap_; }
  void SetScreenSnap(bool value) { screen_snap_ = value; }
  int SnapBuffer() const { return snap_buffer_; }
  void SetSnapBuffer(int value) { snap_buffer_ = value; }

  /// Whether a form that was stored at another PixelsPerInch than the screen's is scaled when it is read.
  bool Scaled() const { return scaled_; }
  void SetScaled(bool value) { scaled_ = value; }
  int PixelsPerInch() const { return pixels_per_inch_; }
  /// Ignores a value that no screen has.
  void SetPixelsPerInch(int value);

  /// Counts the frame and the menu bar even before there is a window.
  TRect ClientRect() const override;
  /// A client size that is set before there is a window is kept when the border or the menu changes.
  void SetClientSize(TSize size) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;

  // Focus and keys

  /// Whether this is the active window, or the active child of the active MDI frame.
  bool Active() const { return active_; }

  /// The control that has the focus, or will get it when the form is activated; null for none.
  TWinControl* ActiveControl() const { return active_control_; }
  /// Raises EInvalidOperation for a control that is not inside the form or cannot take the focus.
  void SetActiveControl(TWinControl* control);

  /// Activates the form. Raises EInvalidOperation when it is hidden or disabled.
  void SetFocus() override;

  /// Makes `control` the active one and activates the form, if that is shown.
  void FocusControl(TWinControl& control);

  /// For a control that can no longer have the focus, because it is hidden, disabled or being removed.
  void DefocusControl(TWinControl& control, bool removing);

  /// For a control whose window has got the focus: sends CM_EXIT and CM_ENTER along the way from the last one. False
  /// when one of their handlers has moved the focus on.
  virtual bool SetFocusedControl(TWinControl& control);

  /// Whether the form's key events see each key before the focused control's.
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool value) { key_preview_ = value; }

  /// Offers a key-down message to OnShortCut, the menu and the form's action lists. True when one has taken it.
  virtual bool IsShortCut(TMessage& message);

  /// Lets the actions of the menu bar and of the shown controls bring themselves up to date.
  virtual void UpdateActions();

  // MDI

  /// The window that holds the children of an MDI frame; null for other forms.
  HWND ClientHandle() const { return client_handle_; }
  /// The most recently active first.
  std::vector<TCustomForm*> MDIChildren() const;
  int MDIChildCount() const { return static_cast<int>(MDIChildren().size()); }
  TCustomForm* ActiveMDIChild() const;

  /// The item of the menu bar that lists the children.
  TMenuItem* WindowMenu() const { return window_menu_; }
  void SetWindowMenu(TMenuItem* value);

  // The rest

  TCanvas& Canvas() { return canvas_; }

  /// In place of the application's, while the form is active.
  const std::string& HelpFile() const { return help_file_; }
  void SetHelpFile(std::string_view value) { help_file_ = value; }

  /// The designer that edits this form, or null. It must take itself out before it dies.
  TDesignerHook* Designer() const { return designer_; }
  void SetDesigner(TDesignerHook* value) { designer_ = value; }

  // Stored for the sake of form files, without effect.
  bool OldCreateOrder() const { return old_create_order_; }
  void SetOldCreateOrder(bool value) { old_create_order_ = value; }
  TPrintScale PrintScale() const { return print_scale_; }
  void SetPrintScale(TPrintScale value) { print_scale_ = value; }
  TMenuItem* ObjectMenuItem() const { return object_menu_item_; }
  void SetObjectMenuItem(TMenuItem* value);

  void ReadState(TReader& reader) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  /// The focus has come from, or gone to, another form of the application.
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TNotifyEvent OnPaint;
  TShortCutEvent OnShortCut;
  THelpEvent OnHelp;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWindowHandle() override;
  bool IsTopLevel() const override { return Parent() == nullptr; }

  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void PaintWindow(HDC dc) override;
  void SetZOrder(bool topmost) override;
  void VisibleChanging() override;

  // Each of these raises its event.
  virtual void DoCreate() { OnCreate(this); }
  virtual void DoDestroy() { OnDestroy(this); }
  virtual void DoShow() { OnShow(this); }
  virtual void DoHide() { OnHide(this); }
  virtual void DoClose(TCloseAction& action) { OnClose(this, action); }
  virtual void Activate() { OnActivate(this); }
  virtual void Deactivate() { OnDeactivate(this); }
  virtual void Paint() { OnPaint(this); }

  /// Called when ActiveControl has changed.
  virtual void ActiveChanged() {}

 private:
  friend class TApplication;

  // Streaming
  bool StoredVisible() const { return Visible() || show_when_ready_; }
  void SetStoredVisible(bool value);
  void ShowIfReady();
  bool IsFormSizeStored() const;
  bool IsClientSizeStored() const { return !IsFormSizeStored(); }
  bool IsAutoScrollStored() const { return AutoScroll() != IsSizeable(); }
  void ScaleToScreen();

  // The window
  bool IsSizeable() const;
  bool IsChildWindow() const;
  bool HasMenuBar() const;
  TSize FrameSize() const;
  void ResizeClientTo(TSize size);
  void ApplyWantedClientSize();
  void FrameChanged();
  void AttachMenu();
  void UpdateIcon();
  void UpdateLayering();
  void UpdateTopMost();
  void WMSize(TMessage& message);
  void WMGetMinMaxInfo(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void WMSysCommand(TMessage& message);
  void WMHelp(TMessage& message);

  // Showing and closing
  void CMShowingChanged();
  bool Announce(bool shown);
  void ShowForm();
  void HideForm();
  std::optional<TRect> AreaToCenterIn() const;
  void Center();
  TModalResult RunModalLoop();
  TModalResult CloseModal();

  // Focus
  void SetActive(bool value);
  void ChooseActiveControl();
  void SetWindowFocus();
  void RememberActiveControl(TWinControl& control);
  void AnnounceFocus(TWinControl& control);
  bool TakeFocusFromOtherForm(const TWeakRef<TWinControl>& target);
  bool MoveFocusTo(const TWeakRef<TWinControl>& target);
  bool HoldsFocus() const;
  bool PassFocusOn(TMessage& message);
  void WMActivate(const TMessage& message);
  void CMDialogKey(TMessage& message);

  // MDI
  bool IsMDIFrame() const { return form_style_ == TFormStyle::fsMDIForm && !IsDesigning(); }
  bool IsMDIChild() const { return form_style_ == TFormStyle::fsMDIChild && !IsDesigning() && Parent() == nullptr; }
  TCustomForm& FindMDIFrame() const;
  void AddMDIParams(TCreateParams& params);
  void CreateMDIClient();
  void MDIClientProc(TMessage& message);
  void UpdateMDIMenu();
  void SendToMDIClient(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
  void WMMDIActivate(TMessage& message);
  static LRESULT CALLBACK DefaultFrameProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);

  TControlCanvas canvas_{*this};
  TIcon icon_;
  std::string help_file_;
  TWeakRef<TWinControl> active_control_;
  TWeakRef<TWinControl> entered_control_;  // the innermost one that has had CM_ENTER and no CM_EXIT since
  TWeakRef<TMainMenu> menu_;
  TWeakRef<TMenuItem> window_menu_;
  TWeakRef<TMenuItem> object_menu_item_;
  TWeakRef<TCustomForm> mdi_frame_;
  HWND client_handle_ = nullptr;
  std::unique_ptr<TWindowSubclass> client_subclass_;
  TDesignerHook* designer_ = nullptr;
  std::optional<TSize> wanted_client_size_;
  TModalResult modal_result_ = mrNone;
  int pixels_per_inch_ = ScreenPixelsPerInch();
  int snap_buffer_ = 10;
  TColor transparent_color_value_ = clBlack;
  TBorderIcons border_icons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TFormBorderStyle border_style_ = TFormBorderStyle::bsSizeable;
  TFormStyle form_style_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
  TDefaultMonitor default_monitor_ = TDefaultMonitor::dmActiveForm;
  TWindowState window_state_ = TWindowState::wsNormal;
  TPrintScale print_scale_ = TPrintScale::poProportional;
  std::uint8_t alpha_blend_value_ = 255;
  bool active_ = false;
  bool alpha_blend_ = false;
  bool key_preview_ = false;
  bool old_create_order_ = false;
  bool scaled_ = true;
  bool screen_snap_ = false;
  bool transparent_color_ = false;
  bool is_modal_ = false;
  bool has_been_created_ = false;    // OnCreate has been raised, so OnDestroy is due
  bool is_starting_up_ = true;       // until OnCreate is over
  bool has_been_announced_ = false;  // OnShow has been raised, and no OnHide since
  bool show_when_ready_ = false;
  bool wants_default_place_ = false;
  bool wants_default_size_ = false;
};

/// The form with all its properties published: the base of a program's forms.
class TForm : public TCustomForm {
  VUX_CLASS(TForm, TCustomForm);
  static void Describe(TClassBuilder<Self>& type);
};

/// The outermost parent of a control if that is a form, or else null. A form without a parent is its own.
TCustomForm* GetParentForm(const TControl& control);

}  // namespace vux
