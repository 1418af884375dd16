#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TEdit;
class TLabel;
class TMemo;

/// Edits one string, which may have several lines.
class TVUXStrEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXStrEditorDlg, TVUXEditorDialog);

 public:
  TVUXStrEditorDlg();

  TLabel& Prompt() const;
  TMemo& Memo() const;
  /// Hidden. It lies with its label under the lower end of the memo, until that is shortened.
  TEdit& LongHint() const;

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
