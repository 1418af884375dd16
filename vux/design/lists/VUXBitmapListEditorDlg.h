#pragma once

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/design/lists/VUXContainerEditor.h>

#include <optional>

namespace vux {

using TVUXBitmapListEditorBase = TVUXContainerEditorOf<TVUXBitmapList>;

/// Edits a bitmap list: one line for each bitmap, with its ident, compression, colours, description and a thumbnail.
/// Adds the ".bmp" files that are dropped on it, and the bitmaps of other bitmap list files.
class TVUXBitmapListEditorDlg : public TVUXBitmapListEditorBase {
  VUX_CLASS(TVUXBitmapListEditorDlg, TVUXBitmapListEditorBase);

 public:
  TVUXBitmapListEditorDlg();

  void SetImageList(const TVUXBitmapList& list) { SetList(list); }

  void AddFromBMLClick(TObject* sender);
  /// Saves the selected bitmap to a file of the user's choice.
  void SaveBitmapClick(TObject* sender);

 protected:
  void AfterConstruction() override;

  /// Also with the list's colour depth.
  void PrepareNewEntry(Item& entry) const override;

  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }

 private:
  void DrawLine(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state);

  std::optional<TBitmap> dropped_;
};

}  // namespace vux
