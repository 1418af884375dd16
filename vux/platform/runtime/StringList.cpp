#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/StringList.h>

#include <algorithm>

namespace vux {
namespace {

bool ComesBefore(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) < 0; }

}  // namespace

TStringList::TStringList(std::initializer_list<std::string_view> strings) {
  for (const std::string_view text : strings) items_.push_back({std::string(text)});
}

template <class Edit>
void TStringList::Modify(Edit edit) {
  const TLifeGuard alive(this);
  Changing();
  if (!alive) return;
  edit();
  Changed();
}

std::string TStringList::Get(int index) const { return Item(index).text; }

TItemData TStringList::Objects(int index) const { return Item(index).data; }

void TStringList::SetObjects(int index, TItemData data) {
  Modify([&] { Item(index).data = data; });
}

int TStringList::AddObject(std::string_view text, TItemData data) {
  const int index = sorted_ ? LowerBound(text) : Count();
  if (HoldsAt(index, text)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError) throw EStringListError("String list does not allow duplicates");
  }
  InsertItem(index, {std::string(text), data});
  return index;
}

void TStringList::Put(int index, std::string_view text) {
  RequireUnsorted();
  Modify([&] { Item(index).text = text; });
}

void TStringList::InsertObject(int index, std::string_view text, TItemData data) {
  RequireUnsorted();
  InsertItem(index, {std::string(text), data});
}

void TStringList::Exchange(int index1, int index2) {
  RequireUnsorted();
  Modify([&] { std::swap(Item(index1), Item(index2)); });
}

void TStringList::Move(int from, int to) {
  RequireUnsorted();
  Base::Move(from, to);
}

void TStringList::Delete(int index) {
  Modify([&] { items_.erase(items_.begin() + CheckedIndex(index, items_.size())); });
}

void TStringList::Clear() {
  if (!items_.empty()) Modify([&] { items_.clear(); });
}

int TStringList::IndexOf(std::string_view text) const {
  if (!sorted_) return Base::IndexOf(text);
  const int index = LowerBound(text);
  return HoldsAt(index, text) ? index : -1;
}

void TStringList::Sort() {
  if (sorted_ || items_.size() < 2) return;
  Modify([&] { std::ranges::stable_sort(items_, ComesBefore, &TItem::text); });
}

void TStringList::SetSorted(bool value) {
  const TLifeGuard alive(this);
  if (value) Sort();
  if (alive) sorted_ = value;
}

void TStringList::Changing() {
  if (!IsUpdating()) OnChanging(this);
}

void TStringList::Changed() {
  if (!IsUpdating()) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) { updating ? Changing() : Changed(); }

const TStringList::TItem& TStringList::Item(int index) const { return items_[CheckedIndex(index, items_.size())]; }

TStringList::TItem& TStringList::Item(int index) { return items_[CheckedIndex(index, items_.size())]; }

void TStringList::InsertItem(int index, TItem item) {
  Modify([&] { items_.insert(items_.begin() + CheckedIndex(index, items_.size() + 1), std::move(item)); });
}

void TStringList::RequireUnsorted() const {
  if (sorted_) throw EStringListError("Operation not allowed on a sorted string list");
}

int TStringList::LowerBound(std::string_view text) const {
  return static_cast<int>(std::ranges::lower_bound(items_, text, ComesBefore, &TItem::text) - items_.begin());
}

bool TStringList::HoldsAt(int index, std::string_view text) const {
  return index < Count() && AnsiSameText(Item(index).text, text);
}

}  // namespace vux
