#include <vux/controls/labels/VUXCustomSimpleLabel.h>
#include <vux/core/routines/VUXShell.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>

namespace vux {

using enum TVUXJumpModes;

void TVUXCustomSimpleLabel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Font3D", &Self::Font3D);
  type.Declare("Jump", &Self::Jump, &Self::SetJump).Default("");
  type.Declare("ActiveColor", &Self::ActiveColor, &Self::SetActiveColor).Default(clPurple);
  type.Declare("InActiveColor", &Self::InActiveColor, &Self::SetInActiveColor).Default(clBlue);
  type.Declare("JumpUnderline", &Self::JumpUnderline, &Self::SetJumpUnderLine).Default(true);
  type.Declare("JumpMode", &Self::JumpMode, &Self::SetJumpMode).Default(jmNone);
}

TVUXCustomSimpleLabel::TVUXCustomSimpleLabel() { font_3d_.OnChange = {this, &Self::FontChange}; }

void TVUXCustomSimpleLabel::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  filer.DefineProperty("UseAsJump", [this](TReader& reader) { use_as_jump_ = reader.ReadBoolean(); });
}

void TVUXCustomSimpleLabel::Loaded() {
  Base::Loaded();
  if (use_as_jump_) jump_mode_ = jmInternet;
}

void TVUXCustomSimpleLabel::CorrectBounds() {
  if (!SizesItself()) return;
  const TSize size = MeasureText(GetLabelText(), font_3d_, 0, GetOptionsFlag());
  SetSize(size.cx, size.cy);
}

void TVUXCustomSimpleLabel::PaintLabel() {
  if (GetEmpty()) return Base::PaintLabel();
  if (!Transparent()) FillControl();
  const std::string text = GetLabelText();
  DrawLabelText(text, font_3d_, PlaceText(text, font_3d_, ClientRect()));
}

// The link

void TVUXCustomSimpleLabel::SetJumpMode(TVUXJumpModes value) {
  if (!StoreIfChanged(jump_mode_, value) || (IsLoading() && !IsLink())) return;
  if (!IsDesigning()) SetCursor(IsLink() ? crHandPoint : crDefault);
  if (IsLink()) return ResetCounter();
  Font().SetColor(clBlack);
  if (jump_underline_) Font().SetStyle(Font().Style() - TFontStyle::fsUnderline);
}

void TVUXCustomSimpleLabel::SetInActiveColor(TColor value) {
  if (StoreIfChanged(inactive_color_, value) && use_as_jump_) Font().SetColor(value);
}

void TVUXCustomSimpleLabel::SetJumpUnderLine(bool value) {
  if (StoreIfChanged(jump_underline_, value) && use_as_jump_) Font().SetStyle(Font().Style() + TFontStyle::fsUnderline);
}

void TVUXCustomSimpleLabel::ResetCounter() {
  counter_ = 0;
  Font().SetColor(inactive_color_);
  if (jump_underline_) Font().SetStyle(Font().Style() + TFontStyle::fsUnderline);
}

void TVUXCustomSimpleLabel::MarkUsed() {
  if (!IsLink()) return;
  ++counter_;
  Font().SetColor(active_color_);
}

void TVUXCustomSimpleLabel::Execute() {
  MarkUsed();
  Click();
}

std::string TVUXCustomSimpleLabel::LinkTarget() const {
  if (!Trim(jump_).empty()) return jump_;
  const std::string text = GetLabelText();
  const bool is_mail_address = jump_mode_ == jmInternet && text.find('@') != std::string::npos;
  return is_mail_address ? "mailto:" + text : text;
}

void TVUXCustomSimpleLabel::Click() {
  if (!IsOneOf(jump_mode_, jmInternet, jmApplication)) return Base::Click();
  // The shell runs a message loop while it waits for the program.
  const TLifeGuard alive(this);
  const bool has_opened = VUXOpenLink(LinkTarget(), Application().Handle());
  if (has_opened || !alive || jump_mode_ != jmInternet) return;
  jump_mode_ = jmNone;
  SetEnabled(false);
}

void TVUXCustomSimpleLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) MarkUsed();
  Base::MouseDown(button, shift, x, y);
}

void TVUXCustomSimpleLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && use_as_jump_) Font().SetColor(inactive_color_);
  Base::MouseUp(button, shift, x, y);
}

void TVUXCustomSimpleLabel::ActionChange(TObject* sender, bool check_defaults) {
  if (jump_mode_ == jmCustom) Base::ActionChange(sender, check_defaults);
}

}  // namespace vux
