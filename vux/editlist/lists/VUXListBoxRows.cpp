// TVUXListBox: the parts of a row, and sorting by them.

#include <vux/editlist/lists/VUXListBox.h>

#include <vux/core/text/VUXCodedStrings.h>
#include <vux/platform/runtime/FunctionRef.h>

namespace vux {
namespace {

struct TRow {
  std::string text;
  TItemData data;
  std::vector<std::string> keys;  ///< the parts that it is sorted by
};

using TRowOrder = TFunctionRef<int(const TRow& row, const TRow& pivot)>;

/// Unlike the standard sort it ends, and stays within the rows, whatever the comparison answers.
void QuickSort(std::span<const TRow*> rows, TRowOrder compare) {
  while (rows.size() > 1) {
    const std::ptrdiff_t last = std::ssize(rows) - 1;
    const TRow* pivot = rows[last / 2];
    std::ptrdiff_t up = 0;
    std::ptrdiff_t down = last;
    while (up <= down) {
      while (up < last && rows[up] != pivot && compare(*rows[up], *pivot) < 0) ++up;
      while (down > 0 && rows[down] != pivot && compare(*rows[down], *pivot) > 0) --down;
      if (up <= down) std::swap(rows[up++], rows[down--]);
    }
    // Recursing into the shorter side alone keeps the stack shallow.
    auto shorter = rows.first(down + 1);
    auto longer = rows.subspan(up);
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    QuickSort(shorter, compare);
    rows = longer;
  }
}

/// Gives the list other rows, with the selection and the view in the same places.
void ReplaceRows(TCustomListBox& list, std::span<const TRow* const> rows) {
  const int top = list.TopIndex();
  const int current = list.ItemIndex();
  std::vector<int> selected;
  for (int index = 0; list.MultiSelect() && index < list.Count(); ++index) {
    if (list.Selected(index)) selected.push_back(index);
  }

  const TUpdateScope update(list.Items());
  list.Clear();
  for (int index = 0; const TRow* row : rows) list.Items().InsertObject(index++, row->text, row->data);
  for (const int index : selected) {
    if (list.HasItem(index)) list.SetSelected(index, true);
  }
  list.SetItemIndex(current);
  list.SetTopIndex(top);
}

}  // namespace

int TVUXListBox::AddLine(std::initializer_list<std::string_view> parts) {
  return Items().Add(VUXCodeString(parts, delimiter_));
}

int TVUXListBox::AddLine(std::span<const std::string> parts) { return Items().Add(VUXCodeString(parts, delimiter_)); }

std::string TVUXListBox::GetPartString(std::string_view row, int index) const {
  return VUXGetCodedString(row, delimiter_, index);
}

void TVUXListBox::SetItemPart(int row, int index, std::string_view value) {
  if (!list_->HasItem(row)) return;
  std::string text = Items()[row];
  VUXSetCodedString(text, value, delimiter_, index);
  Items().Put(row, text);
}

void TVUXListBox::SpecialSort(std::span<const int> columns) {
  if (Count() < 2 || list_->IsVirtual()) return;
  // The rows are sorted in memory: every exchange in the window would move all the rows behind.
  std::vector<TRow> rows;
  for (int index = 0, count = Count(); index < count; ++index) {
    TRow& row = rows.emplace_back(TRow{Items()[index], Items().Objects(index), {}});
    for (const int column : columns) row.keys.push_back(GetPartString(row.text, column));
  }
  std::vector<const TRow*> order;
  for (const TRow& row : rows) order.push_back(&row);

  const TLifeGuard alive(this);
  const int direction = sort_descending_ ? -1 : 1;
  QuickSort(order, [&](const TRow& row, const TRow& pivot) {
    if (alive && OnSSCompareItem) {
      std::int8_t result = 0;
      OnSSCompareItem(this, row.text, pivot.text, result);
      return direction * result;
    }
    const auto difference = row.keys <=> pivot.keys;
    return direction * ((difference > 0) - (difference < 0));
  });
  if (alive) ReplaceRows(*list_, order);
}

}  // namespace vux
