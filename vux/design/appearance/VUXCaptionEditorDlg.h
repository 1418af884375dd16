#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXShapeControl;

/// Edits a caption on a shape that shows it.
class TVUXCaptionEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXCaptionEditorDlg, TVUXPreviewDialog);

 public:
  TVUXCaptionEditorDlg();

  /// Whether the user may choose MultiLine.
  void OfferMultiLine(bool value);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXShapeControl* test_ = nullptr;
};

}  // namespace vux
