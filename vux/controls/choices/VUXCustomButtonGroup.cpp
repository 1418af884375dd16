/*
 * Turns a list of lines into child buttons and keeps their number, look, checks and positions in
 * step with the group. Changes to the lines or the look end in UpdateButtons, which does all four
 * steps; changes that affect just the positions go to ArrangeButtons. In the other direction a
 * button's event reaches ButtonClick, a descendant's ButtonChanged takes over the value, and
 * AnnounceChange raises the events. The flag is_showing_value_ keeps the two directions apart.
 */
#include <vux/controls/choices/VUXCustomButtonGroup.h>

#include <algorithm>

namespace vux {

// A property that equals its default is left out of the form, so a default has to match the
// field's initial value: ItemOffset, for example, is 4 in both places.
void TVUXCustomButtonGroup::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Alignment", "Bevel", "Caption", "CaptionFont", "CaptionFont3D", "CaptionOffset",
                "CaptionParentFont", "ShowAccelChar", "CtlXP", "Transparent"});
  type.Publish(kImageProperties);
  type.Publish(kPanelProperties);
  type.Publish(kContainerProperties);
  type.Publish("BtnAlignment", &Self::BtnAlignment);
  type.Publish("Columns", &Self::Columns, &Self::SetColumns).Range(1, kMaxColumns).Default(1);
  type.Publish("FlatGlyphs", &Self::FlatGlyphs, &Self::SetFlatGlyphs).Default(false);
  type.Publish("FocusColor", &Self::FocusColor, &Self::SetFocusColor).Default(clGray);
  type.Publish("FocusStyle", &Self::FocusStyle, &Self::SetFocusStyle).Default(TVUXGlyphTextFocusStyle::fcText);
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("GlyphFlat", &Self::GlyphFlat, &Self::SetGlyphFlat).Default(false);
  type.Publish("GlyphImageList", &Self::GlyphImageList, &Self::SetGlyphImageList).Stored(&Self::IsGlyphImageListStored);
  type.Publish("GlyphImageIndex", &Self::GlyphImageIndex, &Self::SetGlyphImageIndex).Default(0);
  type.Publish("GlyphListIndex", &Self::GlyphListIndex, &Self::SetGlyphListIndex).Default(0);
  type.Publish("GlyphSize", &Self::GlyphSize, &Self::SetGlyphSize).Default(TVUXButtonControl::kDefaultGlyphSize);
  type.Publish("GlyphTransparent", &Self::GlyphTransparent, &Self::SetGlyphTransparent).Default(false);
  type.Publish("GlyphTransparentColor", &Self::GlyphTransparentColor, &Self::SetGlyphTransparentColor).Default(clOlive);
  type.Publish("HelpContextBtn", &Self::HelpContextBtn, &Self::SetHelpContextBtn)
      .Default(TVUXChildHelpContextID::ciDefault);
  type.Publish("Items", &Self::Items);
  type.Publish("ItemHeight", &Self::ItemHeight, &Self::SetItemHeight).Default(-1);
  type.Publish("ItemOffset", &Self::ItemOffset, &Self::SetItemOffset).Default(4);
  type.Publish("ReadOnly", &Self::ReadOnly, &Self::SetReadOnly).Default(false);
  type.Publish("UseBitmap", &Self::UseBitmap, &Self::SetUseBitmap).Default(false);
  type.Publish("UseFocusColor", &Self::UseFocusColor, &Self::SetUseFocusColor).Default(false);
  type.Publish("OnChange", &Self::OnChange);
  type.Publish(kPanelEvents);
  type.Publish(kKeyEvents);
}

TVUXCustomButtonGroup::TVUXCustomButtonGroup() {
  SetControlStyle({csSetCaption, csOpaque, csDoubleClicks});
  btn_alignment_.SetAlignment(TVUXAlignment::agCenterLeft);
  items_.OnChange = btn_alignment_.OnChange = {this, &Self::ItemsChange};
  glyph_link_.OnChange = font_3d_.OnChange = {this, &Self::GetIMLGlyphChange};
}

void TVUXCustomButtonGroup::BeforeDestruction() {
  // Buttons unregister with the group when they are destroyed, so they go while its list is still
  // intact.
  SetButtonCount(0);
  Base::BeforeDestruction();
}

void TVUXCustomButtonGroup::Loaded() {
  Base::Loaded();
  UpdateButtons();
}

