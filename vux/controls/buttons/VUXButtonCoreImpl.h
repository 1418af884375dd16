#pragma once

// The bodies of TVUXButtonCore, for the source files of its two direct descendants, which instantiate it.

#include <vux/controls/buttons/VUXButtonCore.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ControlActionLink.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {

template <class Root>
TVUXButtonCore<Root>::TVUXButtonCore() {
  this->ForwardChangesOf(button_layout_);
  font_fx_.OnChange = {this, &TVUXButtonCore::FontPartChanged};
  glyph_.OnChange = {this, &TVUXButtonCore::GlyphChanged};
}

template <class Root>
template <class Class>
void TVUXButtonCore<Root>::DeclareButton(TClassBuilder<Class>& type) {
  using Core = TVUXButtonCore;
  type.Declare("ButtonLayout", &Core::ButtonLayout);
  type.Declare("Color").NoDefault();
  type.Declare("DropDownIndent", &Core::DropDownIndent, &Core::SetDropDownIndent).Default(0);
  type.Declare("DropDownMenu", &Core::DropDownMenu, &Core::SetDropDownMenu);
  type.Declare("DropDownRight", &Core::DropDownRight, &Core::SetDropDownRight).Default(false);
  type.Declare("FontFX", &Core::FontFX);
  type.Declare("Glyph", &Core::Glyph, &Core::SetGlyph).Stored(&Core::IsCustom);
  type.Declare("HideHint", &Core::HideHint, &Core::SetHideHint).Default(true);
  type.Declare("MultiLine", &Core::MultiLine, &Core::SetMultiLine).Default(false);
  type.Declare("NumGlyphs", &Core::NumGlyphs, &Core::SetNumGlyphs).As(kNumGlyphsType).Default(1);
  type.Declare("RepeatedClick", &Core::RepeatedClick, &Core::SetRepeatedClick).Default(false);
  type.Declare("RepeatingDelay", &Core::RepeatingDelay, &Core::SetRepeatingDelay).Default(kRepeatingDelay);
  type.Declare("RepeatingInterval", &Core::RepeatingInterval, &Core::SetRepeatingInterval).Default(kRepeatingInterval);
  type.Declare("UseCaption", &Core::UseCaption, &Core::SetUseCaption).Default(true);
  type.Declare("OnDropDown", &Core::OnDropDown);
}

template <class Root>
void TVUXButtonCore<Root>::Dispatch(TMessage& message) {
  if (message.Msg == CM_PARENTFONTCHANGED) return CMParentFontChanged(message);
  if (message.Msg == CM_ENABLEDCHANGED) EndRepeatedClick();
  Root::Dispatch(message);
}

// Glyph and caption

template <class Root>
void TVUXButtonCore<Root>::SetGlyph(const TBitmap& value) {
  const TBitmap picture = value;  // it may be the very glyph that goes with the list
  if (HasIML() && !this->IsLoading()) this->SetImageList(nullptr);
  glyph_.SetGlyph(picture);
  this->Invalidate();
}

template <class Root>
void TVUXButtonCore<Root>::SetNumGlyphs(TVUXNumGlyphs value) {
  if (value == NumGlyphs()) return;
  const TScopedMember same_source(this, is_glyph_from_action_, is_glyph_from_action_);
  glyph_.SetNumGlyphs(value);
  this->Invalidate();
}

template <class Root>
void TVUXButtonCore<Root>::GlyphChanged(TObject* sender) {
  is_glyph_from_action_ = false;
  this->GetChange(sender);
}

template <class Root>
void TVUXButtonCore<Root>::GetIMLChange(TObject*) {
  TBitmap picture;
  if (!this->IMLEmpty()) this->ImageList()->GetBitmapItem(this->ListIndex(), this->ImageIndex(), picture);
  glyph_.SetGlyph(picture);
  this->Invalidate();
}

template <class Root>
void TVUXButtonCore<Root>::ActionChange(TObject* sender, bool check_defaults) {
  const TLifeGuard alive(this);
  Root::ActionChange(sender, check_defaults);
  if (alive) TakeActionGlyph(this->Action());
}

