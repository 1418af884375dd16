#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXNImage;

/// Edits how a picture is drawn transparently, on a sample picture over a gradient.
class TVUXTransparentEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXTransparentEditorDlg, TVUXPreviewDialog);

 public:
  TVUXTransparentEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;
  void ShowValues() override;

 private:
  TVUXNImage* test_ = nullptr;
};

}  // namespace vux
