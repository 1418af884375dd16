#pragma once

#include <vux/design/services/VUXEditorDialog.h>

#include <string>
#include <utility>
#include <vector>

namespace vux {

class TStringGrid;

/// A name and its masks, as one pair of a file dialog's filter.
using TVUXFilterPair = std::pair<std::string, std::string>;

/// "Texts|*.txt|All|*.*" as {"Texts", "*.txt"}, {"All", "*.*"}. A name without masks gets empty ones.
std::vector<TVUXFilterPair> VUXSplitFilter(std::string_view filter);
/// The filter of the pairs whose name and masks are both more than blanks, each trimmed.
std::string VUXJoinFilter(const std::vector<TVUXFilterPair>& pairs);

/// Edits the filter of a file dialog as a table of names and masks.
class TVUXFilterPropsDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXFilterPropsDlg, TVUXEditorDialog);

 public:
  TVUXFilterPropsDlg();

  /// Is shown in the table, and taken from it on OK.
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view value) { filter_ = value; }

  TStringGrid& FilterGrid() const;

 protected:
  void AfterConstruction() override;
  void DoShow() override;

 private:
  void TakeFilter();

  std::string filter_;
};

}  // namespace vux
