/*
 * Runs the system's print dialog and carries the properties into it and back. Execute fills a
 * PRINTDLGA from the fields, with FlagsOf packing the options and NamesOfActivePrinter
 * preselecting the printer, and shows it through RunModal. On OK the chosen device becomes the
 * application's printer and the answers overwrite the fields; on cancel the fields stay as they
 * were.
 */
#include <vux/platform/stock/PrintDialog.h>

#include <cderr.h>
#include <commdlg.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/Printer.h>

#include <cstring>
#include <utility>

namespace vux {
namespace {

using enum TPrintDialogOption;
using enum TPrintRange;

// Several of these flags are negative: leaving out an option such as poPageNums adds the flag that
// switches the feature off.
DWORD FlagsOf(const TPrintDialog& dialog) {
  const TPrintDialogOptions options = dialog.Options();
  DWORD flags = PD_ENABLEPRINTHOOK;
  if (!options.Contains(poPrintToFile)) flags |= PD_HIDEPRINTTOFILE;
  if (options.Contains(poDisablePrintToFile)) flags |= PD_DISABLEPRINTTOFILE;
  if (!options.Contains(poPageNums)) flags |= PD_NOPAGENUMS;
  if (!options.Contains(poSelection)) flags |= PD_NOSELECTION;
  if (!options.Contains(poWarning)) flags |= PD_NOWARNING;
  if (options.Contains(poHelp)) flags |= PD_SHOWHELP;
  if (dialog.Collate()) flags |= PD_COLLATE;
  if (dialog.PrintToFile()) flags |= PD_PRINTTOFILE;
  // The entries follow the order of TPrintRange, which serves as the index.
  constexpr TEnumArray<TPrintRange, DWORD> kRange = {PD_ALLPAGES, PD_SELECTION, PD_PAGENUMS};
  return flags | kRange[dialog.PrintRange()];
}

/// A DEVNAMES block that names the application's printer, so that the dialog opens on it.
HGLOBAL NamesOfActivePrinter() {
  const std::string name = ActivePrinterName();
  if (name.empty()) return nullptr;
  // The block holds three strings of equal room behind the header: driver, device and output. For
  // a name of 5 characters each gets 6 bytes, so the device starts 6 and the output 12 bytes after
  // the first.
  const std::size_t size = sizeof(DEVNAMES) + 3 * (name.size() + 1);
  // Zeroed memory leaves the driver and output strings empty, so the device name is the one string
  // to copy.
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return nullptr;
  auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
  char* text = reinterpret_cast<char*>(names);
  const WORD first = sizeof(DEVNAMES);
  names->wDriverOffset = first;
  names->wDeviceOffset = static_cast<WORD>(first + name.size() + 1);
  names->wOutputOffset = static_cast<WORD>(first + 2 * (name.size() + 1));
  std::memcpy(text + names->wDeviceOffset, name.c_str(), name.size() + 1);
  GlobalUnlock(block);
  return block;
}

// Copies the device name out, so the result outlives the block. A null block gives an empty name.
std::string DeviceOf(HGLOBAL block) {
  if (block == nullptr) return {};
  const auto* names = static_cast<const DEVNAMES*>(GlobalLock(block));
  std::string device = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
  GlobalUnlock(block);
  return device;
}

}  // namespace

void TPrintDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("Collate", &Self::Collate, &Self::SetCollate).Default(false);
  type.Publish("Copies", &Self::Copies, &Self::SetCopies).Default(0);
  type.Publish("FromPage", &Self::FromPage, &Self::SetFromPage).Default(0);
  type.Publish("MinPage", &Self::MinPage, &Self::SetMinPage).Default(0);
  type.Publish("MaxPage", &Self::MaxPage, &Self::SetMaxPage).Default(0);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TPrintDialogOptions());
  type.Publish("PrintToFile", &Self::PrintToFile, &Self::SetPrintToFile).Default(false);
  type.Publish("PrintRange", &Self::PrintRange, &Self::SetPrintRange).Default(prAllPages);
  type.Publish("ToPage", &Self::ToPage, &Self::SetToPage).Default(0);
}

bool TPrintDialog::Execute() {
  if (ActivePrinterName().empty()) throw EPrinter(SNoDefaultPrinter);
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.Flags = FlagsOf(*this);
  // Copies is 0 until set, and the dialog is given at least 1.
  dialog.nCopies = static_cast<WORD>(std::max(copies_, 1));
  dialog.nFromPage = static_cast<WORD>(from_page_);
  dialog.nToPage = static_cast<WORD>(to_page_);
  dialog.nMinPage = static_cast<WORD>(min_page_);
  dialog.nMaxPage = static_cast<WORD>(max_page_);
  dialog.hDevNames = NamesOfActivePrinter();
  dialog.lpfnPrintHook = HelpHook;
  const auto show = [&](HWND owner) {
    dialog.hwndOwner = owner;
    return PrintDlgA(&dialog) != FALSE;
  };
  const bool chosen = RunModal(show);
  // The dialog may have replaced the block, so the handle is read back from the structure, and the
  // name is taken before the block is freed.
  const std::string device = DeviceOf(dialog.hDevNames);
  // Both blocks belong to the caller after the dialog closes, whether by OK or by cancel.
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (!chosen) {
    // A plain cancel gives 0 here, so the two printer errors are told apart from a user who
    // changed their mind.
    const DWORD error = CommDlgExtendedError();
    if (error == PDERR_NODEFAULTPRN || error == PDERR_PRINTERNOTFOUND) throw EPrinter(SNoDefaultPrinter);
    return false;
  }

  SetPrinterName(device);
  copies_ = dialog.nCopies;
  from_page_ = dialog.nFromPage;
  to_page_ = dialog.nToPage;
  collate_ = (dialog.Flags & PD_COLLATE) != 0;
  print_to_file_ = (dialog.Flags & PD_PRINTTOFILE) != 0;
  // PD_ALLPAGES is 0 and cannot be tested for, so all pages is what remains when neither other
  // flag is set.
  print_range_ = (dialog.Flags & PD_SELECTION) != 0  ? prSelection
                 : (dialog.Flags & PD_PAGENUMS) != 0 ? prPageNums
                                                     : prAllPages;
  return true;
}

}  // namespace vux
