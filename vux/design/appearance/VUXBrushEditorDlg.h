#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXShapeControl;

/// Edits a brush on a shape that is filled with it.
class TVUXBrushEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXBrushEditorDlg, TVUXPreviewDialog);

 public:
  TVUXBrushEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXShapeControl* test_ = nullptr;
};

}  // namespace vux
