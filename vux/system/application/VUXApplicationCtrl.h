#pragma once

#include <vux/core/application/VUXApplication.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/windowing/Application.h>

#include <vector>

namespace vux {

VUX_ENUM(TVUXSystemOption, soSetHintFont, soSetIconFont, soSetMenuFont);
using TVUXSystemOptions = TSet<TVUXSystemOption>;

/// Lets a form hold the application-wide settings and event handlers. When the form has been loaded, they are copied
/// to VUXApplication, the platform's application and the screen; later changes are not. A form can have one.
class TVUXApplicationCtrl : public TVUXCustomComponent {
  VUX_CLASS(TVUXApplicationCtrl, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using TActionEvent = decltype(TApplication::OnActionExecute);

  // For VUXApplication

  TBitmap& CheckBitmap() { return check_bitmap_; }
  void SetCheckBitmap(const TBitmap& value) { check_bitmap_.Assign(value); }
  const std::string& Company() const { return company_; }
  void SetCompany(std::string_view value) { company_ = value; }
  TVUXApplicationOptions Options() const { return options_; }
  void SetOptions(TVUXApplicationOptions value) { options_ = value; }
  const std::string& Version() const { return version_; }
  void SetVersion(std::string_view value) { version_ = value; }
  TVUXLogAction LogMaxAction() const { return log_max_action_; }
  void SetLogMaxAction(TVUXLogAction value) { log_max_action_ = value; }
  int LogMaxsize() const { return log_maxsize_; }
  void SetLogMaxsize(int value) { log_maxsize_ = value; }
  TVUXPathPrefix LogPrefix() const { return log_prefix_; }
  void SetLogPrefix(TVUXPathPrefix value) { log_prefix_ = value; }
  /// A name without an extension gets ".LOG".
  const std::string& LogName() const { return log_name_; }
  void SetLogName(std::string_view value);
  std::uint8_t DlgEffectDelay() const { return dlg_effect_delay_; }
  void SetDlgEffectDelay(std::uint8_t value) { dlg_effect_delay_ = value; }

  // For its settings storage

  const std::string& IniFile() const { return ini_file_; }
  void SetIniFile(std::string_view value) { ini_file_ = value; }
  TVUXPathPrefix IniPrefix() const { return ini_prefix_; }
  void SetIniPrefix(TVUXPathPrefix value) { ini_prefix_ = value; }
  const std::string& RegPath() const { return reg_path_; }
  void SetRegPath(std::string_view value) { reg_path_ = value; }
  TVUXRegRootKey RegRoot() const { return reg_root_; }
  void SetRegRoot(TVUXRegRootKey value) { reg_root_ = value; }
  TVUXIniTarget IniTarget() const { return ini_target_; }
  void SetIniTarget(TVUXIniTarget value) { ini_target_ = value; }

  // For the platform's application. The timings and switches start with the values that it has.

  TColor HintColor() const { return hint_color_; }
  void SetHintColor(TColor value) { hint_color_ = value; }
  int HintPause() const { return hint_pause_; }
  void SetHintPause(int value) { hint_pause_ = value; }
  int HintHidePause() const { return hint_hide_pause_; }
  void SetHintHidePause(int value) { hint_hide_pause_ = value; }
  int HintShortPause() const { return hint_short_pause_; }
  void SetHintShortPause(int value) { hint_short_pause_ = value; }
  /// An empty icon or title, and a help file that does not exist, leave the application's own alone.
  TIcon& Icon() { return icon_; }
  void SetIcon(const TIcon& value) { icon_.Assign(value); }
  const std::string& HelpFile() const { return help_file_; }
  void SetHelpFile(std::string_view value) { help_file_ = value; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view value) { title_ = value; }
  bool UpdateMetricSettings() const { return update_metric_settings_; }
  void SetUpdateMetricSettings(bool value) { update_metric_settings_ = value; }
  bool UpdateFormatSettings() const { return update_format_settings_; }
  void SetUpdateFormatSettings(bool value) { update_format_settings_ = value; }

  // For the screen, as far as SystemOptions says

  TFont& HintFont() { return hint_font_; }
  void SetHintFont(const TFont& value) { hint_font_.Assign(value); }
  TFont& IconFont() { return icon_font_; }
  void SetIconFont(const TFont& value) { icon_font_.Assign(value); }
  TFont& MenuFont() { return menu_font_; }
  void SetMenuFont(const TFont& value) { menu_font_.Assign(value); }
  TVUXSystemOptions SystemOptions() const { return system_options_; }
  void SetSystemOptions(TVUXSystemOptions value) { system_options_ = value; }

  // Each one that is assigned replaces the event of its name, until this component is freed.

  TVUXExceptionEvent OnException;
  TVUXMaxLogSizeEvent OnMaxLogSize;
  TVUXOnHeaderWrite OnHeaderWrite;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  THelpEvent OnHelp;
  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnHint;
  TNotifyEvent OnRestore;
  TShowHintEvent OnShowHint;
  TActionEvent OnActionExecute;
  TActionEvent OnActionUpdate;
  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;
  TNotifyEvent OnEditModeChange;

  void Loaded() override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  /// An event of another object, and the handler that it was given.
  struct TLoan {
    TWeakRef<TObject> holder;
    TMethod* event;
    TMethod handler;
  };

  template <class Holder, class Class, class Event>
  void Lend(Holder& holder, Event Class::*event, const std::type_identity_t<Event>& handler);

  void DoEditModeChange(TObject* /*sender*/) { OnEditModeChange(this); }
  void SetUpLibrary();
  void SetUpStorage();
  void SetUpApplication();
  void SetUpScreen();

  TBitmap check_bitmap_;
  std::string company_;
  TVUXApplicationOptions options_ = kDefaultApplicationOptions;
  std::string version_;
  TVUXLogAction log_max_action_ = TVUXLogAction::laNone;
  int log_maxsize_ = -1;
  TVUXPathPrefix log_prefix_ = TVUXPathPrefix::ppProgram;
  std::string log_name_;
  std::uint8_t dlg_effect_delay_ = 3;
  std::string ini_file_;
  TVUXPathPrefix ini_prefix_ = TVUXPathPrefix::ppWindows;
  std::string reg_path_;
  TVUXRegRootKey reg_root_ = TVUXRegRootKey::rpCurrentUser;
  TVUXIniTarget ini_target_ = TVUXIniTarget::itAuto;
  TColor hint_color_ = Application().HintColor();
  int hint_pause_ = Application().HintPause();
  int hint_hide_pause_ = Application().HintHidePause();
  int hint_short_pause_ = Application().HintShortPause();
  TIcon icon_;
  std::string help_file_;
  bool show_hint_ = Application().ShowHint();
  std::string title_;
  bool update_metric_settings_ = Application().UpdateMetricSettings();
  bool update_format_settings_ = Application().UpdateFormatSettings();
  TFont hint_font_;
  TFont icon_font_;
  TFont menu_font_;
  TVUXSystemOptions system_options_;
  std::vector<TLoan> loans_;
};

}  // namespace vux
