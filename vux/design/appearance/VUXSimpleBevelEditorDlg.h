#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXShapeControl;

/// Edits a simple bevel on a shape that it frames.
class TVUXSimpleBevelEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXSimpleBevelEditorDlg, TVUXPreviewDialog);

 public:
  TVUXSimpleBevelEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXShapeControl* test_ = nullptr;
};

}  // namespace vux
