#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Registry.h>

#include <cstring>

namespace vux {
namespace {

struct TRawValue {
  DWORD type = REG_NONE;
  std::string bytes;
};

std::string RelativePath(std::string_view path) {
  while (path.starts_with('\\')) path.remove_prefix(1);
  return ExcludeTrailingBackslash(path);
}

void Check(LSTATUS status, const char* action, std::string_view name) {
  if (status == ERROR_SUCCESS) return;
  throw ERegistryException(std::string("Failed to ") + action + " '" + std::string(name) +
                           "': " + SysErrorMessage(status));
}

TRawValue Query(HKEY key, std::string_view name) {
  TRawValue value;
  DWORD size = MAX_PATH;
  LSTATUS status;
  do {
    value.bytes.resize(size);
    status = RegQueryValueExA(key, std::string(name).c_str(), nullptr, &value.type,
                              reinterpret_cast<BYTE*>(value.bytes.data()), &size);
  } while (status == ERROR_MORE_DATA);
  if (status != ERROR_SUCCESS) return {};
  value.bytes.resize(size);
  return value;
}

template <class T>
std::optional<T> QueryNumber(HKEY key, std::string_view name, DWORD type) {
  const TRawValue value = Query(key, name);
  if (value.type != type || value.bytes.size() != sizeof(T)) return std::nullopt;
  T number;
  std::memcpy(&number, value.bytes.data(), sizeof number);
  return number;
}

void Store(HKEY key, std::string_view name, DWORD type, const void* data, std::size_t size) {
  const LSTATUS status =
      RegSetValueExA(key, std::string(name).c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
  Check(status, "set the value", name);
}

/// The two functions that list keys and values take the same first arguments, and null for the other four.
template <auto Enumerate>
std::vector<std::string> Names(HKEY key) {
  constexpr DWORD kLongestName = 2 * 16384;
  std::vector<std::string> names;
  std::string buffer(kLongestName, '\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = kLongestName;
    if (Enumerate(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return names;
    names.emplace_back(buffer.data(), length);
  }
}

}  // namespace

std::optional<TRegistryKey> TRegistryKey::Open(HKEY parent, std::string_view path, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(parent, RelativePath(path).c_str(), 0, access, &key) != ERROR_SUCCESS) return std::nullopt;
  return TRegistryKey(key);
}

TRegistryKey TRegistryKey::Create(HKEY parent, std::string_view path, REGSAM access) {
  HKEY key = nullptr;
  const LSTATUS status = RegCreateKeyExA(parent, RelativePath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         access, nullptr, &key, nullptr);
  Check(status, "create the key", path);
  return TRegistryKey(key);
}

std::optional<std::string> TRegistryKey::ReadString(std::string_view name) const {
  const TRawValue value = Query(Handle(), name);
  if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) return std::nullopt;
  return value.bytes.c_str();
}

std::optional<int> TRegistryKey::ReadInteger(std::string_view name) const {
  return QueryNumber<int>(Handle(), name, REG_DWORD);
}

std::optional<double> TRegistryKey::ReadFloat(std::string_view name) const {
  return QueryNumber<double>(Handle(), name, REG_BINARY);
}

void TRegistryKey::WriteString(std::string_view name, std::string_view value) {
  Store(Handle(), name, REG_SZ, std::string(value).c_str(), value.size() + 1);
}

void TRegistryKey::WriteInteger(std::string_view name, int value) {
  Store(Handle(), name, REG_DWORD, &value, sizeof value);
}

void TRegistryKey::WriteFloat(std::string_view name, double value) {
  Store(Handle(), name, REG_BINARY, &value, sizeof value);
}

std::vector<std::string> TRegistryKey::KeyNames() const { return Names<RegEnumKeyExA>(Handle()); }

std::vector<std::string> TRegistryKey::ValueNames() const { return Names<RegEnumValueA>(Handle()); }

void TRegistryKey::DeleteValue(std::string_view name) {
  const LSTATUS status = RegDeleteValueA(Handle(), std::string(name).c_str());
  if (status != ERROR_FILE_NOT_FOUND) Check(status, "delete the value", name);
}

void TRegistryKey::DeleteKey(std::string_view path) {
  // To the system an empty path means everything in this key.
  const std::string subkey = RelativePath(path);
  if (subkey.empty()) return;
  const LSTATUS status = RegDeleteTreeA(Handle(), subkey.c_str());
  if (status != ERROR_FILE_NOT_FOUND) Check(status, "delete the key", path);
}

}  // namespace vux
