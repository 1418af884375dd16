#include <vux/core/windows/VUXSystemMenu.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <optional>
#include <vector>

namespace vux {
namespace {

using enum TVUXSysMenuEntry;

/// The items of a menu from the top down.
using TLayout = std::vector<std::optional<TVUXSysMenuEntry>>;
constexpr std::nullopt_t kSeparator = std::nullopt;

TLayout StandardLayout(bool app_menu) {
  TLayout layout = {smRestore, smMove, smSize, smMinimize, smMaximize, kSeparator, smClose};
  if (app_menu) {
    std::erase(layout, smSize);
    std::erase(layout, smMaximize);
    if (NewStyleControls) std::erase(layout, smMove);
  }
  if (!NewStyleControls) layout.insert(layout.end(), {kSeparator, smSwitch});
  return layout;
}

bool Stays(const TLayout& layout, int position, TVUXSysMenuEntries entries) {
  if (layout[position]) return entries.Contains(*layout[position]);
  // A separator goes with the item below it, and is of no use above a lone Close.
  return Stays(layout, position + 1, entries) && entries != TVUXSysMenuEntries{smClose};
}

}  // namespace

void VUXCheckSystemMenu(TVUXSysMenuEntries entries, HMENU menu, bool app_menu) {
  if (menu == nullptr) return;
  const TLayout layout = StandardLayout(app_menu);
  for (int position = static_cast<int>(layout.size()) - 1; position >= 0; --position) {
    if (!Stays(layout, position, entries)) DeleteMenu(menu, position, MF_BYPOSITION);
  }
}

void VUXCheckFormSysMenu(TForm* form, TVUXSysMenuEntries entries) {
  if (form != nullptr) VUXCheckSystemMenu(entries, GetSystemMenu(form->Handle(), FALSE), /*app_menu=*/false);
}

void VUXCheckApplicationSysMenu(TVUXSysMenuEntries entries) {
  VUXCheckSystemMenu(entries, GetSystemMenu(Application().Handle(), FALSE), /*app_menu=*/true);
}

}  // namespace vux
