#pragma once

#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/core/appearance/VUX3DCaption.h>

namespace vux {

/// What a click on a label does: have the shell open an address or a program, nothing special, or raise OnClick with
/// the look of a link.
VUX_ENUM(TVUXJumpModes, jmInternet, jmApplication, jmNone, jmCustom);

/// A label with a depth effect, which can serve as a link. It declares "Font3D" and kLinkProperties.
class TVUXCustomSimpleLabel : public TVUXBaseLabel {
  VUX_CLASS(TVUXCustomSimpleLabel, TVUXBaseLabel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomSimpleLabel();

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// Gives the label the font and the cursor of a link, or takes them away.
  TVUXJumpModes JumpMode() const { return jump_mode_; }
  void SetJumpMode(TVUXJumpModes value);

  /// What the link opens. While it is blank the text serves; in jmInternet one with an at sign is a mail address.
  const std::string& Jump() const { return jump_; }
  void SetJump(std::string_view value) { jump_ = value; }

  /// The colours of a link that has been used, and of one that has not.
  TColor ActiveColor() const { return active_color_; }
  void SetActiveColor(TColor value) { active_color_ = value; }
  TColor InActiveColor() const { return inactive_color_; }
  void SetInActiveColor(TColor value);
  bool JumpUnderline() const { return jump_underline_; }
  void SetJumpUnderLine(bool value);

  /// How often the link has been used.
  int GetCounter() const { return counter_; }

  /// Makes the link look unused again.
  void ResetCounter();

  /// Uses the link as the mouse would.
  void Execute();

  /// The two modes for the shell raise no OnClick. An address that cannot be opened disables the label.
  void Click() override;

  void CorrectBounds() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  void PaintLabel() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  /// An action is followed only in jmCustom.
  void ActionChange(TObject* sender, bool check_defaults) override;

 private:
  bool IsLink() const { return jump_mode_ != TVUXJumpModes::jmNone; }
  std::string LinkTarget() const;
  void MarkUsed();

  TVUX3DCaption font_3d_;
  std::string jump_;
  int counter_ = 0;
  TColor active_color_ = clPurple;
  TColor inactive_color_ = clBlue;
  TVUXJumpModes jump_mode_ = TVUXJumpModes::jmNone;
  bool jump_underline_ = true;
  bool use_as_jump_ = false;  // of older forms, whose links look used only while they are pressed
};

inline constexpr std::string_view kLinkProperties[] = {"Jump", "ActiveColor", "InActiveColor", "JumpUnderline",
                                                       "JumpMode"};

}  // namespace vux
