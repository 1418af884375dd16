#pragma once

#include <vux/controls/buttons/VUXOfficeButton.h>

namespace vux {

/// A large, transparent speed button whose glyph is grey until the mouse is over it.
class TVUXExplorerButton : public TVUXOfficeButton {
  VUX_CLASS(TVUXExplorerButton, TVUXOfficeButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXExplorerButton();

  void DefineProperties(TFiler& filer) override;
};

}  // namespace vux
