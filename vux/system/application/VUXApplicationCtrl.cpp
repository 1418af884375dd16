#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/application/VUXApplicationCtrl.h>

namespace vux {

void TVUXApplicationCtrl::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("CheckBitmap", &Self::CheckBitmap);
  type.Publish("Company", &Self::Company, &Self::SetCompany).Default("");
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultApplicationOptions);
  type.Publish("Version", &Self::Version, &Self::SetVersion).Default("");
  type.Publish("LogMaxAction", &Self::LogMaxAction, &Self::SetLogMaxAction).Default(TVUXLogAction::laNone);
  type.Publish("LogMaxsize", &Self::LogMaxsize, &Self::SetLogMaxsize).Default(-1);
  type.Publish("LogPrefix", &Self::LogPrefix, &Self::SetLogPrefix).Default(TVUXPathPrefix::ppProgram);
  type.Publish("LogName", &Self::LogName, &Self::SetLogName).Default("");
  type.Publish("DlgEffectDelay", &Self::DlgEffectDelay, &Self::SetDlgEffectDelay).Default(3);
  type.Publish("IniFile", &Self::IniFile, &Self::SetIniFile).Default("");
  type.Publish("IniPrefix", &Self::IniPrefix, &Self::SetIniPrefix).Default(TVUXPathPrefix::ppWindows);
  type.Publish("RegPath", &Self::RegPath, &Self::SetRegPath).Default("");
  type.Publish("RegRoot", &Self::RegRoot, &Self::SetRegRoot).Default(TVUXRegRootKey::rpCurrentUser);
  type.Publish("IniTarget", &Self::IniTarget, &Self::SetIniTarget).Default(TVUXIniTarget::itAuto);
  type.Publish("OnException", &Self::OnException);
  type.Publish("OnMaxLogSize", &Self::OnMaxLogSize);
  type.Publish("OnHeaderWrite", &Self::OnHeaderWrite);
  type.Publish("HintColor", &Self::HintColor, &Self::SetHintColor).Default(clInfoBk);
  type.Publish("HintPause", &Self::HintPause, &Self::SetHintPause).Default(500);
  type.Publish("HintHidePause", &Self::HintHidePause, &Self::SetHintHidePause).Default(2500);
  type.Publish("HintShortPause", &Self::HintShortPause, &Self::SetHintShortPause).Default(50);
  type.Publish("Icon", &Self::Icon);
  type.Publish("HelpFile", &Self::HelpFile, &Self::SetHelpFile).As(kFileNameType).Default("");
  type.Publish("ShowHint", &Self::ShowHint, &Self::SetShowHint).Default(true);
  type.Publish("Title", &Self::Title, &Self::SetTitle).Default("");
  type.Publish("UpdateMetricSettings", &Self::UpdateMetricSettings, &Self::SetUpdateMetricSettings).Default(true);
  type.Publish("UpdateFormatSettings", &Self::UpdateFormatSettings, &Self::SetUpdateFormatSettings).Default(true);
  type.Publish("HintFont", &Self::HintFont);
  type.Publish("IconFont", &Self::IconFont);
  type.Publish("MenuFont", &Self::MenuFont);
  type.Publish("SystemOptions", &Self::SystemOptions, &Self::SetSystemOptions).Default(TVUXSystemOptions());
  type.Publish("OnActivate", &Self::OnActivate);
  type.Publish("OnDeactivate", &Self::OnDeactivate);
  type.Publish("OnHelp", &Self::OnHelp);
  type.Publish("OnIdle", &Self::OnIdle);
  type.Publish("OnMessage", &Self::OnMessage);
  type.Publish("OnMinimize", &Self::OnMinimize);
  type.Publish("OnHint", &Self::OnHint);
  type.Publish("OnRestore", &Self::OnRestore);
  type.Publish("OnShowHint", &Self::OnShowHint);
  type.Publish("OnActionExecute", &Self::OnActionExecute);
  type.Publish("OnActionUpdate", &Self::OnActionUpdate);
  type.Publish("OnActiveFormChange", &Self::OnActiveFormChange);
  type.Publish("OnActiveControlChange", &Self::OnActiveControlChange);
  type.Publish("OnEditModeChange", &Self::OnEditModeChange);
}

template <class Holder, class Class, class Event>
void TVUXApplicationCtrl::Lend(Holder& holder, Event Class::*event, const std::type_identity_t<Event>& handler) {
  if (!handler) return;
  holder.*event = handler;
  loans_.push_back({&holder, &(holder.*event), handler});
}

