#pragma once

#include <vux/platform/graphics/Brush.h>
#include <vux/platform/windowing/Control.h>

#include <span>

namespace vux {

class TCanvas;

/// What a window is made from.
struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASSA WindowClass{};  ///< its procedure is the one that gets the messages which the control leaves alone
  std::string WinClassName;
};

/// A control with a window of its own, which can take the focus and hold other controls.
///
/// The window is made when it is first needed and may be made again at any time, so all state lives in the object.
class TWinControl : public TControl {
  VUX_CLASS(TWinControl, TControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TWinControl();
  ~TWinControl() override;

  TWinControl* AsWinControl() final { return this; }

  // The window

  /// The window, made now if need be. Raises EInvalidOperation for a child control that has no parent.
  HWND Handle();
  /// The window, or null while there is none.
  HWND WindowHandle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  /// False while `Handle` would raise for want of a parent.
  bool CanCreateHandle() const;

  virtual void CreateHandle();
  /// Destroys the window and those of the children; they come back when they are next needed.
  void DestroyHandle();
  /// Replaces an existing window, so that `CreateParams` is asked again. The focus is kept.
  void RecreateWnd();

  /// Whether a visual-style theme has been opened for the window. Asking the system takes a trip to the window server,
  /// so a yes is kept until the window's theme changes (WM_THEMECHANGED) or the window goes.
  bool HasWindowTheme() const;

  /// A foreign window that holds this control in place of a parent.
  HWND ParentWindow() const { return parent_window_; }
  void SetParentWindow(HWND value);

  /// True when the window is shown as far as this control is concerned.
  bool Showing() const { return showing_; }
  /// Makes, shows or hides the window as `Visible` and the parents ask.
  void UpdateControlState();

  // Children

  /// From back to front: the graphic controls, then the windowed ones.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_[CheckedIndex(index, controls_.size())]; }
  /// The children as they are now. An entry becomes null if its control dies during the walk.
  std::vector<TWeakRef<TControl>> Controls() const { return {controls_.begin(), controls_.end()}; }

  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  /// True for this control and for any that lies inside it, however deep.
  bool ContainsControl(const TControl* control) const;
  /// The topmost child that is shown at a client position, or null.
  TControl* ControlAtPos(TPoint pos, bool allow_disabled, bool allow_win_controls = false);

  /// Hands the message to each child until one answers other than 0.
  void Broadcast(TMessage& message);
  void NotifyControls(UINT msg);

  // Layout

  TRect ClientRect() const override;
  void SetClientSize(TSize size) override;
  TPoint ClientOrigin() const override;

  /// Holds back the layout of the children until the matching `EnableAlign`; see also TAlignLock.
  void DisableAlign() { ++align_locks_; }
  void EnableAlign();
  /// Lays out the children, which happens only while there is a window.
  void Realign() { AlignControl(nullptr); }

  void ChangeScale(int multiplier, int divisor) override;
  /// Scales the control and its children, but leaves it where it is.
  void ScaleBy(int multiplier, int divisor);
  void ScrollBy(int dx, int dy);

  // Focus

  virtual bool Focused() const { return handle_ != nullptr && GetFocus() == handle_; }
  /// True when the control and its parents, the form aside, are visible and enabled.
  virtual bool CanFocus() const;
  /// Raises EInvalidOperation for a control of a form that cannot take the focus.
  virtual void SetFocus();

  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool value);
  /// The place among the parent's windowed children; -1 without a parent.
  TTabOrder TabOrder() const;
  void SetTabOrder(TTabOrder value);

  /// All windowed controls inside this one, in the order in which Tab visits them.
  std::vector<TWinControl*> TabOrderList() const;
  /// The control after (or before) `current` that can take the focus, wrapping around; null if there is none. With
  /// `check_parent` only the direct children count.
  TWinControl* FindNextControl(const TWinControl* current, bool go_forward, bool check_tab_stop,
                               bool check_parent) const;
  /// Focuses the next control: a tab stop at any depth with `check_tab_stop`, otherwise any direct child.
  void SelectNext(const TWinControl* current, bool go_forward, bool check_tab_stop);
  /// Focuses the first tab stop, or failing that the first control that can take the focus.
  void SelectFirst();

  // Painting

  void Invalidate() override;
  void Update() override;

  /// Paints the control with its border and children into any device context, its corner at (x, y).
  void PaintTo(HDC dc, int x, int y);
  void PaintTo(TCanvas& canvas, int x, int y);

