#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXCustomGraphicLabel;
class TVUXGraphicLabel;

/// Edits the whole look of a graphic label. After OK the caller assigns Preview() to its label.
class TVUXFormGraphicLabelEditor : public TVUXPreviewDialog {
  VUX_CLASS(TVUXFormGraphicLabelEditor, TVUXPreviewDialog);

 public:
  TVUXFormGraphicLabelEditor();

  void SetValue(const TVUXCustomGraphicLabel& label);
  TVUXGraphicLabel& Preview() const;

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;
  void ShowValues() override;

 private:
  void BindFont();
  void ChoosePerspective();
};

}  // namespace vux
