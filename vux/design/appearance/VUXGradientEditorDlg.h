#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXGradient;
class TVUXPanelFill;

/// Edits a gradient on a panel that it fills: between two colours, or, in the extended view, through a list of them.
class TVUXGradientEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXGradientEditorDlg, TVUXPreviewDialog);

 public:
  TVUXGradientEditorDlg();

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;
  void ShowValues() override;

 private:
  TVUXGradient& Gradient() const;
  void AddColor();
  void DeleteColor();
  void TakeColorList();
  void Reset();

  TVUXPanelFill* test_ = nullptr;
};

}  // namespace vux
