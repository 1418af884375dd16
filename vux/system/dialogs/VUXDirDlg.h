#pragma once

#include <vux/system/dialogs/VUXBaseDialog.h>

namespace vux {

/// Lets the user choose a directory, or make one. Its hints go to OK, the custom button, Cancel, the directory list,
/// the drive list and the button for a new folder.
class TVUXDirDlg : public TVUXBaseDialog {
  VUX_CLASS(TVUXDirDlg, TVUXBaseDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Execute() override { return ExecuteEnh(nullptr); }

  /// Over `form`, if there is one. True if the user has confirmed a directory, which is then Path.
  bool ExecuteEnh(TForm* form);

  /// Executes with `caption` as the new CaptionTitle, and `dir` as the Path before and after.
  bool GetDir(std::string_view caption, std::string& dir);

  /// Shown first. While it is empty Path is, and for a directory that is not there the current one.
  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(std::string_view value) { initial_dir_ = value; }
  const std::string& Path() const { return path_; }
  void SetPath(std::string_view value) { path_ = value; }

  /// Of the chosen path.
  TVUXCharCase CharCase() const { return char_case_; }
  void SetCharCase(TVUXCharCase value) { char_case_ = value; }

  bool AllowNewDir() const { return allow_new_dir_; }
  void SetAllowNewDir(bool value) { allow_new_dir_ = value; }
  bool ShowLabelDir() const { return show_label_dir_; }
  void SetShowLabelDir(bool value) { show_label_dir_ = value; }

  /// In place of the message that a folder could not be made.
  TNotifyEvent OnFolderError;

 private:
  std::string initial_dir_;
  std::string path_;
  TVUXCharCase char_case_ = TVUXCharCase::ccNormal;
  bool allow_new_dir_ = false;
  bool show_label_dir_ = false;
};

}  // namespace vux
