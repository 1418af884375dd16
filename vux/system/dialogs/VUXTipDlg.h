#pragma once

#include <vux/system/dialogs/VUXBaseDialog.h>

namespace vux {

/// With moStart the dialog appears only if ShowAtStart is set.
VUX_ENUM(TVUXTipsDialogMode, moNormal, moStart);

/// Shows tips at random, each once. Its hints go to OK, the custom button, the buttons for the next and the previous
/// tip, the help button and the check box.
class TVUXTipDlg : public TVUXBaseDialog {
  VUX_CLASS(TVUXTipDlg, TVUXBaseDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXTipDlg();

  bool Execute() override { return ExecuteEnh(nullptr, mode_); }

  /// Over `form`, if there is one. Without tips it shows a notice instead. The result is always false.
  bool ExecuteEnh(TForm* form, TVUXTipsDialogMode mode);

  /// One on each line.
  TStrings& Tips() { return tips_; }
  const TStrings& Tips() const { return tips_; }
  void SetTips(const TStrings& value) { tips_.Assign(value); }
  int TipsCount() const { return tips_.Count(); }

  /// The index of the first tip; one that there is not leaves that to chance too.
  int FirstHintNumber() const { return first_hint_number_; }
  void SetFirstHintNumber(int value) { first_hint_number_ = value; }

  /// The heading above the tip.
  const std::string& CaptionHeader() const { return caption_header_; }
  void SetCaptionHeader(std::string_view value) { caption_header_ = value; }

  /// Above 0 there is a help button, with CaptionHelp on it.
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { help_context_ = value; }
  const std::string& CaptionHelp() const { return caption_help_; }
  void SetCaptionHelp(std::string_view value) { caption_help_ = value; }

  TVUXTipsDialogMode Mode() const { return mode_; }
  void SetMode(TVUXTipsDialogMode value) { mode_ = value; }

  /// The state of the dialog's check box, unless that is hidden.
  bool ShowAtStart() const { return show_at_start_; }
  void SetShowAtStart(bool value) { show_at_start_ = value; }
  bool HideShowAtStart() const { return hide_show_at_start_; }
  void SetHideShowAtStart(bool value) { hide_show_at_start_ = value; }

 private:
  TStringList tips_;
  std::string caption_header_;
  std::string caption_help_;
  int first_hint_number_ = -1;
  int help_context_ = 0;
  TVUXTipsDialogMode mode_ = TVUXTipsDialogMode::moNormal;
  bool show_at_start_ = false;
  bool hide_show_at_start_ = false;
};

}  // namespace vux
