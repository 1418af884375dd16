#pragma once

#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Handle.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

struct ERegistryException : Exception {
  using Exception::Exception;
};

/// An open key of the registry. A change that cannot be made raises ERegistryException.
class TRegistryKey {
 public:
  /// Nothing when the key is missing or refuses the access. Backslashes at the ends of a path do not count.
  static std::optional<TRegistryKey> Open(HKEY parent, std::string_view path, REGSAM access = KEY_READ);
  /// Opens the key, making it and those above it where they are missing.
  static TRegistryKey Create(HKEY parent, std::string_view path, REGSAM access = KEY_ALL_ACCESS);

  HKEY Handle() const { return key_.Get(); }

  /// These give nothing for a value that is missing or of another type.
  std::optional<std::string> ReadString(std::string_view name) const;
  std::optional<int> ReadInteger(std::string_view name) const;
  std::optional<double> ReadFloat(std::string_view name) const;

  /// As REG_SZ, REG_DWORD and eight bytes of REG_BINARY.
  void WriteString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, int value);
  void WriteFloat(std::string_view name, double value);

  std::vector<std::string> KeyNames() const;
  std::vector<std::string> ValueNames() const;

  /// Deleting what is not there does nothing. A subkey goes with all that is below it.
  void DeleteValue(std::string_view name);
  void DeleteKey(std::string_view path);

 private:
  explicit TRegistryKey(HKEY key) : key_(key) {}

  THandle<HKEY, RegCloseKey> key_;
};

}  // namespace vux
