#include <vux/controls/buttons/VUXExplorerButton.h>

#include <vux/platform/runtime/Reader.h>

namespace vux {

void TVUXExplorerButton::Describe(TClassBuilder<Self>& type) { type.Publish(IDS_UNCOLORMAIN); }

TVUXExplorerButton::TVUXExplorerButton() {
  SetStyle(TVUXUserButtonStyle::ubsExplorer);
  SetSize(54, 40);
}

void TVUXExplorerButton::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Older forms hold a bare byte, without a type.
  filer.DefineProperty(IDS_TRANSPARENT, [this](TReader& reader) {
    std::uint8_t value = 0;
    reader.Read(&value, sizeof value);
    SetTransparent(value != 0);
  });
}

}  // namespace vux
