#include <vux/editlist/engine/VUXEditModel.h>

#include <vux/platform/runtime/Contract.h>

#include <algorithm>

namespace vux {

using enum TVUXChangeOrigin;

void TVUXEditHistory::Record(TVUXEditUndoEntry entry, TVUXChangeOrigin origin) {
  (origin == kUndo ? redo_ : undo_).push_back(std::move(entry));
  if (origin == kNew) redo_.clear();
}

const TVUXEditUndoEntry* TVUXEditHistory::Newest(TVUXChangeOrigin stack) const {
  const auto& entries = stack == kRedo ? redo_ : undo_;
  return entries.empty() ? nullptr : &entries.back();
}

TVUXEditUndoEntry TVUXEditHistory::TakeNewest(TVUXChangeOrigin stack) {
  Expects(!Stack(stack).empty(), "the stack is not empty");
  TVUXEditUndoEntry entry = std::move(Stack(stack).back());
  Stack(stack).pop_back();
  return entry;
}

void TVUXEditHistory::Clear(TVUXChangeOrigin stack) { Stack(stack).clear(); }

std::vector<TVUXEditUndoEntry>& TVUXEditHistory::Stack(TVUXChangeOrigin stack) {
  return stack == kRedo ? redo_ : undo_;
}

void TVUXEditModel::ExtendSelection(int from) {
  const TVUXTextRange old = text.Clamp(selection);
  int anchor = from;
  if (old.length > 0) {
    const bool is_inside = cursor > old.start && cursor < old.End();
    const bool moves_front_edge = is_inside             ? cursor > from
                                  : cursor <= old.start ? from == old.start
                                                        : from <= old.start;
    anchor = moves_front_edge ? old.End() : old.start;
  }
  selection = TVUXTextRange::Between(std::min(anchor, cursor), std::max(anchor, cursor));
}

TVUXTextRange TVUXEditModel::RangeToReplace(bool overwrite) const {
  const TVUXTextRange range = text.WithWholePairs(selection);
  return overwrite && range.length == 0 ? text.WithWholePairs({range.start, 1}) : range;
}

}  // namespace vux
