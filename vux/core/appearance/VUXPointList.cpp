#include <vux/core/appearance/VUXPointList.h>

#include <vux/platform/runtime/Exception.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vux {
namespace {

/// The point held to what 16 signed bits can hold, so that an outline beyond them keeps its shape at the edge instead
/// of wrapping to the other side.
TPoint Narrowed(TPoint point) {
  constexpr int kLeast = std::numeric_limits<std::int16_t>::min();
  constexpr int kMost = std::numeric_limits<std::int16_t>::max();
  return {std::clamp<int>(point.x, kLeast, kMost), std::clamp<int>(point.y, kLeast, kMost)};
}

}  // namespace

void TVUXPointList::Assign(const TPersistent& source) {
  const auto* list = dynamic_cast<const TVUXPointList*>(&source);
  if (list == nullptr) return Base::Assign(source);
  if (list == this) return;
  points_ = list->points_;
  GetChange(this);
}

TPoint TVUXPointList::GetPoint(int index) const {
  return index < Count() ? points_[CheckedIndex(index, points_.size())] : TPoint();
}

void TVUXPointList::PutPoint(int index, TPoint point) {
  if (index >= Count()) return;
  points_[CheckedIndex(index, points_.size())] = Narrowed(point);
  GetChange(this);
}

void TVUXPointList::AddPoint(TPoint point) {
  points_.push_back(Narrowed(point));
  GetChange(this);
}

void TVUXPointList::DeletePoint(int index) {
  Delete(index);
  GetChange(this);
}

void TVUXPointList::Delete(int index) {
  CheckedIndex(index, points_.size());
  points_.erase(points_.begin() + index);
}

void TVUXPointList::Clone(TVUXPointList* dest) const {
  if (dest == nullptr || dest == this) return;
  // A handler of `dest` may change or free either list.
  const std::vector<TPoint> points = points_;
  const TLifeGuard alive(dest);
  dest->Clear();
  for (const TPoint point : points) {
    if (alive) dest->AddPoint(point);
  }
}

void TVUXPointList::EndUpdate(bool notify) {
  if (update_count_ > 0) --update_count_;
  if (notify) GetChange(this);
}

void TVUXPointList::GetChange(TObject* sender) {
  if (update_count_ == 0) OnChange(sender);
}

}  // namespace vux
