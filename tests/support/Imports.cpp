/*
 * Changes the import table of the running executable in memory, so that its calls of a system
 * function go elsewhere. RedirectImport walks the table's modules, compares names and overwrites
 * each matching address, keeping the first old one to return. Calls made from DLLs have import
 * tables of their own and are not affected.
 */
#include <tests/support/Imports.h>

#include <vux/platform/runtime/Win32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vux::test {
namespace {

/// Read bytewise, since LLD does not align the import table.
template <class T>
T ReadAt(const BYTE* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

// Module names differ in case between linkers and callers, as in "KERNEL32.dll" and
// "kernel32.dll". Function names are compared exactly instead.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                                                b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace

void* RedirectImport(std::string_view module, std::string_view function, void* replacement) {
  auto* const base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  const auto headers = ReadAt<IMAGE_NT_HEADERS>(base + ReadAt<IMAGE_DOS_HEADER>(base).e_lfanew);
  const DWORD imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  void* previous = nullptr;
  for (const BYTE* entry = base + imports; ReadAt<IMAGE_IMPORT_DESCRIPTOR>(entry).Name != 0;
       entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto descriptor = ReadAt<IMAGE_IMPORT_DESCRIPTOR>(entry);
    if (!SameName(reinterpret_cast<const char*>(base + descriptor.Name), module)) continue;
    // Two tables run in parallel: this one still has the names, the other holds the addresses that
    // the loader filled in. Both must advance together.
    const BYTE* name = base + descriptor.OriginalFirstThunk;
    auto* slot = const_cast<BYTE*>(base + descriptor.FirstThunk);
    for (; ReadAt<IMAGE_THUNK_DATA>(name).u1.AddressOfData != 0;
         name += sizeof(IMAGE_THUNK_DATA), slot += sizeof(IMAGE_THUNK_DATA)) {
      const auto thunk = ReadAt<IMAGE_THUNK_DATA>(name);
      // An import by ordinal has no name, so its value must not be read as an offset to one.
      if (IMAGE_SNAP_BY_ORDINAL(thunk.u1.Ordinal)) continue;
      if (reinterpret_cast<const char*>(base + thunk.u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name)) !=
          function) {
        continue;
      }
      DWORD protection = 0;
      // The page may be read-only, and writing to it would then fault.
      VirtualProtect(slot, sizeof replacement, PAGE_READWRITE, &protection);
      if (previous == nullptr) std::memcpy(&previous, slot, sizeof previous);
      std::memcpy(slot, &replacement, sizeof replacement);
    }
  }
  // A program that never calls the function has no entry for it, and nothing to redirect.
  if (previous == nullptr) {
    previous = reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA(std::string(module).c_str()), std::string(function).c_str()));
  }
  if (previous == nullptr) {
    std::fprintf(stderr, "%.*s has no function %.*s\n", static_cast<int>(module.size()), module.data(),
                 static_cast<int>(function.size()), function.data());
    std::abort();
  }
  return previous;
}

}  // namespace vux::test
