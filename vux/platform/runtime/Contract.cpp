/*
 * Reports a broken contract and ends the program. The report goes out before the abort, and is
 * flushed because abort() need not flush open streams.
 */
#include <vux/platform/runtime/Contract.h>

#include <vux/platform/runtime/Win32.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vux {

void BreakContract(const char* demand, std::source_location where) noexcept {
  const std::string report = std::string("Broken contract: ") + demand + "\n  in " + where.function_name() + "\n  at " +
                             where.file_name() + ":" + std::to_string(where.line()) + "\n";
  std::fputs(report.c_str(), stderr);
  std::fflush(stderr);
  OutputDebugStringA(report.c_str());
  std::abort();
}

}  // namespace vux
