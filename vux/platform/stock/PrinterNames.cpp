/*
 * Lists the installed printers, or the names of the innermost living TPrinterNamesOverride.
 */
#include <vux/platform/runtime/Win32.h>
#include <vux/platform/stock/PrinterNames.h>
#include <winspool.h>

#include <span>
#include <utility>

namespace vux {
namespace {

const std::vector<std::string>* overriding_names = nullptr;

}  // namespace

std::vector<std::string> PrinterNames() {
  if (overriding_names != nullptr) return *overriding_names;

  constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  constexpr DWORD kLevel = 4;  // the only level that does not contact the printers
  DWORD size = 0;
  DWORD count = 0;
  // The first call fails for want of room and reports the bytes needed.
  EnumPrintersA(kWhich, nullptr, kLevel, nullptr, 0, &size, &count);
  // The extra record makes up for the rounding down of the division.
  std::vector<PRINTER_INFO_4A> buffer(size / sizeof(PRINTER_INFO_4A) + 1);  // the names follow the records
  if (!EnumPrintersA(kWhich, nullptr, kLevel, reinterpret_cast<BYTE*>(buffer.data()), size, &size, &count)) return {};

  std::vector<std::string> names;
  for (const PRINTER_INFO_4A& printer : std::span(buffer).first(count)) names.emplace_back(printer.pPrinterName);
  return names;
}

// names_ is filled before its address is published. Overrides nest, and must end in reverse order
// because each restores the one before it.
TPrinterNamesOverride::TPrinterNamesOverride(std::vector<std::string> names)
    : names_(std::move(names)), previous_(std::exchange(overriding_names, &names_)) {}

TPrinterNamesOverride::~TPrinterNamesOverride() { overriding_names = previous_; }

}  // namespace vux
