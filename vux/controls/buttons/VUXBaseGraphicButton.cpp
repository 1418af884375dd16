#include <vux/controls/buttons/VUXBaseGraphicButton.h>

#include <vux/controls/base/VUXCustomControl.h>
#include <vux/controls/buttons/VUXButtonCoreImpl.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Mouse.h>

namespace vux {
namespace {

constexpr int kMouseOverPollInterval = 100;

}  // namespace

template class TVUXButtonCore<TVUXBaseControl>;

void TVUXBaseGraphicButton::Describe(TClassBuilder<Self>& type) {
  DeclareButton(type);
  type.Declare("AllowAllUp", &Self::AllowAllUp, &Self::SetAllowAllUp).Default(false);
  type.Declare("AllowMouseOver", &Self::AllowMouseOver, &Self::SetAllowMouseOver);
  type.Declare("AllowTransparency", &Self::AllowTransparency, &Self::SetAllowTransparency);
  type.Declare("DropDownCombo", &Self::DropDownCombo, &Self::SetDropDownCombo).Default(false);
  type.Declare("DropDownComboWidth", &Self::DropDownComboWidth, &Self::SetDropDownComboWidth).Default(kComboWidth);
  type.Declare("GroupIndex", &Self::GroupIndex, &Self::SetGroupIndex).Default(0);
  type.Declare("Pressed", &Self::Pressed, &Self::SetPressed).Default(false);
  type.Declare("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);

  type.Publish({"About", "Action", "Anchors", "Constraints", "Caption", "Color", "DragKind", "Enabled", "Visible"});
  type.Publish(kBiDiProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kImageProperties);
  type.Publish("ButtonLayout");
  type.Publish("EnterColor", &Self::EnterColor, &Self::SetEnterColor).Default(clCaptionText);
  type.Publish("EnterColorChange", &Self::EnterColorChange, &Self::SetEnterColorChange).Default(false);
  type.Publish({"Glyph", "FontFX", "HideHint", "NumGlyphs"});
  type.Publish({"RepeatedClick", "RepeatingInterval", "RepeatingDelay", "UseCaption", "OnDropDown"});
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kHoverEvents);
  type.Publish(kDockEvents);
}

TVUXBaseGraphicButton::TVUXBaseGraphicButton() {
  // The button makes its own clicks, which depend on its shape and its group.
  SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
  SetSize(25, 25);
}

void TVUXBaseGraphicButton::Click() {
  if (OnClick) return OnClick(this);
  if (Action() != nullptr && !IsDesigning()) Action()->OnExecute(this);
}

void TVUXBaseGraphicButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED:
      return CMButtonPressed(message);
    case CM_DIALOGCHAR:
      return CMDialogChar(message);
    case CM_ENABLEDCHANGED:
      Base::Dispatch(message);
      return PutState(RestingState());
    case CM_FONTCHANGED:
      FontChange(&Font());
      [[fallthrough]];
    case CM_TEXTCHANGED:
      return transparent_ ? ShowNewLook() : Invalidate();
    case WM_LBUTTONDBLCLK:
      return WMLButtonDblClk(message);
  }
  Base::Dispatch(message);
}

// Painting

void TVUXBaseGraphicButton::SetTransparent(bool value) {
  if (!vux::StoreIfChanged(transparent_, value)) return;
  SetStyleFlag(csOpaque, !value);
  Invalidate();
}

bool TVUXBaseGraphicButton::CheckOptimized() const {
  // An opaque button still takes its corners from a form or a scroll box, but not from a panel.
  if (!transparent_ && dynamic_cast<const TVUXCustomControl*>(Parent()) != nullptr) return false;
  return VUXFindBackProvider(*this) != nullptr;
}

void TVUXBaseGraphicButton::ShowNewLook() {
  if (!IsShownInParent() || Parent() == nullptr || !Parent()->HandleAllocated()) return;
  if (transparent_ && !CheckOptimized()) return Invalidate();
  Paint();
}

void TVUXBaseGraphicButton::FontChange(TObject* sender) {
  if (sender == &Font()) StopFollowingParentFont();
  if (!IsLoading()) ReconcileFontAndAngle(sender);
  GetChange(sender);
}

