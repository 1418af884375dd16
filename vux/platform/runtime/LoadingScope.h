#pragma once

namespace vux {

/// Marks the time in which stored values are put into an object's properties. They arrive one by one, so an object
/// whose properties depend on each other may have to put up with a state that it would otherwise refuse.
class [[nodiscard]] TLoadingScope {
 public:
  TLoadingScope() { ++depth_; }
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;
  ~TLoadingScope() { --depth_; }

  static bool IsOpen() { return depth_ > 0; }

 private:
  static inline thread_local int depth_ = 0;
};

}  // namespace vux
