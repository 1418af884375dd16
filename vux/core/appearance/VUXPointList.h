#pragma once

#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/runtime/Types.h>

#include <span>
#include <vector>

namespace vux {

/// The corners of a polygon. Each coordinate is held to what 16 bits with a sign can hold.
class TVUXPointList : public TPersistent {
  VUX_CLASS(TVUXPointList, TPersistent);

 public:
  TNotifyEvent OnChange;

  /// Takes the other list's points and notifies once. Given itself it does nothing.
  void Assign(const TPersistent& source) override;

  int Count() const { return static_cast<int>(points_.size()); }
  std::span<const TPoint> Points() const { return points_; }

  /// Past the end the first gives (0, 0) and the second does nothing. A negative index raises EListError.
  TPoint GetPoint(int index) const;
  void PutPoint(int index, TPoint point);

  void AddPoint(TPoint point);
  /// Raises EListError for an index that there is not.
  void DeletePoint(int index);

  /// These two notify nobody.
  void Clear() { points_.clear(); }
  void Delete(int index);

  /// Clears `dest`, if there is one, and adds the points to it one by one.
  void Clone(TVUXPointList* dest) const;

  /// Hold OnChange back. Unlike those of TVUXObject they nest.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate(bool notify);

  /// Fires OnChange, unless an update is open.
  void GetChange(TObject* sender);

 private:
  std::vector<TPoint> points_;
  int update_count_ = 0;
};

}  // namespace vux
