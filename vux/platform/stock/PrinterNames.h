#pragma once

#include <string>
#include <vector>

namespace vux {

/// The names of the installed printers, local and connected, in the system's order.
std::vector<std::string> PrinterNames();

/// While it lives, PrinterNames answers with the given names instead of the system's. For tests.
class [[nodiscard]] TPrinterNamesOverride {
 public:
  explicit TPrinterNamesOverride(std::vector<std::string> names);
  TPrinterNamesOverride(const TPrinterNamesOverride&) = delete;
  TPrinterNamesOverride& operator=(const TPrinterNamesOverride&) = delete;
  ~TPrinterNamesOverride();

 private:
  std::vector<std::string> names_;
  const std::vector<std::string>* previous_;
};

}  // namespace vux
