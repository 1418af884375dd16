#include <vux/design/registration/VUXRegistration.h>

#include <algorithm>
#include <iterator>

namespace vux::registration {
namespace {

struct TPaletteIcon {
  std::string_view class_name;
  std::span<const char* const> picture;
};

// The pictures of the icons folder, and kPaletteIcons, which names the class of each; listed by the build.
#include <PaletteIcons.inc>

}  // namespace

std::span<const char* const> PaletteIcon(std::string_view class_name) {
  const auto* const icon = std::ranges::find(kPaletteIcons, class_name, &TPaletteIcon::class_name);
  return icon == std::end(kPaletteIcons) ? std::span<const char* const>() : icon->picture;
}

}  // namespace vux::registration
