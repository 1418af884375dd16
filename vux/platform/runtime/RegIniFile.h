#pragma once

#include <vux/platform/runtime/IniFile.h>
#include <vux/platform/runtime/Registry.h>

namespace vux {

/// A key of the registry used like an INI file: its subkeys are the sections, and every value is written as text.
/// The section with the empty name is the values of the key itself.
class TRegIniFile : public TCustomIniFile {
 public:
  /// Unless `read_only`, makes the key when it is missing.
  explicit TRegIniFile(std::string_view path, HKEY root_key = HKEY_CURRENT_USER, bool read_only = false);

  std::optional<std::string> Find(std::string_view section, std::string_view ident) const override;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;

 protected:
  std::vector<std::string> SectionNames() const override;
  std::vector<std::string> ValueNames(std::string_view section) const override;

  std::optional<TRegistryKey> OpenSection(std::string_view section) const;
  TRegistryKey CreateSection(std::string_view section);

 private:
  TRegistryKey& WritableKey();

  bool read_only_;
  std::optional<TRegistryKey> key_;
};

/// The same, but numbers are written in the registry's own binary forms.
class TRegistryIniFile : public TRegIniFile {
 public:
  using TRegIniFile::TRegIniFile;

  void WriteInteger(std::string_view section, std::string_view ident, int value) override;
  double ReadFloat(std::string_view section, std::string_view ident, double fallback) const override;
  void WriteFloat(std::string_view section, std::string_view ident, double value) override;
};

}  // namespace vux
