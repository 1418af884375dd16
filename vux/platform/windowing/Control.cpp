// TControl: its properties, life cycle, appearance and streaming.

#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ControlActionLink.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

// The defaults below repeat the field initialisers in the class, such as crDrag for `drag_cursor_`
// and true for `visible_`. Change both together, or a new control will no longer start with the
// values declared here.
void TControl::Describe(TClassBuilder<Self>& type) {
  type.Publish("Left", &Self::Left, &Self::SetLeft);
  type.Publish("Top", &Self::Top, &Self::SetTop);
  type.Publish("Width", &Self::Width, &Self::SetWidth);
  type.Publish("Height", &Self::Height, &Self::SetHeight);
  type.Publish("Cursor", &Self::Cursor, &Self::SetCursor).Default(crDefault);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Stored(&Self::IsHintStored).Default("");
  type.Publish("HelpType", &Self::HelpType, &Self::SetHelpType).Default(THelpType::htContext);
  type.Publish("HelpKeyword", &Self::HelpKeyword, &Self::SetHelpKeyword).Default("");
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Stored(&Self::IsHelpContextStored).Default(0);

  type.Declare("Action", &Self::Action, &Self::SetAction);
  type.Declare("Align", &Self::Align, &Self::SetAlign).Default(alNone);
  // Stored only when the anchors differ from those that `align_` implies.
  type.Declare("Anchors", &Self::Anchors, &Self::SetAnchors).Stored(&Self::IsAnchorsStored);
  type.Declare("AutoSize", &Self::AutoSize, &Self::SetAutoSize).Default(false);
  type.Declare("BiDiMode", &Self::BiDiMode, &Self::SetBiDiMode).Stored(&Self::IsBiDiModeStored);
  type.Declare("Caption", &Self::Caption, &Self::SetCaption).As(kCaptionType).Stored(&Self::IsCaptionStored);
  // The client size is never stored, because it is derived: setting it only changes the Width and
  // Height published above.
  type.Declare("ClientHeight", &Self::ClientHeight, &Self::SetClientHeight).Stored(false);
  type.Declare("ClientWidth", &Self::ClientWidth, &Self::SetClientWidth).Stored(false);
  type.Declare("Color", &Self::Color, &Self::SetColor).Stored(&Self::IsColorStored).Default(clWindow);
  type.Declare("Constraints", &Self::Constraints);
  type.Declare("DragCursor", &Self::DragCursor, &Self::SetDragCursor).Default(crDrag);
  type.Declare("DragKind", &Self::DragKind, &Self::SetDragKind).Default(TDragKind::dkDrag);
  type.Declare("DragMode", &Self::DragMode, &Self::SetDragMode).Default(TDragMode::dmManual);
  type.Declare("Enabled", &Self::Enabled, &Self::SetEnabled).Stored(&Self::IsEnabledStored).Default(true);
  type.Declare("Font", &Self::Font).Stored(&Self::IsFontStored);
  type.Declare("ParentBiDiMode", &Self::ParentBiDiMode, &Self::SetParentBiDiMode).Default(true);
  type.Declare("ParentColor", &Self::ParentColor, &Self::SetParentColor).Default(true);
  type.Declare("ParentFont", &Self::ParentFont, &Self::SetParentFont).Default(true);
  type.Declare("ParentShowHint", &Self::ParentShowHint, &Self::SetParentShowHint).Default(true);
  type.Declare("PopupMenu", &Self::PopupMenu, &Self::SetPopupMenu);
  type.Declare("ShowHint", &Self::ShowHint, &Self::SetShowHint).Stored(&Self::IsShowHintStored);
  type.Declare("Text", &Self::Text, &Self::SetText).As(kCaptionType);
  type.Declare("Visible", &Self::Visible, &Self::SetVisible).Stored(&Self::IsVisibleStored).Default(true);

  type.Declare("OnCanResize", &Self::OnCanResize);
  type.Declare("OnClick", &Self::OnClick);
  type.Declare("OnConstrainedResize", &Self::OnConstrainedResize);
  type.Declare("OnContextPopup", &Self::OnContextPopup);
  type.Declare("OnDblClick", &Self::OnDblClick);
  type.Declare("OnDragDrop", &Self::OnDragDrop);
  type.Declare("OnDragOver", &Self::OnDragOver);
  type.Declare("OnEndDock", &Self::OnEndDock);
  type.Declare("OnEndDrag", &Self::OnEndDrag);
  type.Declare("OnMouseDown", &Self::OnMouseDown);
  type.Declare("OnMouseMove", &Self::OnMouseMove);
  type.Declare("OnMouseUp", &Self::OnMouseUp);
  type.Declare("OnResize", &Self::OnResize);
  type.Declare("OnStartDock", &Self::OnStartDock);
  type.Declare("OnStartDrag", &Self::OnStartDrag);
}

