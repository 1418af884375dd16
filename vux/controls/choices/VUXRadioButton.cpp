/*
 * Implements a radio button that unchecks its siblings when it becomes checked and raises one
 * click for that, whether the check comes from code, a click or the focus. SetChecked and Click
 * call each other, and are_clicks_suppressed_ keeps a click from being raised twice.
 */
#include <vux/controls/choices/VUXRadioButton.h>
// After windows.h.
#include <vsstyle.h>

#include <algorithm>

namespace vux {

void TVUXRadioButton::Describe(TClassBuilder<Self>& type) {
  PublishCommon(type);
  type.Publish("GlyphTransparent").Default(true);
  type.Publish("Checked");
}

TVUXRadioButton::TVUXRadioButton() {
  IncludeStyle({csDoubleClicks});
  SetGlyphTransparent(true);
}

TVUXButtonControl::TStandardGlyph TVUXRadioButton::StandardGlyph() const {
  return {.state_count = 2, .background = clOlive, .frame_kind = DFCS_BUTTONRADIO, .theme_part = BP_RADIOBUTTON};
}

TRect TVUXRadioButton::FocusMark(const TVUXGlyphTextRects& layout) const {
  using enum TVUXGlyphTextFocusStyle;
  TRect mark = IsOneOf(FocusStyle(), fcText, fcGlyph) ? GetFocusRect() : layout.Focus;
  mark.top = std::max<int>(mark.top, 0);
  return mark;
}

bool TVUXRadioButton::isSibling(const TControl& control) const {
  return &control != this && control.InheritsFrom(StaticClass());
}

void TVUXRadioButton::UncheckSiblings() {
  if (Parent() == nullptr) return;
  for (TControl* control : Parent()->Controls()) {
    auto* button = dynamic_cast<TVUXButtonControl*>(control);
    if (button != nullptr && isSibling(*button)) button->SetChecked(false);
  }
}

void TVUXRadioButton::SetChecked(bool value) {
  if (!vux::StoreIfChanged(checked_, value)) return;
  DrawGlyph();
  // Unchecking stops here, so a sibling does not uncheck others in turn or raise a click.
  if (!checked_) return;
  UncheckSiblings();
  if (!are_clicks_suppressed_) Click();
}

void TVUXRadioButton::Click() {
  if (CanModify()) {
    const TScopedMember no_second_click(this, are_clicks_suppressed_, true);
    SetChecked(true);
  }
  // This is reached for a read-only or already checked button too, so a click need not mean a
  // change.
  Base::Click();
}

void TVUXRadioButton::DoEnter() {
  const TLifeGuard alive(this);
  // Checking may run a click handler that destroys the button.
  if (CanModify()) SetChecked(true);
  if (alive) Base::DoEnter();
}

}  // namespace vux
