/*
 * Keeps the strings, data and current index of a list in one of two places, chosen by
 * `is_in_window_`: the control's window, reached through the messages in `messages_`, or
 * `entries_` and `current_`. MoveToWindow and TakeFromWindow carry the contents across and switch
 * the flag, and the other operations ask it where to look. Sort handles the entries alone, so it
 * needs the contents to be out of the window.
 */
#include <vux/platform/stock/ListItems.h>

#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/stock/ListControl.h>

#include <algorithm>
#include <ranges>

namespace vux {

LRESULT TListItems::Send(UINT msg, WPARAM wparam, LPARAM lparam) const { return control_.Perform(msg, wparam, lparam); }

int TListItems::SendText(UINT msg, int index, std::string_view text) {
  // The copy supplies the terminating null that a string view may lack, and it lives until Send
  // has returned.
  const LRESULT place = Send(msg, index, ToLParam(std::string(text).c_str()));
  if (place < 0) throw EOutOfResources("Unable to insert a line");
  return static_cast<int>(place);
}

int TListItems::Count() const { return static_cast<int>(is_in_window_ ? Send(messages_.count) : std::ssize(entries_)); }

std::string TListItems::Get(int index) const {
  CheckedIndex(index, Count());
  if (!is_in_window_) return entries_[index].text;
  // The system answers -1 on failure, which as a size would be enormous, hence the lower bound of
  // 0. The length may also be reported as more than the text has, so the second resize cuts the
  // string to what was really copied.
  std::string text(std::max<LRESULT>(Send(messages_.text_length, index), 0), '\0');
  text.resize(std::max<LRESULT>(Send(messages_.text, index, ToLParam(text.data())), 0));
  return text;
}

void TListItems::Put(int index, std::string_view text) {
  const TItemData data = Objects(index);
  const int current = Current();
  const bool was_selected = IsSelected(index);
  // In this order the list is never shorter than before, which might scroll it.
  InsertObject(index, text, data);
  // Remove, unlike Delete, does not tell the control that an item has gone. With item 1 current,
  // Put(1) first moves the current index to 2, then loses it here as the old item goes; Select
  // brings it back to 1.
  Remove(index + 1);
  if (was_selected) Select(index, true);
  if (Current() != current) SetCurrent(current);
}

TItemData TListItems::Objects(int index) const {
  CheckedIndex(index, Count());
  return is_in_window_ ? Send(messages_.data, index) : entries_[index].data;
}

void TListItems::SetObjects(int index, TItemData data) {
  CheckedIndex(index, Count());
  if (is_in_window_) {
    Send(messages_.set_data, index, data);
  } else {
    entries_[index].data = data;
  }
}

int TListItems::Add(std::string_view text) {
  // The window's own search for the place would be misled by pinned items.
  if (is_in_window_ && control_.PinnedCount() == 0) return SendText(messages_.add, 0, text);
  const int index = control_.Sorted() ? SortedPlace(text) : Count();
  Insert(index, text);
  return index;
}

int TListItems::SortedPlace(std::string_view text) const {
  const int first = std::min(control_.PinnedCount(), Count());
  const auto indexes = std::views::iota(first, Count());
  const auto comes_earlier = [&](int index) { return AnsiCompareText(Get(index), text) <= 0; };
  // A binary search, which relies on the items after the pinned ones being in order already. Equal
  // texts count as earlier, so a new one goes behind them. With one pinned item followed by "a"
  // and "c", "b" gets 1 + 1 = 2.
  return first + static_cast<int>(std::ranges::partition_point(indexes, comes_earlier) - indexes.begin());
}

void TListItems::Insert(int index, std::string_view text) {
  // The limit is one past the count, so that an index equal to Count() appends.
  CheckedIndex(index, Count() + 1);
  if (is_in_window_) {
    SendText(messages_.insert, index, text);
    return;
  }
  entries_.insert(entries_.begin() + index, TEntry{std::string(text)});
  // The current index follows its item down; -1 is below any valid index and stays.
  if (current_ >= index) ++current_;
}

void TListItems::Delete(int index) {
  CheckedIndex(index, Count());
  Remove(index);
  control_.ItemDeleted(index);
}

void TListItems::Remove(int index) {
  if (is_in_window_) {
    Send(messages_.remove, index);
  } else {
    entries_.erase(entries_.begin() + index);
    // With item 3 current, removing item 1 makes it 2, and removing item 3 itself leaves -1.
    if (current_ >= index) current_ = current_ == index ? -1 : current_ - 1;
  }
}

void TListItems::Clear() {
  if (is_in_window_) Send(messages_.reset);
  entries_.clear();
  current_ = -1;
  control_.ItemsCleared();
}

int TListItems::Current() const { return is_in_window_ ? static_cast<int>(Send(messages_.current)) : current_; }

void TListItems::SetCurrent(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  if (is_in_window_) Send(messages_.set_current, current_);
}

void TListItems::Select(int index, bool selected) {
  if (selected != IsSelected(index)) SetCurrent(selected ? index : -1);
}

void TListItems::SetUpdateState(bool updating) {
  if (!is_in_window_) return;
  Send(WM_SETREDRAW, !updating);
  // Turning redrawing on again does not repaint what changed in the meantime, so the whole window
  // is invalidated.
  if (!updating) RedrawWindow(control_.WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TListItems::MoveToWindow() {
  // Until the window has them all, whoever measures an item reads it from here.
  Send(WM_SETREDRAW, FALSE);
  FillWindow();
  is_in_window_ = true;
  // Assigning a new vector gives the memory back, and ReadWindow later appends to a list that has
  // to be empty.
  entries_ = std::vector<TEntry>();
  if (current_ >= 0) SetCurrent(current_);
  // Turns drawing back on, unless an update is still in progress. It has an effect only because
  // the flag is already set.
  SetUpdateState(IsUpdating());
}

void TListItems::FillWindow() {
  for (int index = 0; index < std::ssize(entries_); ++index) {
    // The insert message keeps the given place even in a sorted window, so pinned items stay on
    // top.
    SendText(messages_.insert, index, entries_[index].text);
    if (entries_[index].data != 0) Send(messages_.set_data, index, entries_[index].data);
  }
}

void TListItems::TakeFromWindow() {
  if (!is_in_window_) return;
  // The current index and the items are read while the flag still sends the questions to the
  // window; cleared earlier, it would turn them to the empty entries.
  current_ = Current();
  ReadWindow();
  is_in_window_ = false;
}

void TListItems::ReadWindow() {
  for (int index = 0, count = Count(); index < count; ++index) {
    entries_.push_back({Get(index), Objects(index), IsSelected(index)});
  }
}

void TListItems::Sort() {
  const int count = static_cast<int>(entries_.size());
  std::vector<int> order;
  for (int index = 0; index < count; ++index) order.push_back(index);
  std::sort(order.begin() + std::min(control_.PinnedCount(), count), order.end(), [this](int a, int b) {
    const int difference = AnsiCompareText(entries_[a].text, entries_[b].text);
    // Equal texts keep their former order, which std::sort alone does not promise.
    return difference != 0 ? difference < 0 : a < b;
  });

  std::vector<TEntry> sorted;
  for (const int index : order) sorted.push_back(std::move(entries_[index]));
  entries_ = std::move(sorted);
  // `order` holds the old index for each new place. For "c", "a", "b" it is 1, 2, 0, so a current
  // index of 0 becomes 2. An index of -1 is not found and stays.
  if (const auto place = std::ranges::find(order, current_); place != order.end()) {
    current_ = static_cast<int>(place - order.begin());
  }
}

}  // namespace vux
