#pragma once

#include <vux/platform/runtime/Event.h>

namespace vux {

/// Puts a handler in front of whatever another object's event holds, for as long as the hook lives. Hooks on one
/// event may go in any order, and before or after the event's owner.
class TEventHook {
 public:
  TEventHook() = default;
  TEventHook(const TEventHook&) = delete;
  TEventHook& operator=(const TEventHook&) = delete;
  ~TEventHook() { Remove(); }

  /// `event` is a member of `owner`. Raising it then calls `handler`, and after that the handler it has now. A hook
  /// that is installed already is removed first.
  void Install(const TObject& owner, TNotifyEvent& event, TNotifyEvent handler);
  void Remove();

 private:
  struct TLink;

  TLifeGuard owner_;
  TNotifyEvent* event_ = nullptr;
  TNotifyEvent entry_;  ///< what stands for this hook in the chain
  std::shared_ptr<TLink> link_;
  TEventHook* older_hook_ = nullptr;
};

}  // namespace vux
