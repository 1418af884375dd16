/*
 * Keeps the starts in two stacks that meet at the latest change: front_ holds positions and back_
 * distances from end_, with the nearest start last. An update moves the meeting point to the
 * change, drops the starts inside it, shifts end_, and cuts anew until a fresh start coincides
 * with an old one.
 */
#include <vux/editlist/memo/VUXStartList.h>

#include <vux/platform/runtime/Contract.h>

#include <algorithm>

namespace vux {

// With front_ {1, 5}, back_ {3, 8} and end_ 20 the starts are 1, 5, 12 and 17: index 2 reads
// back_[1], and 20 - 8 is 12.
int TVUXStartList::operator[](int index) const {
  return index < std::ssize(front_) ? front_[index] : end_ - back_[Count() - 1 - index];
}

int TVUXStartList::IndexOf(int pos) const {
  // Every start in front comes before every start behind, so one of the two is searched.
  if (back_.empty() || pos < end_ - back_.back()) {
    return std::max(static_cast<int>(std::ranges::upper_bound(front_, pos) - front_.begin()) - 1, 0);
  }
  const auto in_back = back_.end() - std::ranges::lower_bound(back_, end_ - pos);
  return static_cast<int>(front_.size() + in_back) - 1;
}

void TVUXStartList::Rebuild(int end, TNextStart next) {
  front_.resize(1);
  back_.clear();
  end_ = end;
  CutUntilKnown(next);
}

void TVUXStartList::Update(int first, TVUXTextRange removed, int inserted_length, TNextStart next) {
  Expects(removed.start >= 1 && removed.length >= 0 && removed.End() <= end_,
          "the change lies in the text that the list has heard of");
  Expects(first >= 0 && first < Count() && (*this)[first] <= removed.start, "the piece starts before the change");
  // The split and the drop use old positions, so both must come before end_ moves.
  SplitAfter(first);
  DropBefore(removed.End());
  end_ += inserted_length - removed.length;
  CutUntilKnown(next);
}

void TVUXStartList::SplitAfter(int index) {
  const auto move_last = [this](std::vector<int>& from, std::vector<int>& to) {
    to.push_back(end_ - from.back());
    from.pop_back();
  };
  while (std::ssize(front_) > index + 1) move_last(front_, back_);
  while (std::ssize(front_) < index + 1) move_last(back_, front_);
}

void TVUXStartList::DropBefore(int pos) {
  while (!back_.empty() && end_ - back_.back() < pos) back_.pop_back();
}

void TVUXStartList::CutUntilKnown(TNextStart next) {
  while (const std::optional<int> start = next(front_.back())) {
    DropBefore(*start);
    // Cutting ignores the text before a start, so from a shared start on the old ones still hold.
    if (!back_.empty() && end_ - back_.back() == *start) return;
    front_.push_back(*start);
  }
  back_.clear();
}

}  // namespace vux
