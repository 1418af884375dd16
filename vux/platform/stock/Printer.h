#pragma once

// The printer that the application prints on: the system's default one until another is chosen.

#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Win32.h>

#include <string>

namespace vux {

/// Its place in PrinterNames; -1 when there is no such printer.
int PrinterIndex();
/// An index outside PrinterNames goes back to the default printer.
void SetPrinterIndex(int index);

/// Empty when there is no such printer.
std::string ActivePrinterName();

/// A device context that answers questions about the printer; null when there is none to ask.
THandle<HDC, DeleteDC> OpenPrinterInfo();

}  // namespace vux
