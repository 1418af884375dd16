#pragma once

#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXSelfFilling.h>

namespace vux {

/// poActivatePrinter makes the user's choice the application's printer, and poStartWithActive selects that printer at
/// first. poDisplaySymbol is only stored.
VUX_ENUM(TVUXPrinterCBOption, poDisplaySymbol, poActivatePrinter, poStartWithActive);
using TVUXPrinterCBOptions = TSet<TVUXPrinterCBOption>;

/// A combo box of the installed printers. A change of either property raises OnChange.
class TVUXPrinterComboBox : public TVUXSelfFilling<TVUXCustomComboBox> {
  VUX_CLASS(TVUXPrinterComboBox, TVUXSelfFilling);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TVUXPrinterCBOption;

  TVUXPrinterComboBox();

  /// The setter ignores case, and selects nothing for a name that is not listed.
  std::string SelectedPrinter() const { return ItemText(); }
  void SetSelectedPrinter(std::string_view name);

  TVUXPrinterCBOptions Options() const { return options_; }
  void SetOptions(TVUXPrinterCBOptions value);

 protected:
  void FillItems() override;
  void Dispatch(TMessage& message) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  void ActivateChoice();

  TVUXPrinterCBOptions options_{poDisplaySymbol};
};

}  // namespace vux
