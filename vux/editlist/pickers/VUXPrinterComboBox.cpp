#include <vux/editlist/pickers/VUXPrinterComboBox.h>

#include <vux/platform/stock/Printer.h>
#include <vux/platform/stock/PrinterNames.h>

#include <algorithm>

namespace vux {

void TVUXPrinterComboBox::Describe(TClassBuilder<Self>& type) {
  type.Publish(kPickerProperties);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TVUXPrinterCBOptions{poDisplaySymbol});
  type.Publish(kPickerEvents);
  type.Publish(kComboPlacement);
}

TVUXPrinterComboBox::TVUXPrinterComboBox() {
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(kPickerItemHeight);
}

void TVUXPrinterComboBox::SetSelectedPrinter(std::string_view name) {
  ItemsNeeded();
  if (name == SelectedPrinter()) return;
  SetItemIndex(Items().IndexOf(name));
  Change();
}

void TVUXPrinterComboBox::SetOptions(TVUXPrinterCBOptions value) {
  if (vux::StoreIfChanged(options_, value)) Change();
}

void TVUXPrinterComboBox::FillItems() {
  Items().Clear();
  for (const std::string& name : PrinterNames()) Items().Add(name);
  if (options_.Contains(poStartWithActive)) SetItemIndex(Items().IndexOf(ActivePrinterName()));
}

void TVUXPrinterComboBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  if (message.Msg == CM_FONTCHANGED || message.Msg == CM_FONTCHANGE) FitItemsToFont();
  if (message.Msg == CN_COMMAND && message.NotifyCode() == CBN_SELCHANGE) ActivateChoice();
}

void TVUXPrinterComboBox::ActivateChoice() {
  if (!options_.Contains(poActivatePrinter)) return;
  const std::vector<std::string> names = PrinterNames();
  SetPrinterIndex(static_cast<int>(std::ranges::find(names, SelectedPrinter()) - names.begin()));
}

void TVUXPrinterComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  constexpr int kIndent = 3;
  PrepareItemText(state);
  Canvas().TextRect(rect, kIndent, rect.top + 1, Items()[index]);
}

}  // namespace vux
