/*
 * Holds the check box's state and the ways to change it. Clicks, the space bar and the accelerator
 * go through ToggleForUser, which respects ReadOnly, while SetState and SetChecked do not ask.
 * Each change ends in SetState, which redraws and raises OnChange.
 */
#include <vux/controls/choices/VUXCheckBox.h>
// After windows.h.
#include <vsstyle.h>

#include <algorithm>

namespace vux {

using enum TCheckBoxState;

void TVUXCustomCheckBox::Describe(TClassBuilder<Self>& type) {
  PublishCommon(type);
  type.Publish("TabStop").Default(true);
  type.Publish("AllowGrayed", &Self::AllowGrayed, &Self::SetAllowGrayed).Default(false);
  type.Publish("GlyphNumber", &Self::GlyphNumber, &Self::SetGlyphNumber).Default(kStateCount);
  type.Publish("OnChange");
  type.Declare("State", &Self::State, &Self::SetState).Default(cbUnchecked);
}

void TVUXCheckBox::Describe(TClassBuilder<Self>& type) {
  type.Publish("Checked");
  type.Publish("State");
}

TVUXCustomCheckBox::TVUXCustomCheckBox() { SetTabStop(true); }

TVUXButtonControl::TStandardGlyph TVUXCustomCheckBox::StandardGlyph() const {
  return {
      .state_count = kStateCount, .background = clBtnFace, .frame_kind = DFCS_BUTTONCHECK, .theme_part = BP_CHECKBOX};
}

void TVUXCustomCheckBox::SetState(TCheckBoxState value) {
  if (!vux::StoreIfChanged(state_, value)) return;
  DrawGlyph();
  if (!IsLoading()) OnChange(this);
}

void TVUXCustomCheckBox::SetChecked(bool value) {
  // A grayed box counts as not checked, so SetChecked(false) leaves it grayed.
  if (value == Checked()) return;
  const TLifeGuard alive(this);
  SetState(value ? cbChecked : cbUnchecked);
  if (alive) Changed();
}

void TVUXCustomCheckBox::SetGlyphNumber(std::uint8_t value) {
  // At least 1, because the strip's width is divided by a cell count that grows from this number.
  if (vux::StoreIfChanged(glyph_number_, std::max<std::uint8_t>(value, 1))) GetIMLChange(nullptr);
}

void TVUXCustomCheckBox::Toggle() {
  // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it a grayed box
  // still goes to checked.
  if (state_ == cbUnchecked && allow_grayed_) return SetState(cbGrayed);
  SetState(state_ == cbChecked ? cbUnchecked : cbChecked);
}

void TVUXCustomCheckBox::ToggleForUser() {
  if (CanModify()) Toggle();
}

void TVUXCustomCheckBox::Click() {
  const TLifeGuard alive(this);
  ToggleForUser();
  if (alive) Changed();
  if (alive) Base::Click();
}

void TVUXCustomCheckBox::KeyPress(char& key) {
  const TLifeGuard alive(this);
  Base::KeyPress(key);
  // The base class gets the key by reference and comes first, so a key it replaces no longer
  // toggles.
  if (alive && key == ' ' && Focused()) ToggleForUser();
}

}  // namespace vux
