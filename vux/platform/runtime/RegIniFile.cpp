#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/RegIniFile.h>

namespace vux {

TRegIniFile::TRegIniFile(std::string_view path, HKEY root_key, bool read_only)
    : TCustomIniFile(path),
      read_only_(read_only),
      key_(read_only ? TRegistryKey::Open(root_key, path) : TRegistryKey::Create(root_key, path)) {}

std::optional<std::string> TRegIniFile::Find(std::string_view section, std::string_view ident) const {
  const auto key = OpenSection(section);
  if (!key) return std::nullopt;
  if (auto text = key->ReadString(ident)) return text;
  if (const auto integer = key->ReadInteger(ident)) return IntToStr(*integer);
  if (const auto number = key->ReadFloat(ident)) return FloatToStr(*number);
  return std::nullopt;
}

void TRegIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  CreateSection(section).WriteString(ident, value);
}

void TRegIniFile::EraseSection(std::string_view section) {
  TRegistryKey& key = WritableKey();
  if (!section.empty()) return key.DeleteKey(section);
  for (const std::string& name : key.ValueNames()) key.DeleteValue(name);
}

void TRegIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  if (OpenSection(section)) CreateSection(section).DeleteValue(ident);
}

std::vector<std::string> TRegIniFile::SectionNames() const {
  return key_ ? key_->KeyNames() : std::vector<std::string>();
}

std::vector<std::string> TRegIniFile::ValueNames(std::string_view section) const {
  const auto key = OpenSection(section);
  return key ? key->ValueNames() : std::vector<std::string>();
}

std::optional<TRegistryKey> TRegIniFile::OpenSection(std::string_view section) const {
  return key_ ? TRegistryKey::Open(key_->Handle(), section) : std::nullopt;
}

TRegistryKey TRegIniFile::CreateSection(std::string_view section) {
  return TRegistryKey::Create(WritableKey().Handle(), section);
}

TRegistryKey& TRegIniFile::WritableKey() {
  if (read_only_) throw ERegistryException("The key '" + FileName() + "' is open for reading only");
  return *key_;
}

void TRegistryIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  CreateSection(section).WriteInteger(ident, value);
}

double TRegistryIniFile::ReadFloat(std::string_view section, std::string_view ident, double fallback) const {
  const auto key = OpenSection(section);
  const auto number = key ? key->ReadFloat(ident) : std::nullopt;
  return number ? *number : TRegIniFile::ReadFloat(section, ident, fallback);
}

void TRegistryIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  CreateSection(section).WriteFloat(ident, value);
}

}  // namespace vux