void TVUXBaseGraphicButton::DrawGlyphAndText(TCanvas& canvas, const TRect& rect) {
  canvas.SetFont(Font());
  const bool is_entered = IsOneOf(state_, bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen);
  if (is_entered && allow_mouse_over_ && enter_color_change_) canvas.Font().SetColor(enter_color_);
  DrawContent(canvas, rect, state_, DrawTextBiDiModeFlags(0));
}

TRect TVUXBaseGraphicButton::GetNeededSizeRect(const TRect& available) {
  const TBitmap& strip = Glyph();
  TVUXGlyphSource picture;
  if (!strip.Empty())
    picture = {.Canvas = &strip.Canvas(), .Rect = {0, 0, strip.Width() / NumGlyphs(), strip.Height()}};
  TScreenCanvas canvas(Font());
  return VUXDrawTextAndGlyphExt(canvas, GetCaption(), &FontFX(), available, picture, ButtonLayout(),
                                {.word_wrap = MultiLine(),
                                 .show_accel_char = true,
                                 .transparent = transparent_,
                                 .style = {TVUXDrawTextStyle::dtCalculate},
                                 .flags = 0})
      .Both;
}

// The state

/// The state while the mouse is elsewhere.
TVUXButtonState TVUXBaseGraphicButton::RestingState() const {
  if (!Enabled()) return pressed_ ? bsDisabledDown : bsDisabledUp;
  return pressed_ ? bsOptionSet : bsUp;
}

bool TVUXBaseGraphicButton::IsFrozenByInactiveMDI() const {
  const auto* form = dynamic_cast<const TForm*>(Owner());
  return form != nullptr && IsOneOf(form->FormStyle(), TFormStyle::fsMDIChild, TFormStyle::fsMDIForm) &&
         !Application().Active();
}

bool TVUXBaseGraphicButton::NeedsRepaint(TVUXButtonState new_state) const {
  if (HasMouseOverGlyph() || (state_ != bsMouseOver && new_state != bsMouseOver)) return true;
  const TVUXButtonState other = state_ == bsMouseOver ? new_state : state_;
  if (other != bsUp) return other != bsOptionSet;
  return HasExplorerGlyph() || RepaintOnMouse() || (allow_mouse_over_ && enter_color_change_) ||
         ShapeButtonColorChange();
}

void TVUXBaseGraphicButton::StateChange(TVUXButtonState new_state) {
  if (!IsFrozenByInactiveMDI()) EnterState(new_state);
}

void TVUXBaseGraphicButton::EnterState(TVUXButtonState new_state) {
  if (!Enabled()) new_state = RestingState();
  if (new_state == state_) return;
  const bool needs_repaint = NeedsRepaint(new_state);
  old_state_ = new_state == bsMouseOver && state_ != bsOptionSet ? bsUp : state_;
  state_ = new_state;
  if (needs_repaint) ShowNewLook();

  if (state_ != bsMouseOver) {
    mouse_over_timer_.Stop();
  } else if (allow_mouse_over_ && !pressed_) {
    mouse_over_timer_.Start(kMouseOverPollInterval);
  }
}

/// For a change by a property, which leaves the mouse's bookkeeping alone.
void TVUXBaseGraphicButton::PutState(TVUXButtonState state) {
  state_ = state;
  Invalidate();
}

// Groups

void TVUXBaseGraphicButton::SetGroupIndex(int value) {
  if (vux::StoreIfChanged(group_index_, value)) InformOptionSet();
}

void TVUXBaseGraphicButton::SetAllowAllUp(bool value) {
  if (vux::StoreIfChanged(allow_all_up_, value)) InformOptionSet();
}

void TVUXBaseGraphicButton::SetPressed(bool value) {
  if (pressed_ && !allow_all_up_) return;
  if (!vux::StoreIfChanged(pressed_, value && group_index_ != 0)) return;
  PutState(RestingState());
  if (pressed_) InformOptionSet();
}

void TVUXBaseGraphicButton::InformOptionSet() {
  if (group_index_ == 0 || Parent() == nullptr) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(group_index_), ToLParam(static_cast<TControl*>(this))};
  Parent()->Broadcast(message);
}

