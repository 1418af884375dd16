/*
 * Mirrors each item of a button collection in a speed button on the collection's owner control.
 * Setters store a value in the item and pass it on to the button; glyph, layout, font and effects
 * report their changes to GetChange, which copies just the one that changed and notifies the
 * collection. A click runs the other way: the host may take it, otherwise the item raises OnClick
 * and then tells the host. Before AfterConstruction, and once the control has freed the button,
 * values stay in the item alone.
 */
#include <vux/editlist/edits/VUXSpecialButtons.h>

#include <vux/controls/buttons/VUXSpeedButton.h>

namespace vux {

void TVUXSpecialButton::Describe(TClassBuilder<Self>& type) {
  type.Publish("Caption", &Self::Caption, &Self::SetCaption).Default("");
  type.Publish("Cursor", &Self::Cursor, &Self::SetCursor).Default(crArrow);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Default("");
  type.Publish("Glyph", &Self::Glyph);
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Publish("Layout", &Self::Layout);
  type.Publish("ParentFont", &Self::ParentFont, &Self::SetParentFont).Default(true);
  type.Publish("Font", &Self::Font).Stored(&Self::IsFontStored);
  type.Publish("FontFX", &Self::FontFX);
  type.Publish("GroupIndex", &Self::GroupIndex, &Self::SetGroupIndex).Default(0);
  type.Publish("OnClick", &Self::OnClick);
}

TVUXSpecialButton::TVUXSpecialButton() {
  glyph_.OnChange = layout_.OnChange = font_.OnChange = font_fx_.OnChange = {this, &Self::GetChange};
}

TVUXSpecialButton::~TVUXSpecialButton() = default;

// The static_cast holds only for items of a TVUXSpecialButtons, so no other collection may create
// this class.
void TVUXSpecialButton::AfterConstruction() {
  TWinControl& control = static_cast<TVUXSpecialButtons*>(Collection())->OwnerControl();
  button_.Reset(Create<TVUXSpeedButton>(&control));
  button_->OnClick = {this, &Self::ButtonClick};
  button_->SetColor(clBtnFace);
  button_->SetCursor(cursor_);
  button_->SetTag(Index());
  button_->SetParent(&control);
}

void TVUXSpecialButton::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXSpecialButton*>(&source);
  if (other == nullptr) return Base::Assign(source);
  const bool parent_font = other->ParentFont();
  SetCaption(other->caption_);
  SetHint(other->hint_);
  SetGlyph(other->glyph_);
  SetEnabled(other->enabled_);
  SetCursor(other->cursor_);
  SetGroupIndex(other->group_index_);
  SetLayout(other->layout_);
  SetFont(other->font_);
  SetFontFX(other->font_fx_);
  // Must follow SetFont, whose change notice reaches GetChange and turns ParentFont off; set
  // earlier, a true value would be lost.
  SetParentFont(parent_font);
  OnClick = other->OnClick;
}

TVUXSpeedButton* TVUXSpecialButton::Button() const { return button_.Get(); }

void TVUXSpecialButton::SetCaption(std::string_view value) {
  caption_ = value;
  if (button_) button_->SetCaption(caption_);
}

void TVUXSpecialButton::SetHint(std::string_view value) {
  hint_ = value;
  if (button_) button_->SetHint(hint_);
}

void TVUXSpecialButton::SetCursor(TCursor value) {
  cursor_ = value;
  if (button_) button_->SetCursor(value);
}

void TVUXSpecialButton::SetEnabled(bool value) {
  enabled_ = value;
  if (button_) button_->SetEnabled(value);
}

void TVUXSpecialButton::SetGroupIndex(int value) {
  group_index_ = value;
  if (button_) button_->SetGroupIndex(value);
}

// Without a button the font counts as the parent's, so IsFontStored is false then.
bool TVUXSpecialButton::ParentFont() const { return !button_ || button_->ParentFont(); }

void TVUXSpecialButton::SetParentFont(bool value) {
  if (!button_) return;
  // font_ reaches the button only here, so it takes effect when ParentFont is turned off, whether
  // directly or by a change of the font.
  if (!value) button_->SetFont(font_);
  button_->SetParentFont(value);
}

void TVUXSpecialButton::GetChange(TObject* sender) {
  if (!button_) return;
  // Only what has changed is copied: the font would part the button from its parent's.
  if (sender == &glyph_) button_->SetGlyph(glyph_);
  if (sender == &layout_) button_->SetButtonLayout(layout_);
  if (sender == &font_fx_) button_->SetFontFX(font_fx_);
  if (sender == &font_) SetParentFont(false);
  Changed(false);
}

TVUXSpecialButtonsHost* TVUXSpecialButton::Host() const {
  return dynamic_cast<TVUXSpecialButtonsHost*>(Collection()->GetOwner());
}

void TVUXSpecialButton::ButtonClick(TObject* sender) {
  TVUXSpecialButtonsHost* host = Host();
  if (host == nullptr || !host->TakeClick(sender, Index())) DoClick();
}

void TVUXSpecialButton::DoClick() {
  const TLifeGuard alive(this);
  OnClick(this, Index());
  // The OnClick handler may delete this item, and Host reads the collection through it, so the
  // host is looked up only if the item survived.
  if (TVUXSpecialButtonsHost* host = alive ? Host() : nullptr) host->DoAClick(Button(), Index());
}

TVUXSpecialButtons::TVUXSpecialButtons(TWinControl& owner, bool update_owner)
    : TCollectionOf(&owner), owner_(owner), update_owner_(update_owner) {}

void TVUXSpecialButtons::Update(TCollectionItem*) {
  // The host lays out all its buttons anew, so which item changed does not matter.
  if (auto* host = dynamic_cast<TVUXSpecialButtonsHost*>(&owner_); host != nullptr && update_owner_)
    host->ButtonsChanged();
}

}  // namespace vux
