#include <vux/design/properties/VUXMediaProperties.h>

#include <vux/controls/buttons/VUXCustom3DButton.h>
#include <vux/controls/buttons/VUXCustomMMButton.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPGet.h>

namespace vux {

std::string TVUXWaveProperty::GetValue() const {
  const auto* wave = GetObjectValue<TVUXWave>();
  if (wave == nullptr || wave->Empty()) return std::string(srNone);
  return "(" + std::string(wave->ClassName()) + ")";
}

void TVUXWaveProperty::Edit() {
  const auto* current = GetObjectValue<TVUXWave>();
  if (current == nullptr) return;
  TVUXWave copy;
  copy.Assign(*current);
  if (VUXCPGetWave(copy)) SetObjectValue(&copy);
}

void TVUXButtonFaceProperty::Edit() {
  TPersistent& component = GetComponent();
  bool is_changed = false;
  if (auto* button_3d = dynamic_cast<TVUXCustom3DButton*>(&component)) {
    is_changed = VUXCPGetButtonFace3D(*button_3d);
  } else if (auto* button_mm = dynamic_cast<TVUXCustomMMButton*>(&component)) {
    is_changed = VUXCPGetButtonFaceMM(*button_mm);
  }
  if (is_changed && IsAlive()) Designer().Modified();
}

}  // namespace vux
