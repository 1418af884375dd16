#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXProgress;

/// Edits the small bars of a progress bar that shows them.
class TVUXSmallBarEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXSmallBarEditorDlg, TVUXPreviewDialog);

 public:
  TVUXSmallBarEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXProgress* test_ = nullptr;
};

}  // namespace vux
