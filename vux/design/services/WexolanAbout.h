#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TLabel;
class TVUXCheckGroup;

/// The library's about box: its version, a text of the caller's and, on a page of its own, the switches of the
/// property editors that serve the components of other libraries too. The switches are stored whenever it closes.
class TWexolanAbout : public TVUXEditorDialog {
  VUX_CLASS(TWexolanAbout, TVUXEditorDialog);

 public:
  TWexolanAbout();

  /// The caller's text.
  TLabel& Description() const;
  TVUXCheckGroup& EditorSwitches() const;

 protected:
  void AfterConstruction() override;
  void DoClose(TCloseAction& action) override;

 private:
  void FormCreate();
  void FormClose();
};

}  // namespace vux