// Any change inside the font object comes back through FontChanged, which is how even SetFont ends
// ParentFont.
TControl::TControl() { font_.OnChange = {this, &Self::FontChanged}; }

// Defined here because the header only forward-declares TControlActionLink, and `action_link_`
// needs the complete type to delete it.
TControl::~TControl() = default;

void TControl::BeforeDestruction() {
  TApplication::Attempt(this, [this] {
    EndDrag(false);
    SetParent(nullptr);
  });
  // If the orderly removal above did not get through, `parent_` is still set. The direct unlink
  // keeps the parent from holding a pointer to a dead control.
  if (parent_ != nullptr) parent_->Unlink(*this);
  action_link_.reset();
  Base::BeforeDestruction();
}

// Parent

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (IsWindowed() && AsWinControl()->ContainsControl(parent)) {
    throw EInvalidOperation("A control cannot have itself as its parent");
  }
  // RemoveControl can run event handlers that free this control or the new parent, so both are
  // watched and checked before the insertion. With a null `parent` the weak reference is empty and
  // the control is just removed.
  const TLifeGuard alive(this);
  const TWeakRef<TWinControl> new_parent(parent);
  if (parent_ != nullptr) parent_->RemoveControl(*this);
  if (alive && new_parent) new_parent->InsertControl(*this);
}

TControl& TControl::TopParent() { return parent_ != nullptr ? parent_->TopParent() : *this; }

void TControl::SetZOrder(bool topmost) {
  // A higher position lies further up: ControlCount() asks for the top end of the order, 0 for the
  // bottom.
  if (parent_ != nullptr) parent_->MoveChild(*this, topmost ? parent_->ControlCount() : 0);
}

void TControl::InheritFromParent() {
  const TLifeGuard alive(this);
  // Each message makes the control take one property from its parent if it still follows it. A
  // handler may free the control in between, hence the check on every round.
  for (const UINT msg :
       {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED, CM_PARENTBIDIMODECHANGED}) {
    if (alive) Perform(msg);
  }
}

// Appearance

void TControl::SetText(std::string_view value) {
  // ReadText and WriteText are virtual, so a windowed control can keep its text elsewhere than in
  // `text_`. An equal text sends no CM_TEXTCHANGED.
  if (ReadText() == value) return;
  const TLifeGuard alive(this);
  WriteText(value);
  if (alive) Perform(CM_TEXTCHANGED);
}

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  const TLifeGuard alive(this);
  VisibleChanging();
  if (!alive) return;
  // Must come before the flag changes: a control being hidden still counts as shown here, whereas
  // afterwards InvalidateInParent would return early and leave its image in the parent.
  InvalidateInParent(false);
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value);
  if (alive) RequestAlign();
}

void TControl::Show() {
  const TLifeGuard alive(this);
  if (parent_ != nullptr) parent_->ShowControl(*this);
  // In the designer Visible is just a stored property, so showing a control there must not alter
  // it, unless csNoDesignVisible makes the control really obey it.
  if (alive && (!IsDesigning() || HasStyle(csNoDesignVisible))) SetVisible(true);
}

void TControl::SetEnabled(bool value) {
  if (StoreIfChanged(enabled_, value)) Perform(CM_ENABLEDCHANGED);
}

void TControl::SetCursor(TCursor value) {
  if (StoreIfChanged(cursor_, value)) Perform(CM_CURSORCHANGED);
}

void TControl::SetColor(TColor value) {
  // Setting the colour that the control already has returns here, so ParentColor stays as it was.
  // A different colour stops the control from following its parent.
  if (!StoreIfChanged(color_, value)) return;
  parent_color_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  // Without a parent, or while the state is being read, only the flag is stored; InheritFromParent
  // sends the message later, once there is a parent to ask.
  if (StoreIfChanged(parent_color_, value) && parent_ != nullptr && !InState(csReadingState))
    Perform(CM_PARENTCOLORCHANGED);
}

