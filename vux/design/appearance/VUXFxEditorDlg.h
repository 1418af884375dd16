#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXLabel;

/// Edits the 3D effects of a caption, turned or not, on a label that shows them.
class TVUXFxEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXFxEditorDlg, TVUXPreviewDialog);

 public:
  TVUXFxEditorDlg();

  /// Hides the angle, for a caption that cannot be turned.
  void HideAngle();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;
  void ShowValues() override;

 private:
  void TakeAngle();

 private:
  TVUXLabel* test_ = nullptr;
};

}  // namespace vux
