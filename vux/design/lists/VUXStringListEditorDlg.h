#pragma once

#include <vux/core/containers/VUXStringList.h>
#include <vux/design/lists/VUXContainerEditor.h>

#include <optional>

namespace vux {

using TVUXStringListEditorBase = TVUXContainerEditorOf<TVUXStringList>;

/// Edits a string list: one line for each entry, with its number of lines, ident, compression and description. Adds
/// the ".txt" files that are dropped on it.
class TVUXStringListEditorDlg : public TVUXStringListEditorBase {
  VUX_CLASS(TVUXStringListEditorDlg, TVUXStringListEditorBase);

 public:
  TVUXStringListEditorDlg();

  void SetStrings(const TVUXStringList& list) { SetList(list); }
  /// Always rebuilds the lines.
  void SetLabels(int index, bool rebuild = true) override;

  /// Index ";" number of lines ";" ident ";" compressed ";" description.
  std::string BuildString(int index) const;

 protected:
  void AfterConstruction() override;

  std::string LineText(int index) const override { return BuildString(index); }
  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }
  /// Tells the user, and goes on.
  void DropFailed(std::string_view file_name) override;

 private:
  std::optional<TStringList> dropped_;
};

}  // namespace vux
