#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXSpeedButton;

/// Edits the layout of a button's glyph, text and drop-down arrow on a speed button.
class TVUXButtonLayoutEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXButtonLayoutEditorDlg, TVUXPreviewDialog);

 public:
  TVUXButtonLayoutEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXSpeedButton* test_ = nullptr;
};

}  // namespace vux
