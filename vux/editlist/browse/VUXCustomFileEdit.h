#pragma once

#include <vux/editlist/browse/VUXCustomPathEdit.h>
#include <vux/platform/stock/FileDialogs.h>

namespace vux {

/// A field for a file name, with a button for one of the system's file dialogs.
class TVUXCustomFileEdit : public TVUXCustomPathEdit {
  VUX_CLASS(TVUXCustomFileEdit, TVUXCustomPathEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// In full, whatever the text shows.
  std::string Filename() const { return FullName(); }
  void SetFilename(std::string_view value) { SetFullName(value); }

  // For the dialog: see TOpenDialog.
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view value) { title_ = value; }
  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(std::string_view value) { initial_dir_ = value; }
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view value) { filter_ = value; }
  const std::string& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(std::string_view value) { default_ext_ = value; }

 protected:
  enum class TFileGlyph { kOpen, kSave };
  void SetFileGlyph(TFileGlyph glyph);

  /// Runs the dialog with the edit's settings. Nothing if it is cancelled, or if the edit has died meanwhile.
  std::optional<std::string> AskForFile(TOpenDialog& dialog);

 private:
  std::string title_;
  std::string initial_dir_;
  std::string filter_;
  std::string default_ext_;
  TOpenOptions options_{TOpenOption::ofHideReadOnly};
};

/// For `type.Publish(...)`.
inline constexpr std::string_view kFileEditProperties[] = {"Filename", "Options",    "Title",       "InitialDir",
                                                           "Filter",   "DefaultExt", "MinimizeName"};

}  // namespace vux