void TVUXCustomButtonGroup::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineGlobalIdent(filer, std::string("Glyph") + IDS_INTERNAL, GlyphImageList(),
                    [this](TVUXCustomImageList* list) { SetGlyphImageList(list); });
}

void TVUXCustomButtonGroup::SetColumns(int value) { UpdateLayout(columns_, std::clamp(value, 1, kMaxColumns)); }

void TVUXCustomButtonGroup::UpdateLayout(int& field, int value) {
  if (!vux::StoreIfChanged(field, value)) return;
  if (AutoSize()) AdjustSize();
  ArrangeButtons();
}

void TVUXCustomButtonGroup::SetGlyphImageList(TVUXCustomImageList* value) {
  glyph_link_.SetList(value);
  UpdateButtons();
}

void TVUXCustomButtonGroup::UpdateGlyphIndex(int& index, int value) {
  if (value >= 0) UpdateButtonLook(index, value);
}

void TVUXCustomButtonGroup::GetChange(TObject* sender) {
  Base::GetChange(sender);
  ArrangeButtons();
}

void TVUXCustomButtonGroup::DoThemeChanged() {
  UpdateButtons();
  Base::DoThemeChanged();
}

void TVUXCustomButtonGroup::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
      for (TVUXButtonControl* button : buttons_) button->SetEnabled(Enabled());
      return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    case WM_SIZE:
      return ArrangeButtons();
  }
}

// The buttons

TVUXButtonControl* TVUXCustomButtonGroup::ButtonAt(int index) const {
  return index >= 0 && index < ButtonCount() ? buttons_[index] : nullptr;
}

int TVUXCustomButtonGroup::IndexOfButton(const TObject* button) const {
  const auto found = std::ranges::find(buttons_, button);
  return found != buttons_.end() ? static_cast<int>(found - buttons_.begin()) : -1;
}

void TVUXCustomButtonGroup::ItemsChange(TObject*) {
  if (IsLoading()) return;
  // Validation comes first: the radio group limits its index to the new lines here, and an
  // exception from the check group keeps UpdateButtons from making the extra buttons.
  ValidateItems();
  UpdateButtons();
}

void TVUXCustomButtonGroup::UpdateButtons() {
  if (IsLoading() || IsDestroying()) return;
  SetButtonCount(items_.Count());
  for (int index = 0; index < ButtonCount(); ++index) {
    TVUXButtonControl& button = *buttons_[index];
    button.UpDateNow(true);
    SetUpButton(button, index);
    button.UpDateNow(false);
  }
  // The checks can be set once the buttons exist. ArrangeButtons comes last because it needs the
  // final count and size; it also makes new buttons visible.
  ShowValue();
  if (AutoSize()) AdjustSize();
  ArrangeButtons();
}

// Neither loop changes buttons_ itself: a new button adds itself through RegisterButton and a
// freed one removes itself through UnRegisterButton, which is what ends the loops. Removal starts
// at the back, so the remaining buttons keep their indexes.
void TVUXCustomButtonGroup::SetButtonCount(int count) {
  while (ButtonCount() < count) CreateButton();
  while (ButtonCount() > count) {
    // The focus leaves the button before it is freed. It goes to the group if that can take it,
    // otherwise to the parent.
    if (buttons_.back()->Focused() && !IsDestroying()) TakeFocusFromButton();
    buttons_.back()->Free();
  }
}

void TVUXCustomButtonGroup::TakeFocusFromButton() {
  TWinControl* heir = CanFocus() ? this : Parent();
  if (heir != nullptr && heir->CanFocus()) heir->SetFocus();
}

void TVUXCustomButtonGroup::SetUpButton(TVUXButtonControl& button, int index) {
  button.SetCaption(items_[index]);
  button.SetAlignment(btn_alignment_);
  button.SetImageList(GlyphImageList());
  button.SetListIndex(glyph_list_index_);
  button.SetImageIndex(glyph_image_index_);
  button.SetParentColor(true);
  button.SetGlyphTransparent(glyph_transparent_);
  button.SetGlyphTransparentColor(glyph_transparent_color_);
  button.SetGlyphSize(glyph_size_);
  button.SetGlyphFlat(glyph_flat_);
  button.SetFocusStyle(focus_style_);
  button.SetFocusColor(focus_color_);
  button.SetUseFocusColor(use_focus_color_);
  button.SetUseBitmap(use_bitmap_);
  button.SetFont3D(font_3d_);
  button.SetFlat(flat_glyphs_);
  button.SetCtlXP(CtlXP());
  button.SetHelpContext(HelpContextOf(index));
}

