#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXFill;
class TVUXFillObject;
class TVUXShapeFill;

/// Edits a fill on a control that it fills, with a page for each of its pictures: bitmap, brush and gradient.
class TVUXFillEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXFillEditorDlg, TVUXPreviewDialog);

 public:
  TVUXFillEditorDlg();

  /// For a shape fill, which takes its brush from the control that it fills.
  void OfferShapeFillOnly();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;
  void ShowValues() override;

 private:
  TVUXFillObject& Fill() const;

  TVUXFill* test_ = nullptr;
};

}  // namespace vux
