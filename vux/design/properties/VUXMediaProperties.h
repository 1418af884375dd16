#pragma once

#include <vux/platform/ide/ObjectProperties.h>

// The property editors of sounds and button faces.

namespace vux {

/// "(TVUXWave)" while it holds a sound; the wave editor.
class TVUXWaveProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect}; }
  std::string GetValue() const override;
  void Edit() override;
};

/// The faces of a 3D or a multimedia button, which their editors change on the button itself.
class TVUXButtonFaceProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  void Edit() override;
};

}  // namespace vux
