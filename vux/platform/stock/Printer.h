#pragma once

// The printer that the application prints on: the system's default one until another is chosen.

#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Win32.h>

#include <span>
#include <string>

namespace vux {

class TFont;

/// The printer cannot be reached, or refuses a job.
struct EPrinter : Exception {
  using Exception::Exception;
};

inline constexpr char SNoDefaultPrinter[] = "There is no default printer currently selected";

/// Its place in PrinterNames; -1 when there is no such printer.
int PrinterIndex();
/// An index outside PrinterNames goes back to the default printer.
void SetPrinterIndex(int index);
/// Makes the printer of this name the application's; an unknown name goes back to the default printer.
void SetPrinterName(std::string_view name);

/// Empty when there is no such printer.
std::string ActivePrinterName();

/// A device context that answers questions about the printer; null when there is none to ask.
THandle<HDC, DeleteDC> OpenPrinterInfo();

/// Prints lines as a text file is printed: one printed line for each, in `font` at the printer's resolution, from the
/// top of the first page on, as many to a page as fit. `title` names the job in the printer's queue. Raises EPrinter
/// when there is no printer or the job fails; a job that has begun is then given up.
void PrintLines(std::span<const std::string> lines, const TFont& font, std::string_view title);

/// The layout of PrintLines on any device context: calls `next_page` before each page and answers how many there were.
int PrintLinesOn(HDC dc, std::span<const std::string> lines, const TFont& font, TFunctionRef<void()> next_page);

}  // namespace vux
