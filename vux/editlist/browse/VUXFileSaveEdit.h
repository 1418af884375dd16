#pragma once

#include <vux/editlist/browse/VUXCustomFileEdit.h>

namespace vux {

/// A field for the name to save a file under.
class TVUXFileSaveEdit : public TVUXCustomFileEdit {
  VUX_CLASS(TVUXFileSaveEdit, TVUXCustomFileEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Whether SetFile keeps the folder out of the text.
  bool ShowNameOnly() const { return show_name_only_; }
  void SetShowNameOnly(bool value) { show_name_only_ = value; }

  /// What the dialog and the Enter key do. With ShowNameOnly, a name without a folder keeps the previous one.
  void SetFile(std::string_view name);
  /// The folder, with its closing backslash.
  std::string GetFilePath() const;

 protected:
  void AfterConstruction() override;
  void DoBrowse() override;
  void GetCommandKey(WORD& key, TShiftState shift) override;

 private:
  std::string folder_;
  bool show_name_only_ = false;
};

}  // namespace vux
