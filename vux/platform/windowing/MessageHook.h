#pragma once

#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

/// Sees every message of a control, graphic or windowed, before its `WndProc` does: also those of `Perform`, and
/// those of each new window. Several on one control come and go in any order, the newest being asked first. A hook
/// whose control dies is detached.
///
/// The handler calls `CallNext` for what it lets through. It may detach or destroy the hook.
class TMessageHook {
 public:
  explicit TMessageHook(TMessageHandler handler) : handler_(std::move(handler)) {}
  TMessageHook(const TMessageHook&) = delete;
  TMessageHook& operator=(const TMessageHook&) = delete;
  ~TMessageHook() { Detach(); }

  /// Leaves the present control, if it is another.
  void Attach(TControl& control);
  void Detach();

  /// Null while detached.
  TControl* Control() const;

  /// From within the handler, even after `Detach`: hands a message to the older hooks and then to the control.
  void CallNext(TMessage& message) const;

 private:
  friend class TControl;

  TMessageHandler handler_;
  TWeakRef<TControl> control_;  // kept after Detach, for CallNext
  TMessageHook* older_ = nullptr;
  std::uint64_t serial_ = 0;  // rises with each attachment
  bool is_attached_ = false;
};

}  // namespace vux
