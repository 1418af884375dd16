#pragma once

#include <vux/core/appearance/VUXPointList.h>
#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXCustomExtSpinEdit;
class TVUXListBox;

/// Edits a list of points, one line of X and Y for each, on a working copy.
class TfrmTVUXPointListEditor : public TVUXEditorDialog {
  VUX_CLASS(TfrmTVUXPointListEditor, TVUXEditorDialog);

 public:
  TfrmTVUXPointListEditor();

  const TVUXPointList& Points() const { return points_; }

  void SetPointList(const TVUXPointList& source);
  void GetPointList(TVUXPointList& target) const;

  /// Appends (0, 0) and selects it.
  void AddPoint();
  void DeletePoint();
  /// Exchanges the selected point with the one before or after it.
  void MovePoint(int distance);

 protected:
  void AfterConstruction() override;

 private:
  static std::string LineOf(TPoint point);
  void ShowPoint();
  /// Takes the coordinate (0 for X, 1 for Y) from its spin edit into the selected point and its line.
  void TakeCoordinate(int coordinate);

  TVUXPointList points_;
  TVUXListBox* lines_ = nullptr;
  TVUXCustomExtSpinEdit* x_ = nullptr;
  TVUXCustomExtSpinEdit* y_ = nullptr;
  bool showing_ =
      false;  // the spin edits take the point, which may lie outside their range, and must not write it back
};

}  // namespace vux
