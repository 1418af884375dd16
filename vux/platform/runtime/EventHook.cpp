#include <vux/platform/runtime/EventHook.h>

namespace vux {
namespace {

/// The installed hooks form a list, in which one that goes finds those in front of it.
TEventHook* newest_hook = nullptr;

}  // namespace

/// Shared with the entry, so that whoever has saved the entry of a removed hook still reaches the handlers behind it.
struct TEventHook::TLink {
  TNotifyEvent handler;
  TNotifyEvent next;
};

void TEventHook::Install(const TObject& owner, TNotifyEvent& event, TNotifyEvent handler) {
  Remove();
  owner_ = &owner;
  event_ = &event;
  link_ = std::make_shared<TLink>(TLink{std::move(handler), event});
  entry_ = [link = link_, owner_alive = owner_](TObject* sender) {
    link->handler(sender);
    if (owner_alive) link->next(sender);
  };
  event = entry_;
  older_hook_ = std::exchange(newest_hook, this);
}

void TEventHook::Remove() {
  if (!link_) return;
  if (owner_ && *event_ == entry_) *event_ = link_->next;

  TEventHook** place = &newest_hook;
  for (; *place != this; place = &(*place)->older_hook_) {
    TNotifyEvent& next = (*place)->link_->next;
    if (next == entry_) next = link_->next;
  }
  *place = older_hook_;

  link_->handler = nullptr;
  link_ = nullptr;
  entry_ = nullptr;
}

}  // namespace vux