  /// Erases the background; it follows `Color`.
  TBrush& Brush() { return brush_; }
  bool DoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool value) { double_buffered_ = value; }
  bool ParentBackground() const { return HasStyle(csParentBackground); }
  void SetParentBackground(bool value);

  // Border

  bool Ctl3D() const { return ctl3d_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return parent_ctl3d_; }
  void SetParentCtl3D(bool value);

  // A bevel (unless its kind is bkNone) and a plain margin, both outside the client area.
  TBevelEdges BevelEdges() const { return bevel_edges_; }
  void SetBevelEdges(TBevelEdges value);
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value);
  TBevelKind BevelKind() const { return bevel_kind_; }
  void SetBevelKind(TBevelKind value);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int value);

  // Stored for the sake of form files, without effect

  bool DockSite() const { return dock_site_; }
  void SetDockSite(bool value) { dock_site_ = value; }
  bool UseDockManager() const { return use_dock_manager_; }
  void SetUseDockManager(bool value) { use_dock_manager_ = value; }
  TImeMode ImeMode() const { return ime_mode_; }
  void SetImeMode(TImeMode value) { ime_mode_ = value; }
  const std::string& ImeName() const { return ime_name_; }
  void SetImeName(std::string_view value) { ime_name_ = value; }

  // Streaming

  void ReadState(TReader& reader) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent& child, int order) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  // Stored, never raised.
  TDragDropEvent OnDockDrop;
  TDragOverEvent OnDockOver;
  TGetSiteInfoEvent OnGetSiteInfo;
  TUnDockEvent OnUnDock;

 protected:
  void BeforeDestruction() override;

  /// Describes the window; call the base first.
  virtual void CreateParams(TCreateParams& params);
  /// Bases the window on a class of the system, such as "BUTTON".
  static void CreateSubClass(TCreateParams& params, const char* system_class);
  /// Makes the window. Override it to fill a new window, and `DestroyWnd` to save what only the window knows.
  virtual void CreateWnd();
  virtual void DestroyWnd();
  /// The bare calls to Windows.
  virtual void CreateWindowHandle(const TCreateParams& params);
  virtual void DestroyWindowHandle();

  /// True for a control that needs no parent to be shown, as a form does not.
  virtual bool IsTopLevel() const { return false; }

  /// `WindowProc` for a callback from Windows: an exception goes to the application.
  void MainWndProc(TMessage& message) noexcept;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  /// Places the aligned and anchored children in `rect`, which starts as the client area. `control`, if not null, is
  /// the child whose change has caused this.
  virtual void AlignControls(TControl* control, TRect& rect);
  /// Narrows the area that aligned children fill.
  virtual void AdjustClientRect(TRect& rect);
  bool CanAutoSize(int& new_width, int& new_height) override;
  void ScaleControls(int multiplier, int divisor);
  void SetZOrder(bool topmost) override;

  /// Makes a child visible where that takes more than its own `Visible`, such as turning to its page.
  virtual void ShowControl(TControl& control);

  /// Answers WM_PAINT, on the device context in WParam if there is one: `PaintWindow`, then `PaintControls`.
  void PaintHandler(TMessage& message);
  virtual void PaintWindow(HDC dc);
  /// Paints the graphic children, from `first` on if that is given.
  void PaintControls(HDC dc, const TControl* first = nullptr);

  // Each of these raises its event.
  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(char& key);
  /// Unless the event handles it, calls one of the next two for each whole notch. True when handled.
  virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos);
  virtual bool DoMouseWheelDown(TShiftState shift, TPoint screen_pos);
  virtual bool DoMouseWheelUp(TShiftState shift, TPoint screen_pos);

  /// Offer a key message to the form's key preview and then to `KeyDown`, `KeyUp` or `KeyPress`. True when the key
  /// was swallowed, or the control freed; otherwise the message holds the key as they left it.
  bool DoKeyDown(TMessage& message);
  bool DoKeyUp(TMessage& message);
  bool DoKeyPress(TMessage& message);

  bool IsCtl3DStored() const { return !parent_ctl3d_; }

 private:
  friend class TControl;
  friend TWinControl* FindControl(HWND window);

  std::string ReadText() const override;
  void WriteText(std::string_view text) override;
  void ApplyBounds(const TRect& bounds) override;
  void InheritFromParent() override;

  // The window
  static LRESULT CALLBACK StandardWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
  /// What the window procedure does after the subclasses that the library keeps.
  static LRESULT CALLBACK ControlWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
  void AdoptWindow(HWND window);
  /// Lets go of the window. While the window hears WM_NCDESTROY (`window_ends`), its slot goes with it unwritten.
  void ForgetWindow(bool window_ends = false);
  /// Lets the system, which is still handling a message of the window or of a part of it, finish it and then close the
  /// window.
  void LeaveWindowToSystemClass();
  void UpdateShowing();
  void StackWindow();
  void ReadBoundsFromWindow();
  void RemoveFocus(bool removing);
  void CMRecreateWnd();
  void CMShowingChanged();
  void CMVisibleChanged();
  void CMEnabledChanged();
  void CMColorChanged();
  void CMFontChanged();
  void CMParentCtl3DChanged();
  bool DispatchChange(TMessage& message);
  void CMBiDiModeChanged();
  void AnnounceSystemChange(TMessage& message, UINT control_message);
  void CMSysColorChange(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void WMSize(TMessage& message);

  // Children
  std::span<TControl* const> GraphicControls() const { return std::span(controls_).first(graphic_count_); }
  std::span<TControl* const> WindowedControls() const { return std::span(controls_).subspan(graphic_count_); }
  std::vector<TWeakRef<TWinControl>> WinControls() const;
  void Link(TControl& control);
  void Unlink(TControl& control);
  void MoveChild(TControl& child, int position);
  void AppendTabOrder(std::vector<TWinControl*>& list) const;
  void FixupTabOrder();

  // Layout
  void AlignControl(TControl* control);
  TRect AnchoredBoundsOf(const TControl& control) const;
  std::vector<TWeakRef<TControl>> AlignmentOrder(TAlign align, TControl* changed) const;
  static void Place(TControl& control, const TRect& bounds);
  TRect ChildExtent() const;
  void FitToChildren(TPoint origin);

  // Painting
  void WMPaint(TMessage& message);
  void PaintBuffered();
  void WMEraseBkgnd(TMessage& message);
  void WMPrintClient(TMessage& message);
  void CNCtlColor(TMessage& message);
  void PaintGraphicControl(HDC dc, TControl& control);
  bool DispatchPainting(TMessage& message);
  void PaintClientTo(HDC dc);
  TRect BorderInsets() const;
  TRect ClientInWindow() const;
  void PaintBorder(HDC dc);
  void WMNCCalcSize(TMessage& message);
  void WMNCPaint(TMessage& message);
  void CMBorderChanged();

  // Input
  bool RouteMouseMessage(TMessage& message);
  bool AcceptFocus(const TMessage& message);
  bool ReflectToChild(TMessage& message);
  bool DispatchInput(TMessage& message);
  bool OfferKey(TMessage& message, void (TWinControl::*raise)(TMessage&));
  void RaiseKeyDown(TMessage& message);
  void RaiseKeyUp(TMessage& message);
  void RaiseKeyPress(TMessage& message);
  bool IsMenuKey(TMessage& message);
  bool WantsKey(const TMessage& message);
  void CNKeyDown(TMessage& message);
  void CNChar(TMessage& message);
  bool OfferToForm(UINT msg, const TMessage& key);
  void WMMouseWheel(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMContextMenu(TMessage& message);
  void WMNCHitTest(TMessage& message);

  HWND handle_ = nullptr;
  HWND parent_window_ = nullptr;
  WNDPROC default_proc_ = nullptr;
  mutable bool has_window_theme_ = false;
  std::vector<TControl*> controls_;
  std::size_t graphic_count_ = 0;
  std::vector<TWinControl*> tab_list_;
  TBrush brush_;
  std::string ime_name_;
  std::optional<TSize> frame_size_;            // of the non-client area, as the last window had it
  std::optional<TTabOrder> stored_tab_order_;  // read from a form, until the siblings are read too
  TSize layout_margin_;                        // the part of the client area that the last layout kept free
  int align_locks_ = 0;
  int wheel_remainder_ = 0;
  int bevel_width_ = 1;
  int border_width_ = 0;
  TBevelEdges bevel_edges_ = TBevelEdges::All();
  TBevelCut bevel_inner_ = TBevelCut::bvRaised;
  TBevelCut bevel_outer_ = TBevelCut::bvLowered;
  TBevelKind bevel_kind_ = TBevelKind::bkNone;
  TImeMode ime_mode_ = TImeMode::imDontCare;
  bool showing_ = false;
  bool tab_stop_ = false;
  bool ctl3d_ = true;
  bool parent_ctl3d_ = true;
  bool double_buffered_ = false;
  bool dock_site_ = false;
  bool use_dock_manager_ = false;
  bool is_applying_bounds_ = false;
};

/// Holds back a control's layout until the scope is left.
class [[nodiscard]] TAlignLock {
 public:
  explicit TAlignLock(TWinControl& control) : control_(&control) { control.DisableAlign(); }
  TAlignLock(const TAlignLock&) = delete;
  TAlignLock& operator=(const TAlignLock&) = delete;
  /// The layout runs event handlers; what they raise goes to the application.
  ~TAlignLock();

 private:
  TWeakRef<TWinControl> control_;
};

/// The control of this thread that the window belongs to, or null.
TWinControl* FindControl(HWND window);

/// The same for the window or, failing that, the nearest of its parents.
TWinControl* FindNearestControl(HWND window);

/// For the message loop: lets menus, dialog keys and accelerators have a key before it is translated and dispatched.
/// True when one of them has taken it.
bool PreprocessKeyMessage(const MSG& msg);

}  // namespace vux
