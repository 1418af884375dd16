#pragma once

#include <vux/core/appearance/VUXShape.h>
#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXShapeControl;

/// Chooses a shape on a shape control that shows it.
class TVUXShapeEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXShapeEditorDlg, TVUXPreviewDialog);

 public:
  TVUXShapeEditorDlg();

  TVUXShapeType Shape() const;
  void SetShape(TVUXShapeType value);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXShapeControl* test_ = nullptr;
};

}  // namespace vux
