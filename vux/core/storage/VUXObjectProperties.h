#pragma once

#include <string_view>

// An object's simple published properties as settings: its integers of up to 32 bits, characters, enumerations, sets,
// floating-point numbers and strings, each under the property's name.

namespace vux {

class TCustomIniFile;
class TObject;

/// Writes the properties whose stored test holds, also those that cannot be set. One that has its default, or is the
/// number 0.0 or an empty string, has no key afterwards.
void VUXSaveObjectProperties(TCustomIniFile& ini_file, std::string_view section, const TObject& object);

/// Sets the properties that have a key and a setter. Raises EPropertyError for a value that its property's type cannot
/// hold.
void VUXLoadObjectProperties(const TCustomIniFile& ini_file, std::string_view section, TObject& object);

}  // namespace vux
