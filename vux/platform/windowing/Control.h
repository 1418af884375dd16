#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/windowing/ControlTypes.h>
#include <vux/platform/windowing/Cursor.h>
#include <vux/platform/windowing/PropertyGroups.h>
#include <vux/platform/windowing/SizeConstraints.h>

namespace vux {

class TBasicAction;
class TControlActionLink;
class TMessageHook;
class TPopupMenu;

/// A component that is seen: a rectangle in a parent, with a text, a font and a colour, that hears the mouse.
///
/// A message passes the control's hooks (TMessageHook), then `WndProc`, which routes it, then `Dispatch`, which
/// handles it, and at last `DefaultHandler`. Any of these may end in an event handler that frees the control.
class TControl : public TComponent {
  VUX_CLASS(TControl, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Every control speaks of these, so descendants need not qualify them.
  using enum TAlign;
  using enum TAnchorKind;
  using enum TControlStateFlag;
  using enum TControlStyleFlag;
  using enum TMouseButton;
  using enum TShiftKey;

  TControl();
  ~TControl() override;

  // Parent

  TWinControl* Parent() const { return parent_; }
  /// Raises EInvalidOperation if the control would come to lie inside itself. A parent frees its children.
  virtual void SetParent(TWinControl* parent);

  /// Among the siblings of its kind: a graphic control always lies under the windowed ones.
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }

  /// This control if it has a window of its own, otherwise null.
  virtual TWinControl* AsWinControl() { return nullptr; }
  /// The control whose window this one is seen in: itself if it is windowed, otherwise its parent.
  TWinControl* Host() { return IsWindowed() ? AsWinControl() : parent_; }
  /// The outermost of the control and its parents.
  TControl& TopParent();
  bool IsWindowed() const { return const_cast<TControl*>(this)->AsWinControl() != nullptr; }

  // Bounds

  int Left() const { return bounds_.left; }
  void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
  int Top() const { return bounds_.top; }
  void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
  int Width() const { return bounds_.Width(); }
  void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
  int Height() const { return bounds_.Height(); }
  void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
  void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  TRect BoundsRect() const { return bounds_; }
  void SetBoundsRect(const TRect& value) { SetBounds(value.left, value.top, value.Width(), value.Height()); }

  /// Every move and resize comes here. The size yields to `CanResize`, `AutoSize` and the constraints, and is never
  /// negative.
  virtual void SetBounds(int left, int top, int width, int height);

  /// Starts at (0, 0). Never creates a window: before there is one, its border is not counted.
  virtual TRect ClientRect() const { return {TPoint(), bounds_.Size()}; }
  int ClientWidth() const { return ClientRect().Width(); }
  void SetClientWidth(int value) { SetClientSize({value, ClientHeight()}); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientHeight(int value) { SetClientSize({ClientWidth(), value}); }
  virtual void SetClientSize(TSize size);

  /// The screen position of the client area.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const { return point + ClientOrigin(); }
  TPoint ScreenToClient(TPoint point) const { return point - ClientOrigin(); }

  // Layout

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors value);
  TSizeConstraints& Constraints() { return constraints_; }
  const TSizeConstraints& Constraints() const { return constraints_; }
  bool AutoSize() const { return auto_size_; }
  virtual void SetAutoSize(bool value);

  /// Applies `AutoSize` and the constraints again; nothing while loading.
  virtual void AdjustSize();

  /// Multiplies position, size, constraints and font by `multiplier / divisor`.
  virtual void ChangeScale(int multiplier, int divisor);

  // Appearance

  /// Two names for one text.
  std::string Caption() const { return ReadText(); }
  void SetCaption(std::string_view value) { SetText(value); }
  std::string Text() const { return ReadText(); }
  void SetText(std::string_view value);

  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  /// Also lets the parents uncover the control.
  void Show();
  void Hide() { SetVisible(false); }

  /// True when the control appears in its parent: it is `Visible`, or it is being designed.
  bool IsShownInParent() const { return visible_ || (IsDesigning() && !HasStyle(csNoDesignVisible)); }

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);