THelpContext TVUXCustomButtonGroup::HelpContextOf(int index) const {
  using enum TVUXChildHelpContextID;
  // With ciAutoNumbered and a group context of 100, the button at index 2 gets 103.
  if (help_context_btn_ == ciDefault) return 0;
  return help_context_btn_ == ciSameAsParent ? HelpContext() : HelpContext() + index + 1;
}

// The value

void TVUXCustomButtonGroup::ShowValue() {
  // Setting checks makes the buttons report through ButtonClick, and the flag keeps those reports
  // from being taken for the user's.
  const TScopedMember unreported(this, is_showing_value_, true);
  CheckButtons();
}

void TVUXCustomButtonGroup::ButtonClick(TObject* sender) {
  if (!is_showing_value_) ButtonChanged(IndexOfButton(sender));
}

// Click goes before OnChange and may destroy the group, hence the guard. Between BeginUpdate and
// EndUpdate Click still runs; the flag holds back OnChange alone.
void TVUXCustomButtonGroup::AnnounceChange(int index, bool is_new_value) {
  const TLifeGuard alive(this);
  if (is_new_value) Click();
  if (alive && !is_updating_) OnChange(this, index);
}

void TVUXCustomButtonGroup::EndUpdate(bool notify) {
  is_updating_ = false;
  if (notify) OnChange(this, -1);
}

// The layout

TRect TVUXCustomButtonGroup::ButtonArea() const {
  using enum TVUXGroupCaptionAlign;
  TRect area = Bounds(0, 0, Width(), Height()).Inflated(-BevelExt(), -BevelExt());
  // The bevel is already taken off on all sides, so just the rest of the caption's height is
  // removed: a height of 16 with a bevel of 2 takes 14 more from the caption's side.
  const int caption_excess = Caption().empty() ? 0 : std::max(GetCaptionHeight() - BevelExt(), 0);
  // The comparisons depend on the enumeration's order: top positions first, then left, bottom and
  // right.
  if (Alignment() <= gcaTopRight) {
    area.top += caption_excess;
  } else if (Alignment() <= gcaLeftTop) {
    area.left += caption_excess;
  } else if (Alignment() <= gcaBottomRight) {
    area.bottom -= caption_excess;
  } else {
    area.right -= caption_excess;
  }
  return area.Inflated(-1, -1);
}

void TVUXCustomButtonGroup::ArrangeButtons() {
  // Returning without buttons also keeps RowCount from giving 0, by which the code below divides.
  if (buttons_.empty() || IsLoading()) return;
  const TRect area = ButtonArea();
  const int rows = RowCount();
  const int available_height = area.Height() - 2;
  const int width = (area.Width() - item_offset_) / columns_ - 1;
  // Sharing 50 pixels among 3 rows gives 16 each and leaves 2, so the first row starts 1 lower to
  // centre the block.
  const int height = item_height_ >= 0 ? item_height_ : available_height / rows;
  const int spare_height = item_height_ >= 0 ? 0 : available_height % rows;
  const TPoint first(area.left + item_offset_, area.top + 1 + spare_height / 2);

  const TAlignLock one_layout(*this);
  for (int index = 0; index < ButtonCount(); ++index) {
    // Columns fill from top to bottom. Five buttons in 2 columns make (5 + 2 - 1) / 2 = 3 rows, so
    // index 4 lands in column 1, row 1, both counted from 0.
    buttons_[index]->SetBounds(first.x + index / rows * width, first.y + index % rows * height, width, height);
    buttons_[index]->SetVisible(true);
  }
}

bool TVUXCustomButtonGroup::CanAutoSize(int&, int& new_height) {
  if (buttons_.empty() || item_height_ < 1) return false;
  const int frame_height = Caption().empty() ? DblBevelExt() : GetCaptionHeight() + BevelExt();
  // Three rows of 20 need 63 pixels, one extra per row, plus the frame. The width is left as it
  // is.
  new_height = frame_height + RowCount() * (item_height_ + 1);
  return true;
}

}  // namespace vux
