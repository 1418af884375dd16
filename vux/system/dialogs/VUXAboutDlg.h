#pragma once

#include <vux/platform/graphics/Icon.h>
#include <vux/system/dialogs/VUXBaseDialog.h>

namespace vux {

/// isExtended shows the icon enlarged, in a frame with a shadow.
VUX_ENUM(TVUXAboutIconStyle, isNone, isStandard, isExtended);
/// The shell's about box, or the library's.
VUX_ENUM(TVUXAboutStyle, bsStandard, bsVUX);
/// The product's version, or the file's in one of three forms.
VUX_ENUM(TVUXAboutVersionStyle, vsProg, vsFileShort, vsFileFull, vsFileBuild);

/// The application's about box. Its hints go to the OK button, the custom button and the icon.
class TVUXAboutDlg : public TVUXBaseDialog {
  VUX_CLASS(TVUXAboutDlg, TVUXBaseDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Execute() override { return ExecuteEnh(nullptr); }

  /// Over `form`, if there is one. False only if the shell cannot show its box.
  bool ExecuteEnh(TForm* form);

  const std::string& Appname() const { return appname_; }
  void SetAppname(std::string_view value) { appname_ = value; }
  int AppNameSize() const { return app_name_size_; }
  void SetAppNameSize(int value) { app_name_size_ = value; }
  const std::string& Version() const { return version_; }
  void SetVersion(std::string_view value) { version_ = value; }
  const std::string& Description() const { return description_; }
  void SetDescription(std::string_view value) { description_ = value; }
  const std::string& Copyright() const { return copyright_; }
  void SetCopyright(std::string_view value) { copyright_ = value; }

  /// A web address and a mail address, which a click opens.
  const std::string& Jump() const { return jump_; }
  void SetJump(std::string_view value) { jump_ = value; }
  const std::string& EMail() const { return e_mail_; }
  void SetEMail(std::string_view value) { e_mail_ = value; }

  /// Whether empty texts are taken from the program's version resource.
  bool UseResInfo() const { return use_res_info_; }
  void SetUseResInfo(bool value) { use_res_info_ = value; }
  TVUXAboutVersionStyle UseResVersionInfoStyle() const { return version_style_; }
  void SetUseResVersionInfoStyle(TVUXAboutVersionStyle value) { version_style_ = value; }

  /// Whether the copyright and the version, if still empty, are made from VUXApplication's company and version.
  bool UseDefault() const { return use_default_; }
  void SetUseDefault(bool value) { use_default_ = value; }

  TVUXAboutStyle Style() const { return style_; }
  void SetStyle(TVUXAboutStyle value) { style_ = value; }
  TVUXAboutIconStyle IconStyle() const { return icon_style_; }
  void SetIconStyle(TVUXAboutIconStyle value) { icon_style_ = value; }

  /// In place of the application's. It is not stored.
  TIcon& Icon() { return icon_; }
  const TIcon& Icon() const { return icon_; }
  void SetIcon(const TIcon& value) { icon_.Assign(value); }

 private:
  class TAboutForm;

  std::string ShownName() const;
  std::string ShownCopyright() const;
  std::string ShownVersion() const;
  HICON ShownIcon() const;

  std::string appname_;
  std::string version_;
  std::string description_;
  std::string copyright_;
  std::string jump_;
  std::string e_mail_;
  TIcon icon_;
  int app_name_size_ = 22;
  TVUXAboutStyle style_ = TVUXAboutStyle::bsVUX;
  TVUXAboutIconStyle icon_style_ = TVUXAboutIconStyle::isExtended;
  TVUXAboutVersionStyle version_style_ = TVUXAboutVersionStyle::vsProg;
  bool use_res_info_ = false;
  bool use_default_ = false;
};

}  // namespace vux
