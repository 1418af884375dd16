#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/StringList.h>

#include <algorithm>
#include <ranges>

namespace vux {
namespace {

bool ComesBefore(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) < 0; }

}  // namespace

TStringList::TStringList(std::initializer_list<std::string_view> strings) {
  for (const std::string_view text : strings) items_.Insert(items_.Size(), {std::string(text)});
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
  Modify([&] { items_.Erase(CheckedIndex(index, items_.Size())); });
}

void TStringList::Clear() {
  if (!items_.Empty()) Modify([&] { items_.Clear(); });
}

int TStringList::IndexOf(std::string_view text) const {
  if (!sorted_) return Base::IndexOf(text);
  const int index = LowerBound(text);
  return HoldsAt(index, text) ? index : -1;
}

void TStringList::Sort() {
  if (sorted_ || items_.Size() < 2) return;
  Modify([&] { std::ranges::stable_sort(items_.Straighten(), ComesBefore, &TItem::text); });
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

const TStringList::TItem& TStringList::Item(int index) const { return items_[CheckedIndex(index, items_.Size())]; }

TStringList::TItem& TStringList::Item(int index) { return items_[CheckedIndex(index, items_.Size())]; }

void TStringList::InsertItem(int index, TItem item) {
  Modify([&] { items_.Insert(CheckedIndex(index, items_.Size() + 1), std::move(item)); });
}

void TStringList::RequireUnsorted() const {
  if (sorted_) throw EStringListError("Operation not allowed on a sorted string list");
}

int TStringList::LowerBound(std::string_view text) const {
  const auto indices = std::views::iota(0, Count());
  const auto found =
      std::ranges::partition_point(indices, [&](int index) { return ComesBefore(Item(index).text, text); });
  return static_cast<int>(found - indices.begin());
}

bool TStringList::HoldsAt(int index, std::string_view text) const {
  return index < Count() && AnsiSameText(Item(index).text, text);
}

void TStringList::TItemRing::Insert(std::size_t index, TItem item) {
  if (count_ == slots_.size()) Grow();
  TItemRing& items = *this;
  if (index < count_ / 2) {
    head_ = (head_ == 0 ? slots_.size() : head_) - 1;
    for (std::size_t i = 0; i < index; ++i) items[i] = std::move(items[i + 1]);
  } else {
    for (std::size_t i = count_; i > index; --i) items[i] = std::move(items[i - 1]);
  }
  items[index] = std::move(item);
  ++count_;
}

void TStringList::TItemRing::Erase(std::size_t index) {
  TItemRing& items = *this;
  if (index < count_ / 2) {
    for (std::size_t i = index; i > 0; --i) items[i] = std::move(items[i - 1]);
    items[0] = {};
    head_ = head_ + 1 == slots_.size() ? 0 : head_ + 1;
  } else {
    for (std::size_t i = index; i + 1 < count_; ++i) items[i] = std::move(items[i + 1]);
    items[count_ - 1] = {};
  }
  --count_;
}

void TStringList::TItemRing::Clear() {
  std::vector<TItem>().swap(slots_);
  head_ = 0;
  count_ = 0;
}

std::span<TStringList::TItem> TStringList::TItemRing::Straighten() {
  std::ranges::rotate(slots_, slots_.begin() + static_cast<std::ptrdiff_t>(head_));
  head_ = 0;
  return std::span(slots_.data(), count_);
}

void TStringList::TItemRing::Grow() {
  // Doubling keeps adding at either end constant on average, and a few items in as little as they need.
  std::vector<TItem> slots(std::max<std::size_t>(1, 2 * slots_.size()));
  for (std::size_t i = 0; i < count_; ++i) slots[i] = std::move((*this)[i]);
  slots_.swap(slots);
  head_ = 0;
}

}  // namespace vux
