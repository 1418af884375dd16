#pragma once

#include <vux/controls/buttons/VUXButtonFaceTable.h>
#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXCustomImageList;
class TVUXListBox;

/// Edits the face table of a multimedia button: for each of its nine states a picture of its face image list.
class TVUXButtonFaceDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXButtonFaceDlg, TVUXEditorDialog);

 public:
  TVUXButtonFaceDlg();

  TVUXCustomImageList* FaceList() const { return face_list_; }
  void SetFaceList(TVUXCustomImageList* value);
  const TVUXButtonFaceIndices& Faces() const { return faces_; }
  void SetFaces(const TVUXButtonFaceIndices& value) { faces_ = value; }

  TVUXListBox& States() const { return *states_; }

  /// One empty line for each state.
  void RefreshList();
  /// The tallest valid picture of the table, but at most 40; 0 without one.
  int GetHeighestItem() const;

  /// Let the user choose the selected state's picture in the image selection dialog.
  void SelectPicture();
  /// The selected state shows the fallback picture; without a selected state nothing happens.
  void ClearPicture();
  void ClearAll();
  /// Every other state takes the picture of bsUp.
  void Synchronize();

 protected:
  void AfterConstruction() override;

 private:
  void Refresh(bool measure);
  void DrawState(int index, const TRect& rect, TOwnerDrawState state);

  TWeakRef<TVUXCustomImageList> face_list_;
  TVUXButtonFaceIndices faces_{};
  TVUXListBox* states_ = nullptr;
};

}  // namespace vux