void TVUXBaseGraphicButton::CMButtonPressed(const TMessage& message) {
  if (static_cast<int>(message.WParam) != group_index_) return;
  const auto* sender = dynamic_cast<const Self*>(message.LParamAs<const TControl*>());
  if (sender == nullptr || sender == this) return;
  if (sender->pressed_ && pressed_) {
    pressed_ = false;
    PutState(state_ == bsMouseOver && IsHotState() ? bsMouseOver : RestingState());
  }
  allow_all_up_ = sender->allow_all_up_;
}

// The drop-down menu

void TVUXBaseGraphicButton::SetDropDownCombo(bool value) {
  if (!vux::StoreIfChanged(drop_down_combo_, value)) return;
  if (!IsLoading()) SetWidth(Width() + (value ? drop_down_combo_width_ : -drop_down_combo_width_));
  GetChange(nullptr);
}

void TVUXBaseGraphicButton::SetDropDownComboWidth(int value) {
  const int old_width = std::exchange(drop_down_combo_width_, value);
  if (value == old_width) return;
  // A stored Width already includes the strip.
  if (drop_down_combo_ && !IsLoading()) SetWidth(Width() + value - old_width);
  GetChange(nullptr);
}

TRect TVUXBaseGraphicButton::ComboRect() const { return {Width() - drop_down_combo_width_, 0, Width(), Height()}; }

void TVUXBaseGraphicButton::DropDown() {
  if (DropDownMenu() == nullptr || GetDroppedState()) return;
  StateChange(bsDropDownOpen);
  RunDropDown([this] {
    const bool is_hot = allow_mouse_over_ && !pressed_ && !IsFrozenByInactiveMDI();
    EnterState(is_hot ? bsMouseOver : RestingState());
  });
}

void TVUXBaseGraphicButton::DropDownByMouse() {
  const TLifeGuard alive(this);
  const TVUXButtonState state_before = state_;
  const bool was_pressed = pressed_;
  DropDown();
  if (alive && pressed_ == was_pressed) StateChange(state_before);
}

// The keyboard

void TVUXBaseGraphicButton::CMDialogChar(TMessage& message) {
  const bool is_reachable = Enabled() && Visible() && Parent() != nullptr && Parent()->Enabled() && Parent()->Showing();
  if (!is_reachable || !IsAccel(message.CharCode(), Caption())) return Base::Dispatch(message);
  message.Result = 1;
  if (DropDownMenu() != nullptr) return GetDroppedState() ? StateChange(bsMouseOver) : DropDown();
  if (group_index_ == 0) return Click();
  if (!IsLockedDown()) ToggleByKey();
}

void TVUXBaseGraphicButton::ToggleByKey() {
  SetPressed(!pressed_);
  if (!allow_mouse_over_) return;
  StateChange(RestingState());
  if (pressed_) Click();
}

// The mouse

bool TVUXBaseGraphicButton::VerifyTransparency(int x, int y) {
  return x >= 0 && x <= Width() && y >= 0 && y <= Height();
}

bool TVUXBaseGraphicButton::IsHit(TPoint point) {
  if (allow_transparency_) return VerifyTransparency(point.x, point.y);
  return TRect(0, 0, Width(), Height() + 1).Contains(point);
}

bool TVUXBaseGraphicButton::IsCursorOnFace() {
  return Parent() != nullptr && Parent()->HandleAllocated() && IsHit(ScreenToClient(CursorPos()));
}

void TVUXBaseGraphicButton::VerifyMouseOver(TObject*) {
  if (Enabled() && !pressed_ && !IsCursorOnFace()) StateChange(bsUp);
}

void TVUXBaseGraphicButton::MouseEnter() {
  if (allow_transparency_) return;  // only a move can tell when the shape is reached
  const TLifeGuard alive(this);
  Base::MouseEnter();
  if (alive && state_ == bsUp && allow_mouse_over_) StateChange(bsMouseOver);
}

void TVUXBaseGraphicButton::MouseExit() {
  const TLifeGuard alive(this);
  Base::MouseExit();
  if (!alive) return;
  if (GetMouseOver()) StateChange(old_state_);
  if (HideHint()) Application().HideHint();
}

