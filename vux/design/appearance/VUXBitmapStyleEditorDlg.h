#pragma once

#include <vux/core/base/VUXFillStyles.h>
#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXNImage;

/// Chooses how a sample picture fills an image control.
class TVUXBitmapStyleEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXBitmapStyleEditorDlg, TVUXPreviewDialog);

 public:
  TVUXBitmapStyleEditorDlg();

  TVUXBitmapStyle Style() const;
  void SetStyle(TVUXBitmapStyle value);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXNImage* test_ = nullptr;
};

}  // namespace vux