void TControl::FontChanged(TObject*) {
  parent_font_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (StoreIfChanged(parent_font_, value) && parent_ != nullptr && !InState(csReadingState))
    Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetShowHint(bool value) {
  if (!StoreIfChanged(show_hint_, value)) return;
  parent_show_hint_ = false;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (StoreIfChanged(parent_show_hint_, value) && !InState(csReadingState)) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode value) {
  if (!StoreIfChanged(bidi_mode_, value)) return;
  parent_bidi_mode_ = false;
  Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
  if (StoreIfChanged(parent_bidi_mode_, value) && !InState(csReadingState)) Perform(CM_PARENTBIDIMODECHANGED);
}

bool TControl::IsRightToLeft() const {
  return bidi_mode_ != TBiDiMode::bdLeftToRight && GetSystemMetrics(SM_MIDEASTENABLED) != 0;
}

bool TControl::UseRightToLeftAlignment() const { return bidi_mode_ == TBiDiMode::bdRightToLeft && IsRightToLeft(); }

// Any mode but left-to-right and reading-only moves the scroll bar, so this can be true while
// UseRightToLeftAlignment is false.
bool TControl::UseRightToLeftScrollBar() const {
  return bidi_mode_ != TBiDiMode::bdRightToLeftReadingOnly && IsRightToLeft();
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
  // DT_LEFT is 0 and DT_RIGHT is 2, so toggling that one bit swaps the sides: 0 becomes 2 and 2
  // becomes 0. Centred text has no side to swap.
  if (UseRightToLeftAlignment() && (flags & DT_CENTER) == 0) flags ^= DT_RIGHT;
  return flags | DrawTextBiDiModeFlagsReadingOnly();
}

// Painting

void TControl::Invalidate() { InvalidateInParent(HasStyle(csOpaque)); }

void TControl::InvalidateInParent(bool opaque) {
  // Only a graphic control passes: it is painted on its parent's window, and its bounds are
  // already in that window's client coordinates.
  if (IsWindowed() || !IsShownInParent() || parent_ == nullptr || !parent_->HandleAllocated()) return;
  // The background is erased only if neither the control nor the parent is opaque, since an opaque
  // one paints over the whole area anyway.
  InvalidateRect(parent_->WindowHandle(), &bounds_, !opaque && !parent_->HasStyle(csOpaque));
}

void TControl::Update() {
  if (parent_ != nullptr) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  popup_menu_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

// Streaming

void TControl::SetName(std::string_view name) {
  const bool is_read = IsLoading() || (Owner() != nullptr && Owner()->IsLoading());
  // Compared before the base changes the name. With the name and text both "Button1", renaming to
  // "Ok" also sets the text to "Ok"; a text of "Close" stays. While loading, the text is left to
  // the stream.
  const bool caption_follows = HasStyle(csSetCaption) && !is_read && Name() == Text();
  Base::SetName(name);
  if (caption_follows) SetText(Name());
}

void TControl::ReadState(TReader& reader) {
  {
    // In this state the ParentXxx setters store their flags without sending messages. Once the
    // scope ends, InheritFromParent does the work in one go.
    const TControlStateScope reading(*this, csReadingState);
    if (auto* parent = dynamic_cast<TWinControl*>(reader.Parent()); parent != nullptr && parent_ == nullptr)
      SetParent(parent);
    Base::ReadState(reader);
  }
  if (parent_ != nullptr) InheritFromParent();
}

void TControl::Loaded() {
  Base::Loaded();
  const TLifeGuard alive(this);
  if (parent_ != nullptr) InheritFromParent();
  // With `true`, the action fills in only what the control has left at its default, so values read
  // from the stream survive.
  if (alive && Action() != nullptr) ActionChange(Action(), true);
  // A size that a control works out for itself was stored with it; only the constraints may be at odds with it.
  if (alive && constraints_.Limits() != TSizeLimits()) AdjustSize();
}

void TControl::DefineProperties(TFiler& filer) {
  // Not the base's: a control's Left and Top are real properties.
  const auto* ancestor = dynamic_cast<const TControl*>(filer.Ancestor());
  // Written only when it differs from the ancestor's value, or from false when there is no
  // ancestor.
  filer.DefineProperty(
      "IsControl", [this](TReader& reader) { is_control_ = reader.ReadBoolean(); },
      [this](TWriter& writer) { writer.WriteBoolean(is_control_); },
      is_control_ != (ancestor != nullptr && ancestor->is_control_));
}

void TControl::Notification(TComponent* component, TOperation operation) {
  // The link must go before the action does, or the control would keep pointing at a freed action.
  if (operation == TOperation::opRemove && component == Action()) SetAction(nullptr);
  Base::Notification(component, operation);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is not a windowed control is ignored, and the present parent stays.
  if (auto* control = dynamic_cast<TWinControl*>(parent)) SetParent(control);
}

}  // namespace vux
