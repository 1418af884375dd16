#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXBevel;
class TVUXPanelFill;

/// Edits a bevel on a panel that it frames. Each mode of the bevel has a page of its own.
class TVUXBevelEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXBevelEditorDlg, TVUXPreviewDialog);

 public:
  TVUXBevelEditorDlg();

  /// Edit, on the page of the bevel's mode.
  bool EditBevel(TVUXBevel& bevel);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXPanelFill* test_ = nullptr;
};

}  // namespace vux
