#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXTeethShape;

/// Edits the teeth of a teeth shape.
class TVUXTeethEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXTeethEditorDlg, TVUXPreviewDialog);

 public:
  TVUXTeethEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXTeethShape* test_ = nullptr;
};

}  // namespace vux
