#pragma once

// Lists of the user's own colours: lines of the form Name=Value, kept as the values of one section of the settings.

#include <string>
#include <string_view>

namespace vux {

class TCustomIniFile;
class TStrings;

/// Replaces the lines of `list` by the section's. Without settings the list stays as it is.
void VUXLoadCustomColorList(const TCustomIniFile* ini_file, std::string_view section, TStrings& list);

/// Writes every line that has a "=". Colours that are in the section and not in the list stay there.
void VUXSaveCustomColorList(TCustomIniFile* ini_file, std::string_view section, const TStrings& list);

void VUXLoadCustomColorFromIniFile(std::string_view file_name, std::string_view section, TStrings& list);
void VUXSaveCustomColorToIniFile(std::string_view file_name, std::string_view section, const TStrings& list);

// The colours that the design-time editors share, in the development environment's file in the user's profile.
void VUXLoadIDECustomColor(TStrings& list);
void VUXSaveIDECustomColor(const TStrings& list);

}  // namespace vux
