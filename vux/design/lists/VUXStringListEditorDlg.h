#pragma once

#include <vux/core/containers/VUXStringList.h>
#include <vux/design/lists/VUXContainerEditor.h>

#include <optional>

namespace vux {

using TVUXStringListEditorBase = TVUXTextColumnEditorOf<TVUXStringList>;

/// Edits a string list: one line for each entry, with its number of lines, ident, compression and description. Adds
/// the ".txt" files that are dropped on it.
class TVUXStringListEditorDlg : public TVUXStringListEditorBase {
  VUX_CLASS(TVUXStringListEditorDlg, TVUXStringListEditorBase);

 public:
  TVUXStringListEditorDlg();

  void SetStrings(const TVUXStringList& list) { SetList(list); }

 protected:
  /// The number of lines.
  int EntrySize(const Item& item) const override;
  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }
  /// Tells the user, and goes on.
  void DropFailed(std::string_view file_name) override;

 private:
  std::optional<TStringList> dropped_;
};

}  // namespace vux