  // Each of these follows the parent's until it is set.
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool value);
  TBiDiMode BiDiMode() const { return bidi_mode_; }
  virtual void SetBiDiMode(TBiDiMode value);
  bool ParentBiDiMode() const { return parent_bidi_mode_; }
  void SetParentBiDiMode(bool value);

  // Right-to-left modes take effect only on systems that are set up for such languages.
  bool IsRightToLeft() const;
  bool UseRightToLeftReading() const { return IsRightToLeft(); }
  virtual bool UseRightToLeftAlignment() const;
  bool UseRightToLeftScrollBar() const;
  /// DrawText flags with left and right swapped and the reading order added, as the mode asks.
  UINT DrawTextBiDiModeFlags(UINT flags) const;
  UINT DrawTextBiDiModeFlagsReadingOnly() const { return UseRightToLeftReading() ? DT_RTLREADING : 0; }

  // Painting

  virtual void Invalidate();
  /// Paints now what is invalid.
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  /// The palette that the control would like on a 256-colour display.
  virtual HPALETTE GetPalette() { return nullptr; }

  // Hint, help, menu and action

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value) { hint_ = value; }
  THelpType HelpType() const { return help_type_; }
  void SetHelpType(THelpType value) { help_type_ = value; }
  const std::string& HelpKeyword() const { return help_keyword_; }
  void SetHelpKeyword(std::string_view value) { help_keyword_ = value; }
  THelpContext HelpContext() const { return help_context_; }
  void SetHelpContext(THelpContext value) { help_context_ = value; }

  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* value);

  TBasicAction* Action() const;
  void SetAction(TBasicAction* value);
  /// Lets the action bring itself up to date; the form calls it when the application is idle.
  virtual void InitiateAction();

  // Mouse and dragging

  /// Raises `OnClick`, or executes the action.
  virtual void Click();

  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  TDragMode DragMode() const { return drag_mode_; }
  void SetDragMode(TDragMode value) { drag_mode_ = value; }
  TCursor DragCursor() const { return drag_cursor_; }
  void SetDragCursor(TCursor value) { drag_cursor_ = value; }
  /// Controls do not dock: one of the kind dkDock is simply not dragged.
  TDragKind DragKind() const { return drag_kind_; }
  void SetDragKind(TDragKind value) { drag_kind_ = value; }

  /// Starts dragging the control, at once or when the mouse has moved `threshold` pixels (-1: the usual distance).
  void BeginDrag(bool immediate, int threshold = -1);
  void EndDrag(bool drop);
  bool Dragging() const;
  virtual void DragDrop(TObject* source, int x, int y);

  // Style and state

  TControlStyle ControlStyle() const { return control_style_; }
  void SetControlStyle(TControlStyle value) { control_style_ = value; }
  bool HasStyle(TControlStyleFlag flag) const { return control_style_.Contains(flag); }
  void SetStyleFlag(TControlStyleFlag flag, bool on) { control_style_.Set(flag, on); }
  void IncludeStyle(TControlStyle flags) { control_style_ += flags; }
  void ExcludeStyle(TControlStyle flags) { control_style_ -= flags; }

  bool InState(TControlStateFlag flag) const { return control_state_.Contains(flag); }
  void SetControlStateFlag(TControlStateFlag flag, bool on) { control_state_.Set(flag, on); }

  /// Marks a form that serves as a control inside another.
  bool IsControl() const { return is_control_; }
  void SetIsControl(bool value) { is_control_ = value; }

  // Messages

  /// Hands the control a message directly, past any subclass of its window, and returns the answer.
  LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
  /// The same for a message in hand: the entry to the hooks and `WndProc`.
  void WindowProc(TMessage& message);

  // Streaming

  void SetName(std::string_view name) override;
  void ReadState(TReader& reader) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;
  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TContextPopupEvent OnContextPopup;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TNotifyEvent OnResize;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDock;  ///< stored, never raised
  TEndDragEvent OnEndDock;      ///< stored, never raised

 protected:
  void BeforeDestruction() override;

  virtual void WndProc(TMessage& message);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // Each of these raises its event.
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  /// `pos` is (-1, -1) when the keyboard asks for the menu.
  virtual void DoContextPopup(TPoint pos, bool& handled);
  virtual void Resize();
  virtual bool CanResize(int& new_width, int& new_height);
  virtual void ConstrainedResize(TSizeLimits& limits);
  virtual void DoStartDrag(TObject*& drag_object);
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DoEndDrag(TObject* target, int x, int y);

  /// With `AutoSize`: changes the size to what the contents need. False leaves the size as it was asked for.
  virtual bool CanAutoSize(int& new_width, int& new_height);

  /// Asks the parent to lay out its children again.
  virtual void RequestAlign();
  virtual void SetZOrder(bool topmost);

  /// Called before `Visible` changes; may refuse by raising.
  virtual void VisibleChanging() {}

  /// The menu that a right click opens.
  virtual TPopupMenu* GetPopupMenu() { return popup_menu_; }

  /// Makes the link through which an action keeps this control's properties in step with its own.
  virtual std::unique_ptr<TControlActionLink> CreateActionLink();
  TControlActionLink* ActionLink() const { return action_link_.get(); }
  /// Takes over the action's properties; with `check_defaults`, only those that the control has left at the default.
  virtual void ActionChange(TObject* sender, bool check_defaults);

  /// Tells the parents, by CM_CHANGED, that the control's value has changed.
  void Changed();
  /// Tells all controls of the form, by CM_CANCELMODE, to close whatever they have dropped down.
  void SendCancelMode(TControl* sender);

  /// Records bounds that the control already has, without moving anything.
  void UpdateBoundsRect(const TRect& bounds);

  // Stored tests: a value that comes from the parent or from an action is not stored.
  bool IsAnchorsStored() const { return anchors_ != AnchorsOf(align_); }
  bool IsBiDiModeStored() const { return !parent_bidi_mode_; }
  bool IsColorStored() const { return !parent_color_; }
  bool IsFontStored() const { return !parent_font_; }
  bool IsShowHintStored() const { return !parent_show_hint_; }
  bool IsCaptionStored() const;
  bool IsEnabledStored() const;
  bool IsHelpContextStored() const;
  bool IsHintStored() const;
  bool IsVisibleStored() const;

 private:
  friend class TDragSession;
  friend class TMessageHook;
  friend class TWinControl;

  // What a window of its own changes.
  virtual std::string ReadText() const { return text_; }
  virtual void WriteText(std::string_view text) { text_ = text; }
  virtual void ApplyBounds(const TRect& bounds);
  virtual void InheritFromParent();

  std::optional<TSize> NegotiateSize(TSize wanted);
  void UpdateAnchorRule();
  void InvalidateInParent(bool opaque);
  bool IsInterceptedByDesigner(TMessage& message);

  void FontChanged(TObject* sender);
  void TakeParentFont();
  template <class T>
  void TakeFromParent(bool follows, T TControl::*field, UINT changed_message);
  void PassToParent(const TMessage& message);
  void CMCursorChanged();

  bool PrepareMouseMessage(TMessage& message);
  bool TakePress(TMessage& message, TMouseButton button);
  void WMButtonDown(TMessage& message, TMouseButton button);
  void WMButtonDblClk(TMessage& message, TMouseButton button);
  void WMButtonUp(TMessage& message, TMouseButton button);
  void WMMouseMove(TMessage& message);
  void WMCancelMode(TMessage& message);
  void WMContextMenu(TMessage& message);

  TWinControl* parent_ = nullptr;
  TMessageHook* newest_hook_ = nullptr;
  TRect bounds_;
  TAnchorRule anchor_rule_;
  TAnchors anchors_{akLeft, akTop};
  TSizeConstraints constraints_{*this};
  TControlStyle control_style_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState control_state_;
  TFont font_;
  std::string text_;
  std::string hint_;
  std::string help_keyword_;
  TWeakRef<TPopupMenu> popup_menu_;
  std::unique_ptr<TControlActionLink> action_link_;
  TColor color_ = clWindow;
  THelpContext help_context_ = 0;
  TCursor cursor_ = crDefault;
  TCursor drag_cursor_ = crDrag;
  TAlign align_ = alNone;
  TBiDiMode bidi_mode_ = TBiDiMode::bdLeftToRight;
  TDragKind drag_kind_ = TDragKind::dkDrag;
  TDragMode drag_mode_ = TDragMode::dmManual;
  THelpType help_type_ = THelpType::htContext;
  bool auto_size_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool show_hint_ = false;
  bool parent_bidi_mode_ = true;
  bool parent_color_ = true;
  bool parent_font_ = true;
  bool parent_show_hint_ = true;
  bool is_control_ = false;
  bool is_being_placed_ = false;  // by the parent's layout, which leaves the anchor rule alone
};

/// Puts a control into a state until the scope is left. The control may die meanwhile.
class [[nodiscard]] TControlStateScope {
 public:
  TControlStateScope(TControl& control, TControlStateFlag flag)
      : control_(&control), flag_(flag), was_set_(control.InState(flag)) {
    control.SetControlStateFlag(flag, true);
  }
  TControlStateScope(const TControlStateScope&) = delete;
  TControlStateScope& operator=(const TControlStateScope&) = delete;
  ~TControlStateScope() {
    if (control_) control_->SetControlStateFlag(flag_, was_set_);
  }

 private:
  TWeakRef<TControl> control_;
  TControlStateFlag flag_;
  bool was_set_;
};

}  // namespace vux
