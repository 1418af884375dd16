/*
 * Copies the fields common to all entries between an entry and the dialog's controls, which are
 * looked up by name at each call.
 */
#include <vux/design/lists/VUXListEntryDialog.h>

#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/core/containers/VUXListItem.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/stock/Label.h>

#include <cstdint>
#include <string>

namespace vux {

void TVUXListEntryDialog::ShowEntryFields(const TVUXListItem& item, int index) {
  Get<TLabel>("Index").SetCaption(std::to_string(index));
  Get<TVUXSpinEdit>("ed").SetValue(item.Ident());
  Get<TVUXEdit>("desc").SetText(item.Description());
  Get<TVUXCheckBox>("Compressed").SetChecked(item.Compressed());
}

void TVUXListEntryDialog::StoreEntryFields(TVUXListItem& item) const {
  // The ident has 16 bits; the cast keeps the low ones, so 65536 would become 0.
  item.SetIdent(static_cast<std::uint16_t>(Get<TVUXSpinEdit>("ed").Value()));
  item.SetDescription(Get<TVUXEdit>("desc").Text());
  item.SetCompressed(Get<TVUXCheckBox>("Compressed").Checked());
}

}  // namespace vux
