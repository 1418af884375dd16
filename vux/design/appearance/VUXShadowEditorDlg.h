#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXShapeLabel;

/// Edits a shadow on a shape label that casts it.
class TVUXShadowEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXShadowEditorDlg, TVUXPreviewDialog);

 public:
  TVUXShadowEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXShapeLabel* test_ = nullptr;
};

}  // namespace vux
