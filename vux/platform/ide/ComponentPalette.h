#pragma once

#include <vux/platform/runtime/ClassRegistry.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace vux {

/// The side of a palette icon, in pixels.
inline constexpr int kPaletteIconSize = 24;

/// A component class as the designer offers it.
struct TPaletteEntry {
  TClass type;
  /// Artwork (see Artwork.h) that is transparent where it has the colour of its bottom left pixel. May be empty.
  std::span<const char* const> icon{};
};

struct TPalettePage {
  std::string name;
  std::vector<TPaletteEntry> entries;
};

/// Appends classes to a page, which is added if it is new, and registers them for the form reader.
///
///     RegisterComponents("Standard", {{TClass::Of<TLabel>(), kLabelIcon}, {TClass::Of<TEdit>(), kEditIcon}});
void RegisterComponents(std::string_view page, std::span<const TPaletteEntry> entries);
inline void RegisterComponents(std::string_view page, std::initializer_list<TPaletteEntry> entries) {
  RegisterComponents(page, std::span(entries.begin(), entries.size()));
}

/// In the order of their first registration.
const std::vector<TPalettePage>& PalettePages();

/// Null for a class that is on no page.
const TPaletteEntry* FindPaletteEntry(const TClassInfo& type);

/// Says that `type` and its descendants go wherever the descendants of `group` go.
void GroupDescendentsWith(const TClassInfo& type, const TClassInfo& group);

/// The group of the class or of its nearest ancestor that has one, or null.
const TClassInfo* ClassGroupOf(const TClassInfo& type);

/// Forgets all pages and groups. The classes stay registered for the form reader.
void ClearComponentPalette();

}  // namespace vux
