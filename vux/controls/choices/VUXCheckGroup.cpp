/*
 * Keeps a group of check boxes and one integer in step, one bit for each item. A new value runs
 * from SetValue through UpdateValue to CheckButtons; a user's check runs from the button's
 * OnChange through ButtonClick to ButtonChanged, which recomputes the integer with SumOfChecks.
 * While IgnoreValue is on, the integer stays at 0 and CheckButtons leaves the checks alone.
 */
#include <vux/controls/choices/VUXCheckGroup.h>

#include <algorithm>

namespace vux {

void TVUXCustomCheckGroup::Describe(TClassBuilder<Self>& type) {
  type.Publish("GlyphNumber", &Self::GlyphNumber, &Self::SetGlyphNumber).Default(TVUXCustomCheckBox::kStateCount);
  type.Declare("Value", &Self::Value, &Self::SetValue).Default(0);
  type.Declare("IgnoreValue", &Self::IgnoreValue, &Self::SetIgnoreValue).Default(false);
}

void TVUXCheckGroup::Describe(TClassBuilder<Self>& type) {
  type.Publish("Value");
  type.Publish("IgnoreValue");
}

void TVUXCustomCheckGroup::SetValue(int value) {
  value_ = ignore_value_ ? 0 : value;
  // During loading the value is just stored; Loaded sets up the buttons later and shows it then.
  if (!IsLoading()) UpdateValue();
}

void TVUXCustomCheckGroup::SetIgnoreValue(bool value) {
  ignore_value_ = value;
  if (value) value_ = 0;
}

bool TVUXCustomCheckGroup::ItemCheck(int index) const {
  return ButtonAt(index) != nullptr && ButtonAt(index)->Checked();
}

void TVUXCustomCheckGroup::SetItemCheck(int index, bool value) {
  if (TVUXButtonControl* button = ButtonAt(index)) button->SetChecked(value);
}

void TVUXCustomCheckGroup::ValidateItems() {
  if (!ignore_value_ && Items().Count() > kMaxItems) {
    throw Exception("List count out of bounds (" + std::to_string(Items().Count()) + ")");
  }
}

void TVUXCustomCheckGroup::CreateButton() { Create<TVUXCheckGroupButton>(this); }

void TVUXCustomCheckGroup::SetUpButton(TVUXButtonControl& button, int index) {
  Base::SetUpButton(button, index);
  static_cast<TVUXCheckGroupButton&>(button).SetGlyphNumber(glyph_number_);
}

void TVUXCustomCheckGroup::CheckButtons() {
  if (ignore_value_) return;
  // The limit of 0 matters because -1 has all its bits set and would check every item. A value of
  // 5 is binary 101 and checks items 0 and 2.
  const int bits = std::max(InState(csPaintCopy) ? GetFieldValue() : value_, 0);
  for (int index = 0; index < std::min(ButtonCount(), kMaxItems); ++index)
    ButtonAt(index)->SetChecked((bits >> index) & 1);
}

int TVUXCustomCheckGroup::SumOfChecks() const {
  int bits = 0;
  for (int index = 0; index < kMaxItems; ++index) {
    if (ItemCheck(index)) bits |= 1 << index;
  }
  return bits;
}

void TVUXCustomCheckGroup::ButtonChanged(int index) {
  // Without a value OnChange still fires, but Click does not run.
  if (ignore_value_) return AnnounceChange(index, false);
  if (vux::StoreIfChanged(value_, SumOfChecks())) AnnounceChange(index, true);
}

void TVUXCheckGroupButton::AfterConstruction() {
  // The base sets the group that Group() dereferences, so it has to run first.
  Base::AfterConstruction();
  OnChange = {&Group(), &TVUXCustomButtonGroup::ButtonClick};
}

}  // namespace vux
