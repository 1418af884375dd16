#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/containers/VUXContainerComponent.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/system/decorators/VUXDlgEffect.h>

namespace vux {

class TButton;
class TForm;
class TVUXBack;
class TVUXDialogForm;
class TVUXFormStyler;

/// The base of the ready-made dialogs, which build a form each time they are executed. The picture is the form's
/// background. It declares kDialogProperties.
class TVUXBaseDialog : public TVUXContainerComponent {
  VUX_CLASS(TVUXBaseDialog, TVUXContainerComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  virtual bool Execute() { return false; }

  /// In place of the dialog's own title. It also changes that of the open dialog.
  const std::string& CaptionTitle() const { return caption_title_; }
  void SetCaptionTitle(std::string_view value);

  /// The caption of an extra button, which is hidden without one.
  const std::string& CustomButton() const { return custom_button_; }
  void SetCustomButton(std::string_view value) { custom_button_ = value; }

  /// One line for each of the dialog's controls, in an order that the dialog names.
  TStrings& Hints() { return hints_; }
  const TStrings& Hints() const { return hints_; }
  void SetHints(const TStrings& value) { hints_.Assign(value); }
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool value) { show_hints_ = value; }

  /// Whether the title bar is painted with a gradient, and in how many steps.
  bool CaptionFill() const { return caption_fill_; }
  void SetCaptionFill(bool value) { caption_fill_ = value; }
  std::uint8_t Colors() const { return colors_; }
  void SetColors(std::uint8_t value) { colors_ = value; }

  TVUXDlgEffect Effect() const { return effect_; }
  void SetEffect(TVUXDlgEffect value) { effect_ = value; }
  TVUXDlgPosition Position() const { return position_; }
  void SetPosition(TVUXDlgPosition value) { position_ = value; }
  TVUXDlgPosRel RelatePos() const { return relate_pos_; }
  void SetRelatePos(TVUXDlgPosRel value) { relate_pos_ = value; }

  /// The sender is the form, built but not yet placed.
  TNotifyEvent OnCustomize;
  TNotifyEvent OnCustomClick;

 protected:
  /// Applies the settings to `form`, shows it and returns its modal result. It is placed over `rel_form`, if there is
  /// one, instead of as RelatePos says.
  int BaseExecute(TForm& form, const TForm* rel_form, TButton& custom_button, TVUXFormStyler& styler, TVUXBack& back,
                  std::string_view default_caption);

  /// The same, after handing out the hints.
  int BaseExecute(TVUXDialogForm& form, const TForm* rel_form, std::string_view default_caption);

 private:
  void Place(TForm& form, const TForm* rel_form) const;
  void Decorate(TVUXFormStyler& styler, TVUXBack& back) const;

  std::string caption_title_;
  std::string custom_button_;
  TStringList hints_;
  TForm* form_ = nullptr;  // while executing
  TVUXDlgEffect effect_ = TVUXDlgEffect::deNone;
  TVUXDlgPosition position_ = TVUXDlgPosition::bpCenter;
  TVUXDlgPosRel relate_pos_ = TVUXDlgPosRel::brScreen;
  std::uint8_t colors_ = 32;
  bool show_hints_ = true;
  bool caption_fill_ = false;
};

inline constexpr std::string_view kDialogProperties[] = {
    "CaptionTitle", "CustomButton", "Effect",        "Hints",     "ShowHints", "CaptionFill", "Colors", "Position",
    "RelatePos",    "OnCustomize",  "OnCustomClick", "ImageList", "ListIndex", "ImageIndex",  "About"};

}  // namespace vux