void TVUXBaseGraphicButton::WMLButtonDblClk(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (alive && pressed_) DblClick();
}

void TVUXBaseGraphicButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseDown(button, shift, x, y);
  if (!alive || button != mbLeft || !Enabled()) return;
  if (allow_transparency_ && !VerifyTransparency(x, y)) return;
  if (DropDownMenu() != nullptr) {
    if (GetDroppedState()) return StateChange(bsMouseOver);
    if (!HasComboPart() || ComboRect().Contains({x, y})) return DropDownByMouse();
  }
  BeginPress();
}

void TVUXBaseGraphicButton::BeginPress() {
  is_tracking_ = true;
  if (old_state_ == bsOptionSet && GetMouseOver() && group_index_ != 0) return StateChange(bsOptionSet);
  if (pressed_) return;
  StateChange(bsDown);
  if (!RepeatedClick()) return;

  const TLifeGuard alive(this);
  DoRepeatedClick();
  if (!alive || !is_tracking_) return;
  if (MouseCapture()) return BeginRepeatedClick();
  // The handler has taken the mouse, so no release will come.
  is_tracking_ = false;
  StateChange(RestingState());
}

TVUXButtonState TVUXBaseGraphicButton::StateAfterMove(bool is_hit) const {
  if (is_tracking_ && is_hit) return pressed_ ? bsOptionSet : bsDown;
  if (is_tracking_ && (group_index_ == 0 || state_ == bsDown)) return bsUp;
  if (!allow_transparency_) return state_;
  if (is_hit && allow_mouse_over_ && (group_index_ == 0 || state_ != bsOptionSet)) return bsMouseOver;
  return GetMouseOver() ? old_state_ : state_;
}

void TVUXBaseGraphicButton::MouseMove(TShiftState shift, int x, int y) {
  if (GetDroppedState()) return;
  const TLifeGuard alive(this);
  Base::MouseMove(shift, x, y);
  if (!alive || !Enabled()) return;

  const bool is_hit = allow_transparency_ ? VerifyTransparency(x, y) : Self::VerifyTransparency(x, y);
  StateChange(StateAfterMove(is_hit));
  if (!is_hit || GetMouseOver()) return;
  Base::MouseEnter();
  if (alive && state_ == bsUp && allow_mouse_over_) StateChange(bsMouseOver);
}

void TVUXBaseGraphicButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (GetDroppedState()) return;
  const TLifeGuard alive(this);
  Base::MouseUp(button, shift, x, y);
  if (!alive || !std::exchange(is_tracking_, false)) return;
  EndRepeatedClick();
  if (!IsHit({x, y})) return StateChange(RestingState());
  if (group_index_ == 0 || !IsLockedDown()) EndPressOnFace();
}

void TVUXBaseGraphicButton::EndPressOnFace() {
  if (group_index_ != 0) SetPressed(!pressed_);
  const bool keeps_state = group_index_ != 0 && !allow_mouse_over_;
  const bool is_pressed = group_index_ != 0 && pressed_;
  const TVUXButtonState new_state = is_pressed                               ? bsOptionSet
                                    : group_index_ == 0 && allow_mouse_over_ ? bsMouseOver
                                                                             : bsUp;
  if (!keeps_state && !HasMouseOverGlyph() && !HasExplorerGlyph()) StateChange(new_state);

  const TLifeGuard alive(this);
  const bool was_pressed = pressed_;
  if (!RepeatedClick()) Click();
  if (!alive || keeps_state || pressed_ != was_pressed) return;
  if (HasMouseOverGlyph() || IsHotState()) CheckAfterClick(new_state);
}

/// Asks where the cursor really is, since the click's handler may have moved the button or shown a dialog.
void TVUXBaseGraphicButton::CheckAfterClick(TVUXButtonState new_state) {
  if (new_state == bsOptionSet || !IsCursorOnFace()) return StateChange(new_state);
  EnterState(IsFrozenByInactiveMDI() ? bsUp : bsMouseOver);
}

}  // namespace vux
