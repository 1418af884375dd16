#pragma once

#include <vux/editlist/browse/VUXCustomPathEdit.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>

namespace vux {

using TVUXBrowseExecuteEvent = TEvent<void(TObject* sender, TVUXBrowseDlg* dialog)>;

/// A field for a folder, with a button for the shell's folder browser.
class TVUXBrowseEdit : public TVUXCustomPathEdit {
  VUX_CLASS(TVUXBrowseEdit, TVUXCustomPathEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// In full, whatever the text shows.
  std::string Path() const { return FullName(); }
  void SetPath(std::string_view value) { SetFullName(value); }

  // For the dialog.
  TVUXBrowseDlgOptions Options() const { return options_; }
  void SetOptions(TVUXBrowseDlgOptions value) { options_ = value; }
  TVUXSystemFolders StartFolder() const { return start_folder_; }
  void SetStartFolder(TVUXSystemFolders value) { start_folder_ = value; }
  /// Whether it opens with Path selected.
  bool StartWithLast() const { return start_with_last_; }
  void SetStartWithLast(bool value) { start_with_last_ = value; }

  /// The dialog is ready to be shown.
  TVUXBrowseExecuteEvent OnExecute;

 protected:
  void AfterConstruction() override;
  void DoBrowse() override;

 private:
  static constexpr TVUXBrowseDlgOptions kDefaultOptions{TVUXBrowseDlgOption::doReturnFileSysDirs,
                                                        TVUXBrowseDlgOption::doShowPath};

  TVUXBrowseDlgOptions options_ = kDefaultOptions;
  TVUXSystemFolders start_folder_ = TVUXSystemFolders::bfoDesktopExpanded;
  bool start_with_last_ = false;
};

}  // namespace vux
