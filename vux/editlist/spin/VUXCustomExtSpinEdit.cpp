#include <vux/editlist/spin/VUXCustomExtSpinEdit.h>

#include <vux/controls/bars/VUXSpinButton.h>

#include <algorithm>
#include <cmath>

namespace vux {
namespace {

using enum TVUXMaskType;
using enum TVUXNumberType;

constexpr double kDefaultMaxValue = 100;

TVUXMaskType MaskTypeOf(TVUXNumberType type) {
  constexpr TVUXMaskType kMaskTypes[] = {meInteger, meFloat, meFloatFixed, meFloatNumber, meCurrency};
  return kMaskTypes[static_cast<int>(type)];
}

}  // namespace

void TVUXCustomExtSpinEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("SpinBtnWidth", &Self::SpinBtnWidth, &Self::SetSpinBtnWidth).Default(-1);
  type.Declare("Step", &Self::Step, &Self::SetStep);
  type.Declare("LargeStep", &Self::LargeStep, &Self::SetLargeStep);
  type.Declare("FractionStep", &Self::FractionStep, &Self::SetFractionStep);
  type.Declare("EditorEnabled", &Self::EditorEnabled, &Self::SetEditorEnabled).Default(true);
  type.Declare("EditType", &Self::EditType, &Self::SetEditType).Default(ntInteger);
  type.Declare("Value", &Self::Value, &Self::SetValue);
}

TVUXCustomExtSpinEdit::TVUXCustomExtSpinEdit() : Base(meInteger) {
  SetMinValue(0);
  SetMaxValue(kDefaultMaxValue);
}

TVUXCustomExtSpinEdit::~TVUXCustomExtSpinEdit() = default;

void TVUXCustomExtSpinEdit::AfterConstruction() {
  Base::AfterConstruction();
  spin_button_ = Create<TVUXSpinButton>(this);
  spin_button_->SetParent(this);
  spin_button_->SetColor(clBtnFace);
  spin_button_->SetCursor(crArrow);
  spin_button_->SetCtlXP(CtlXP());
  spin_button_->SetBtns({TVUXSingleSpinButton::sbUp, TVUXSingleSpinButton::sbDown});
  spin_button_->OnTopClick = {this, &Self::DoInc};
  spin_button_->OnLeftClick = {this, &Self::DoInc};
  spin_button_->OnBottomClick = {this, &Self::DoDec};
  spin_button_->OnRightClick = {this, &Self::DoDec};
  SetupRects();
  SetValue(0);
}

void TVUXCustomExtSpinEdit::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) SetMaskType(MaskTypeOf(edit_type_));
  if (alive && edit_type_ == ntInteger) SetMinValue(std::nearbyint(MinValue()));
}

// The value

void TVUXCustomExtSpinEdit::SetEditType(TVUXNumberType value) {
  if (StoreIfChanged(edit_type_, value)) SetMaskType(MaskTypeOf(value));
}

void TVUXCustomExtSpinEdit::SetValue(double value) {
  value = std::clamp(value, MinValue(), MaxValue());
  const std::string text = getOutString(value);
  value_ = value;
  SetText(text);
}

void TVUXCustomExtSpinEdit::WMKillFocus(TMessage& message) {
  const TLifeGuard alive(this);
  Base::WMKillFocus(message);
  if (alive && !IsDestroying() && !Focused()) SetValue(ShownNumber().value_or(value_));
}

// Steps

void TVUXCustomExtSpinEdit::Spin(double delta, bool up) {
  if (ReadOnly()) return;
  const TLifeGuard alive(this);
  const int cursor = SelStart();
  const double number = ShownNumber().value_or(value_);
  Base::SetValue(edit_type_ == ntInteger ? SteppedInteger(number, delta, up) : SteppedFloat(number, delta, up));
  if (alive && cursor <= GetLength() + 1) PlaceCursor(cursor);
}

double TVUXCustomExtSpinEdit::SteppedInteger(double number, double delta, bool up) const {
  const double lowest = std::nearbyint(MinValue());
  const double highest = std::nearbyint(MaxValue());
  const double next = number + std::nearbyint(up ? delta : -delta);
  const bool is_over_long = number < INT32_MIN || number > INT32_MAX;
  if (is_over_long) return std::clamp(next, lowest, highest);
  return up ? std::min(next, highest) : std::max(next, lowest);
}

double TVUXCustomExtSpinEdit::SteppedFloat(double number, double delta, bool up) const {
  if (edit_type_ != ntCurrency) number = up ? std::max(number, MinValue()) : std::min(number, MaxValue());
  const int separator = DecimalSeparatorPos();
  if (separator != 0 && separator < CursorPos()) delta = fraction_step_;
  return up ? std::min(number + delta, MaxValue()) : std::max(number - delta, MinValue());
}

void TVUXCustomExtSpinEdit::GetCommandKey(WORD& key, TShiftState shift) {
  switch (key) {
    case VK_PRIOR:
      return Increment(large_step_);
    case VK_NEXT:
      return Decrement(large_step_);
    case VK_UP:
      return Increment(step_);
    case VK_DOWN:
      return Decrement(step_);
    default:
      return Base::GetCommandKey(key, shift);
  }
}

// The button

void TVUXCustomExtSpinEdit::ModifyPaintRect(TRect& rect) {
  Base::ModifyPaintRect(rect);
  const int width = std::max(spin_button_width_ == -1 ? rect.Height() : spin_button_width_, 0);
  rect.right -= width;
  if (spin_button_) spin_button_->SetBounds(rect.right + 1, rect.top, width, rect.Height());
}

void TVUXCustomExtSpinEdit::DoThemeChanged() {
  if (spin_button_) spin_button_->SetCtlXP(CtlXP());
  Base::DoThemeChanged();
}

void TVUXCustomExtSpinEdit::Dispatch(TMessage& message) {
  if (spin_button_ && message.Msg == CM_ENABLEDCHANGED) spin_button_->SetEnabled(Enabled());
  if (spin_button_ && IsOneOf(message.Msg, UINT{WM_MOUSEMOVE}, CM_MOUSELEAVE)) spin_button_->MouseLeave();
  Base::Dispatch(message);
}

}  // namespace vux