template <class Root>
std::unique_ptr<TControlActionLink> TVUXButtonCore<Root>::CreateActionLink() {
  std::unique_ptr<TControlActionLink> link = Root::CreateActionLink();
  link->OnChange = {this, &TVUXButtonCore::TakeActionGlyph};
  return link;
}

template <class Root>
void TVUXButtonCore<Root>::TakeActionGlyph(TObject* sender) {
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  if (action == nullptr || !ActionChangeable()) return;
  if (!Glyph().Empty() && !is_glyph_from_action_) return;

  if (const std::optional<TBitmap> picture = VUXActionGlyph(*action)) {
    Glyph().Assign(*picture);
    is_glyph_from_action_ = true;
  } else if (is_glyph_from_action_ && !action->IsLoading()) {
    Glyph().Clear();
  }
}

template <class Root>
void TVUXButtonCore<Root>::ReconcileFontAndAngle(const TObject* changed) {
  if (font_fx_.Angle() == 0 || VUXIsTrueTypeFont(this->Font())) return;
  if (changed == &font_fx_) {
    this->Font().SetName(VUX_DEFAULTFONT);
  } else {
    font_fx_.SetAngle(0);
  }
}

/// The platform switches ParentFont on again after it has handed the font down.
template <class Root>
void TVUXButtonCore<Root>::CMParentFontChanged(TMessage& message) {
  const TLifeGuard alive(this);
  const TScopedMember watching(this, has_font_changed_, false);
  Root::Dispatch(message);
  if (alive && has_font_changed_) this->SetParentFont(false);
}

template <class Root>
void TVUXButtonCore<Root>::StopFollowingParentFont() {
  has_font_changed_ = true;
  this->SetParentFont(false);
}

template <class Root>
void TVUXButtonCore<Root>::DrawContent(TCanvas& canvas, const TRect& rect, TVUXButtonState state, UINT flags) {
  using enum TVUXDrawTextStyle;
  const TVUXDrawTextStyles style{this->Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
  glyph_.DrawButtonGlyphAndText(canvas, GetCaption(), &font_fx_, rect, state, button_layout_, style, multi_line_,
                                flags);
}

// Auto-repeat

template <class Root>
void TVUXButtonCore<Root>::SetRepeatedClick(bool value) {
  repeated_click_ = value;
  if (!value) EndRepeatedClick();
}

template <class Root>
void TVUXButtonCore<Root>::BeginRepeatedClick() {
  if (!CanRepeat() || repeat_timer_.IsRunning()) return;
  if (repeating_delay_ != RoundUpToApplicationTick(repeating_delay_)) throw Exception(IDS_INTERVALNOTFIT);
  repeat_timer_.Start(repeating_delay_);
}

template <class Root>
void TVUXButtonCore<Root>::ExecuteRepeatedClick(TObject*) {
  // Whoever has taken the capture also gets the release.
  if (!CanRepeat()) return EndRepeatedClick();
  if (IsRepeatWanted()) DoRepeatedClick();
}

template <class Root>
void TVUXButtonCore<Root>::DoRepeatedClick() {
  if (repeat_timer_.IsRunning()) repeat_timer_.Item()->SetInterval(repeating_interval_);
  this->Click();
}

// The drop-down menu

template <class Root>
void TVUXButtonCore<Root>::SetDropDownMenu(TPopupMenu* value) {
  if (value != nullptr) value->FreeNotification(this);
  this->StoreAndNotify(drop_down_menu_, value);
}

template <class Root>
void TVUXButtonCore<Root>::Notification(TComponent* component, TOperation operation) {
  Root::Notification(component, operation);
  if (operation == TOperation::opRemove && component == drop_down_menu_) SetDropDownMenu(nullptr);
}

template <class Root>
void TVUXButtonCore<Root>::RunDropDown(TFunctionRef<void()> finish) {
  const TLifeGuard alive(this);
  try {
    OnDropDown(this);
    if (alive && drop_down_menu_) VUXDropMenu(*this, *drop_down_menu_, drop_down_right_, drop_down_indent_);
  } catch (...) {
    if (alive) finish();
    throw;
  }
  if (alive) finish();
}

}  // namespace vux
