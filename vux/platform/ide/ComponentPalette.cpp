/*
 * Holds the tables behind the component palette in one static object: the pages with their
 * entries, and the class whose group another class follows. Registration fills them, and the
 * lookups scan the pages or climb from a class to its ancestors.
 */
#include <vux/platform/ide/ComponentPalette.h>

#include <algorithm>
#include <map>

namespace vux {
namespace {

struct TPalette {
  std::vector<TPalettePage> pages;
  std::map<const TClassInfo*, const TClassInfo*> groups;
};

TPalette& Palette() {
  static TPalette palette;
  return palette;
}

TPalettePage& ProvidePage(std::string_view name) {
  std::vector<TPalettePage>& pages = Palette().pages;
  const auto found = std::ranges::find(pages, name, &TPalettePage::name);
  // Adding a page may move the others, so the reference is good only until the next page is added.
  return found != pages.end() ? *found : pages.emplace_back(TPalettePage{std::string(name), {}});
}

}  // namespace

void RegisterComponents(std::string_view page, std::span<const TPaletteEntry> entries) {
  for (const TPaletteEntry& entry : entries) {
    RegisterClass(entry.type);
    // The page is provided per entry, so an empty list adds no page.
    ProvidePage(page).entries.push_back(entry);
  }
}

const std::vector<TPalettePage>& PalettePages() { return Palette().pages; }

const TPaletteEntry* FindPaletteEntry(const TClassInfo& type) {
  for (const TPalettePage& page : PalettePages()) {
    for (const TPaletteEntry& entry : page.entries) {
      if (entry.type.Info() == type) return &entry;
    }
  }
  return nullptr;
}

// A second call for the same type replaces its group.
void GroupDescendentsWith(const TClassInfo& type, const TClassInfo& group) { Palette().groups[&type] = &group; }

const TClassInfo* ClassGroupOf(const TClassInfo& type) {
  for (const TClassInfo* level = &type; level != nullptr; level = level->Parent()) {
    if (const auto found = Palette().groups.find(level); found != Palette().groups.end()) return found->second;
  }
  return nullptr;
}

void ClearComponentPalette() { Palette() = {}; }

}  // namespace vux
