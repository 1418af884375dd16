#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/platform/graphics/Color.h>

#include <optional>
#include <string>

// Pickers for values that need no more than a dialog of the system or the one-string dialog.

namespace vux {

class TBitmap;
class TFont;
class TVUXGraphicList;

/// The old colour on Cancel. The shared custom colours are saved either way.
TColor VUXCPGetColor(TColor color);

/// Nothing on Cancel. A `max_length` of -1 sets no limit.
std::optional<std::string> VUXCPPickCaption(std::string_view text, int max_length = -1);
/// The old text on Cancel.
inline std::string VUXCPGetCaption(std::string_view text, int max_length = -1) {
  return VUXCPPickCaption(text, max_length).value_or(std::string(text));
}

bool VUXCPGetFont(TFont& font);
/// Loads a file of the user's choice.
bool VUXCPGetBitmap(TBitmap& bitmap);
/// Adds an item for each chosen file. One that fails to load is reported, and its item stays empty.
bool VUXCPGetGraphicList(TVUXGraphicList& list);

/// The filter for the list files of a kind; empty for icInvalid.
std::string VUXCPGetFilter(TVUXListItemClassType kind);

// The folder that the editor of a kind of list has used last; empty at first.
void VUXSaveListPath(TVUXListItemClassType kind, std::string_view path);
std::string VUXRestoreListPath(TVUXListItemClassType kind);

}  // namespace vux
