#pragma once

#include <vux/core/containers/VUXImageList.h>
#include <vux/design/lists/VUXListEditorFrame.h>

#include <optional>

namespace vux {

/// Edits an image list. The left list `lbm` has a line for each strip and the commands on whole strips and list
/// files; the right list `lb` shows the images of the current strip, and the commands of the list editor frame work
/// on those.
class TVUXImageListEditorDlg : public TVUXListEditorFrame {
  VUX_CLASS(TVUXImageListEditorDlg, TVUXListEditorFrame);

 public:
  TVUXImageListEditorDlg();

  TVUXImageList& Working() const { return *working_; }
  /// The strip whose images the right list shows; null for none.
  TVUXImageListItem* Current() const { return current_; }
  /// The index of the strip shown; -1 for none.
  int ShownIndex() const { return shown_; }
  TVUXListBox& StripList() const { return *strips_; }

  /// Makes the working list a copy of `list`.
  void SetMain(const TVUXImageList& list) { working_->Assign(list); }
  /// Shows strip `index`, with the left lines rebuilt when `rebuild`. An index that names no strip shows none.
  void SetMainList(int index, bool rebuild);
  void SetLabels(int index, bool rebuild) override;
  void WriteGeneral() override;

  // The commands on strips
  void AddListClick(TObject* sender);
  void StripAddClick(TObject* sender);
  void StripDeleteClick(TObject* sender);
  void StripClearClick(TObject* sender);
  void StripUpClick(TObject* sender);
  void StripDownClick(TObject* sender);
  void StripPropertiesClick(TObject* sender);
  void StripListClick(TObject* sender);
  void StripListDblClick(TObject* sender);

  // The commands on the images of the current strip
  void StripLoadClick(TObject* sender);
  void StripSaveClick(TObject* sender);
  void AddFromIMLClick(TObject* sender);
  void AddFromBitmapClick(TObject* sender);
  void AddFromAVIClick(TObject* sender);
  /// Writes the images side by side, and nothing of the room that the strip has to spare.
  void SaveAsBitmapClick(TObject* sender);

  /// The columns of strip `index` in the left list.
  std::string StripLine(int index) const;

 protected:
  void AfterConstruction() override;

  int EntryCount() const override { return current_ != nullptr ? current_->Count() : 0; }
  void DeleteEntry(int index) override { current_->Delete(index); }
  void MoveEntry(int cur_index, int new_index) override { current_->Move(cur_index, new_index); }
  void ClearEntries() override;
  /// Of the strips.
  void SetAllCompressed(bool value) override;
  /// A copy shows the lines anew, at the line that had the focus; a cut leaves that to the frame.
  void CopyEntries(std::span<const int> lines, bool cut) override;
  /// At the selected image, or at the start.
  std::optional<int> PasteEntries(int item_index) override;
  void LoadListFile(std::string_view file_name) override;
  void SaveListFile(std::string_view file_name) override { working_->SaveToFile(file_name); }
  void ListLoaded() override { SetMainList(-1, true); }
  void AddEntry() override;
  /// The images have no properties of their own.
  void EditEntry(int /*index*/) override {}
  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }

 private:
  void BindStripCommands();
  void SetItemHeight();
  void FillStripLines();
  bool ConfirmReplace() const;
  void DrawImage(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state);

  TOwned<TVUXImageList> working_;
  TWeakRef<TVUXImageListItem> current_;
  TVUXListBox* strips_ = nullptr;
  std::optional<TBitmap> dropped_;
  int shown_ = -1;
};

}  // namespace vux
