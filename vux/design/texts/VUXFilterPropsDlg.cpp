#include <vux/design/services/VUXCPGet.h>
#include <vux/design/texts/VUXFilterPropsDlg.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/StringGrid.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/texts/VUXFilterPropsDlg.form.inc>
    ;

constexpr int kRowGrowth = 10;

}  // namespace

std::vector<TVUXFilterPair> VUXSplitFilter(std::string_view filter) {
  std::vector<std::string> parts;
  const std::string text = std::string(filter) + '|';
  for (std::size_t start = 0, end; (end = text.find('|', start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  if (parts.size() == 1 && parts.front().empty()) return {};
  if (parts.size() % 2 != 0) parts.emplace_back();
  std::vector<TVUXFilterPair> pairs;
  for (std::size_t index = 0; index < parts.size(); index += 2) pairs.emplace_back(parts[index], parts[index + 1]);
  return pairs;
}

std::string VUXJoinFilter(const std::vector<TVUXFilterPair>& pairs) {
  std::string filter;
  for (const auto& [name, masks] : pairs) {
    const std::string trimmed_name = Trim(name);
    const std::string trimmed_masks = Trim(masks);
    if (trimmed_name.empty() || trimmed_masks.empty()) continue;
    filter += trimmed_name + '|' + trimmed_masks + '|';
  }
  if (!filter.empty()) filter.pop_back();
  return filter;
}

TVUXFilterPropsDlg::TVUXFilterPropsDlg() : TVUXEditorDialog(kLayout) {}

void TVUXFilterPropsDlg::AfterConstruction() {
  Base::AfterConstruction();
  FilterGrid().SetCells(0, 0, "Filter Name");
  FilterGrid().SetCells(1, 0, "Filter");
  Get<TControl>("OK").OnClick = [this](TObject*) { TakeFilter(); };
}

TStringGrid& TVUXFilterPropsDlg::FilterGrid() const { return Get<TStringGrid>("FilterGrid"); }

void TVUXFilterPropsDlg::DoShow() {
  TStringGrid& grid = FilterGrid();
  int row = 1;
  for (const auto& [name, masks] : VUXSplitFilter(filter_)) {
    grid.SetCells(0, row, name);
    grid.SetCells(1, row, masks);
    // There is always a free row after the last pair.
    if (++row >= grid.RowCount()) grid.SetRowCount(grid.RowCount() + kRowGrowth);
  }
  Base::DoShow();
}

void TVUXFilterPropsDlg::TakeFilter() {
  const TStringGrid& grid = FilterGrid();
  std::vector<TVUXFilterPair> pairs;
  for (int row = 1; row < grid.RowCount(); ++row) pairs.emplace_back(grid.Cells(0, row), grid.Cells(1, row));
  filter_ = VUXJoinFilter(pairs);
}

bool VUXCPGetFileFilter(std::string& filter) {
  auto editor = CreateOwned<TVUXFilterPropsDlg>();
  editor->SetFilter(filter);
  if (!editor->Execute()) return false;
  filter = editor->Filter();
  return true;
}

}  // namespace vux
