#include <vux/core/storage/VUXObjectProperties.h>
#include <vux/platform/runtime/IniFile.h>
#include <vux/platform/runtime/LoadingScope.h>
#include <vux/platform/runtime/PropInfo.h>

namespace vux {
namespace {

using enum TTypeKind;

bool IsSimple(const TPropInfo& property) {
  return IsOneOf(property.type->kind, tkInteger, tkChar, tkEnumeration, tkSet, tkFloat, tkString);
}

bool NeedsKey(const TPropInfo& property, const TObject& object) {
  if (!property.IsStored(object)) return false;
  if (property.type->IsOrdinal()) return !property.HasDefaultValue(object);
  const TValue nothing = property.type->kind == tkFloat ? TValue(0.0) : TValue(std::string());
  return property.Get(object) != nothing;
}

void Write(TCustomIniFile& ini_file, std::string_view section, const TPropInfo& property, const TValue& value) {
  if (property.type->IsOrdinal()) {
    ini_file.WriteInteger(section, property.name, FromValue<int>(value));
  } else if (property.type->kind == tkFloat) {
    ini_file.WriteFloat(section, property.name, FromValue<double>(value));
  } else {
    ini_file.WriteString(section, property.name, FromValue<std::string>(value));
  }
}

TValue Read(const TCustomIniFile& ini_file, std::string_view section, const TPropInfo& property,
            const TValue& current) {
  if (property.type->kind == tkString)
    return ini_file.ReadString(section, property.name, FromValue<std::string>(current));
  if (property.type->kind == tkFloat) return ini_file.ReadFloat(section, property.name, FromValue<double>(current));
  // The storage's integers are signed, so the upper half of an unsigned type is stored as negative numbers.
  const int stored = ini_file.ReadInteger(section, property.name, FromValue<int>(current));
  return property.type->min < 0 ? ToValue(stored) : ToValue(static_cast<std::uint32_t>(stored));
}

}  // namespace

void VUXSaveObjectProperties(TCustomIniFile& ini_file, std::string_view section, const TObject& object) {
  for (const TPropInfo& property : object.ClassType().Properties()) {
    // The key of a property that is never stored is no leftover of ours.
    const bool ever_stored = property.stored || property.stored_test != nullptr;
    if (!IsSimple(property) || !ever_stored) continue;
    if (NeedsKey(property, object)) {
      Write(ini_file, section, property, property.Get(object));
    } else {
      ini_file.DeleteKey(section, property.name);
    }
  }
}

void VUXLoadObjectProperties(const TCustomIniFile& ini_file, std::string_view section, TObject& object) {
  const TLoadingScope loading;
  for (const TPropInfo& property : object.ClassType().Properties()) {
    // A value that cannot be set is saved for whoever reads the settings, and skipped here.
    if (!IsSimple(property) || property.IsReadOnly() || !ini_file.Find(section, property.name)) continue;
    property.Set(object, Read(ini_file, section, property, property.Get(object)));
  }
}

}  // namespace vux
