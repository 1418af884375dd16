#pragma once

#include <string_view>

namespace vux::test {

/// Points the program's calls of a system function at `replacement`, by changing its entries in the program's import
/// table, and returns what they called before: the system's function, or an earlier replacement. The table is read at
/// run time, since its symbols are named differently in 32-bit and 64-bit programs.
void* RedirectImport(std::string_view module, std::string_view function, void* replacement);

template <class Function>
Function* RedirectImport(std::string_view module, std::string_view function, Function* replacement) {
  return reinterpret_cast<Function*>(RedirectImport(module, function, reinterpret_cast<void*>(replacement)));
}

}  // namespace vux::test
