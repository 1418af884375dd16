#pragma once

#include <vux/platform/stock/CommonDialog.h>

namespace vux {

VUX_ENUM(TPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile);
using TPrintDialogOptions = TSet<TPrintDialogOption>;
VUX_ENUM(TPrintRange, prAllPages, prSelection, prPageNums);

/// The system's dialog for choosing the printer, the pages and the number of copies. It opens on the application's
/// printer and, on OK, makes the chosen one the application's printer.
class TPrintDialog : public TCommonDialog {
  VUX_CLASS(TPrintDialog, TCommonDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Raises EPrinter when there is no printer to choose.
  bool Execute() override;

  /// At least 1 after OK.
  int Copies() const { return copies_; }
  void SetCopies(int value) { copies_ = value; }
  bool Collate() const { return collate_; }
  void SetCollate(bool value) { collate_ = value; }

  int FromPage() const { return from_page_; }
  void SetFromPage(int value) { from_page_ = value; }
  int ToPage() const { return to_page_; }
  void SetToPage(int value) { to_page_ = value; }
  int MinPage() const { return min_page_; }
  void SetMinPage(int value) { min_page_ = value; }
  int MaxPage() const { return max_page_; }
  void SetMaxPage(int value) { max_page_ = value; }

  TPrintDialogOptions Options() const { return options_; }
  void SetOptions(TPrintDialogOptions value) { options_ = value; }
  TPrintRange PrintRange() const { return print_range_; }
  void SetPrintRange(TPrintRange value) { print_range_ = value; }
  bool PrintToFile() const { return print_to_file_; }
  void SetPrintToFile(bool value) { print_to_file_ = value; }

 private:
  int copies_ = 0;
  int from_page_ = 0;
  int to_page_ = 0;
  int min_page_ = 0;
  int max_page_ = 0;
  TPrintDialogOptions options_;
  TPrintRange print_range_ = TPrintRange::prAllPages;
  bool collate_ = false;
  bool print_to_file_ = false;
};

}  // namespace vux
