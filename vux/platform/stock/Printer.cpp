/*
 * Remembers the application's printer by name and looks it up afresh in PrinterNames on each
 * request. PrinterIndex settles the choice: the chosen name if it is still installed, otherwise
 * the system's default, otherwise -1.
 */
#include <vux/platform/stock/Printer.h>

#include <vux/platform/stock/PrinterNames.h>
#include <winspool.h>

#include <algorithm>

namespace vux {
namespace {

std::string& ChosenName() {
  static std::string name;
  return name;
}

std::string DefaultName() {
  DWORD size = 0;
  GetDefaultPrinterA(nullptr, &size);
  std::string name(size, '\0');
  // The reported size includes the terminator, so c_str() is used to drop it from the result.
  return GetDefaultPrinterA(name.data(), &size) ? name.c_str() : "";
}

}  // namespace

int PrinterIndex() {
  const std::vector<std::string> names = PrinterNames();
  auto found = std::ranges::find(names, ChosenName());
  if (found == names.end() && !names.empty()) found = std::ranges::find(names, DefaultName());
  return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

void SetPrinterIndex(int index) {
  const std::vector<std::string> names = PrinterNames();
  // An empty name matches no printer, which sends PrinterIndex to the default.
  ChosenName() = index >= 0 && index < std::ssize(names) ? names[index] : "";
}

void SetPrinterName(std::string_view name) {
  const std::vector<std::string> names = PrinterNames();
  // An unknown name yields the size of the list, which SetPrinterIndex treats as out of range.
  SetPrinterIndex(static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

std::string ActivePrinterName() {
  const std::vector<std::string> names = PrinterNames();
  const int index = PrinterIndex();
  return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

THandle<HDC, DeleteDC> OpenPrinterInfo() {
  const std::string name = ActivePrinterName();
  return THandle<HDC, DeleteDC>(name.empty() ? nullptr : CreateICA("WINSPOOL", name.c_str(), nullptr, nullptr));
}

}  // namespace vux