void TVUXApplicationCtrl::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), true);
  Lend(VUXApplication(), &TVUXApplication::OnEditModeChange, {this, &Self::DoEditModeChange});
}

void TVUXApplicationCtrl::BeforeDestruction() {
  for (const TLoan& loan : loans_) {
    if (loan.holder && *loan.event == loan.handler) *loan.event = {};
  }
  Base::BeforeDestruction();
}

void TVUXApplicationCtrl::SetLogName(std::string_view value) {
  log_name_ = value;
  if (!log_name_.empty() && ExtractFileExt(log_name_).empty()) log_name_ += ".LOG";
}

void TVUXApplicationCtrl::Loaded() {
  Base::Loaded();
  if (IsDesigning()) return;
  SetUpLibrary();
  SetUpStorage();
  SetUpApplication();
  SetUpScreen();
}

void TVUXApplicationCtrl::SetUpLibrary() {
  TVUXApplication& library = VUXApplication();
  library.SetCheckBitmap(check_bitmap_);
  library.SetOptions(options_);
  library.SetCompany(company_);
  library.SetVersion(version_);
  library.SetDlgEffectDelay(dlg_effect_delay_);
  library.SetLogPrefix(log_prefix_);
  library.SetLogName(log_name_);
  library.SetLogMaxsize(log_maxsize_);
  library.SetLogMaxAction(log_max_action_);

  if (options_.Contains(TVUXApplicationOption::aoLogException) || OnException) {
    // The library's own handler outlives this component, so it is not taken back.
    Application().OnException = {&library, &TVUXApplication::HandleException};
  }
  Lend(library, &TVUXApplication::OnException, OnException);
  Lend(library, &TVUXApplication::OnMaxLogSize, OnMaxLogSize);
  Lend(library, &TVUXApplication::OnHeaderWrite, OnHeaderWrite);
}

void TVUXApplicationCtrl::SetUpStorage() {
  TVUXIniCtrl& storage = VUXApplication().IniCtrl();
  storage.SetIniFile(ini_file_);
  storage.SetRegPath(reg_path_);
  storage.SetIniPrefix(ini_prefix_);
  storage.SetRegRoot(reg_root_);
  storage.SetTarget(ini_target_);
}

void TVUXApplicationCtrl::SetUpApplication() {
  TApplication& application = Application();
  if (FileExists(help_file_)) application.SetHelpFile(help_file_);
  if (!icon_.Empty()) application.Icon().Assign(icon_);
  application.SetShowHint(show_hint_);
  if (!title_.empty()) application.SetTitle(title_);
  application.SetHintPause(hint_pause_);
  application.SetHintColor(hint_color_);
  application.SetHintShortPause(hint_short_pause_);
  application.SetHintHidePause(hint_hide_pause_);
  application.SetUpdateFormatSettings(update_format_settings_);
  application.SetUpdateMetricSettings(update_metric_settings_);

  Lend(application, &TApplication::OnHint, OnHint);
  Lend(application, &TApplication::OnShowHint, OnShowHint);
  Lend(application, &TApplication::OnActivate, OnActivate);
  Lend(application, &TApplication::OnDeactivate, OnDeactivate);
  Lend(application, &TApplication::OnMessage, OnMessage);
  Lend(application, &TApplication::OnHelp, OnHelp);
  Lend(application, &TApplication::OnIdle, OnIdle);
  Lend(application, &TApplication::OnRestore, OnRestore);
  Lend(application, &TApplication::OnMinimize, OnMinimize);
  Lend(application, &TApplication::OnActionUpdate, OnActionUpdate);
  Lend(application, &TApplication::OnActionExecute, OnActionExecute);
}

void TVUXApplicationCtrl::SetUpScreen() {
  using enum TVUXSystemOption;
  TScreen& screen = Screen();
  Lend(screen, &TScreen::OnActiveFormChange, OnActiveFormChange);
  Lend(screen, &TScreen::OnActiveControlChange, OnActiveControlChange);
  if (system_options_.Contains(soSetIconFont)) screen.IconFont().Assign(icon_font_);
  if (system_options_.Contains(soSetHintFont)) screen.HintFont().Assign(hint_font_);
  if (system_options_.Contains(soSetMenuFont)) screen.MenuFont().Assign(menu_font_);
}

}  // namespace vux
