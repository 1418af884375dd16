#pragma once

#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/CommonDialog.h>

namespace vux {

VUX_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
         ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
         ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoDereferenceLinks, ofEnableSizing,
         ofDontAddToRecent, ofForceShowHidden);
using TOpenOptions = TSet<TOpenOption>;

inline constexpr std::string_view SDefaultFilter = "All files (*.*)|*.*";
inline constexpr std::string_view kBitmapFilter = "Bitmaps (*.bmp)|*.bmp";
inline constexpr std::string_view kIconFilter = "Icons (*.ico)|*.ico";
inline constexpr std::string_view kPictureFilter =
    "All pictures (*.bmp;*.ico)|*.bmp;*.ico|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico";

/// The system's dialog for choosing a file to open.
class TOpenDialog : public TCommonDialog {
  VUX_CLASS(TOpenDialog, TCommonDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Also sets or clears ofReadOnly and ofExtensionDifferent in Options, as the user's choice turns out.
  bool Execute() override;

  /// Appended to a name that is typed without an extension; with or without its dot.
  const std::string& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(std::string_view value) { default_ext_ = value; }

  /// What is offered first, and afterwards the full name of the (first) chosen file.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view value) { file_name_ = value; }
  /// The full names of all chosen files.
  const TStrings& Files() const { return files_; }

  /// Pairs of a description and its masks: "Texts|*.txt;*.log|All files|*.*".
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view value) { filter_ = value; }
  /// Counts from 1.
  int FilterIndex() const { return filter_index_; }
  void SetFilterIndex(int value) { filter_index_ = value; }

  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(std::string_view value) { initial_dir_ = value; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view value) { title_ = value; }

 protected:
  virtual bool IsForSaving() const { return false; }

 private:
  void TakeFiles(const char* answer);

  std::string default_ext_;
  std::string file_name_;
  std::string filter_;
  std::string initial_dir_;
  std::string title_;
  TStringList files_;
  int filter_index_ = 1;
  TOpenOptions options_{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
};

/// The system's dialog for choosing the name to save under.
class TSaveDialog : public TOpenDialog {
  VUX_CLASS(TSaveDialog, TOpenDialog);

 protected:
  bool IsForSaving() const override { return true; }
};

/// An open dialog that starts with the filter for pictures.
class TOpenPictureDialog : public TOpenDialog {
  VUX_CLASS(TOpenPictureDialog, TOpenDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TOpenPictureDialog() { SetFilter(kPictureFilter); }
};

}  // namespace vux
