#pragma once

#include <vux/core/base/VUXCustomComponent.h>

#include <vector>

namespace vux {

class TVUXBaseContainer;

/// Tells its owner when a container changes. Either side may be freed first.
class TVUXChangeLink : public TObject {
 public:
  ~TVUXChangeLink() override;

  /// The sender is the container.
  TNotifyEvent OnChange;

  /// The container that the link is registered with, or null.
  TVUXBaseContainer* Sender() const { return sender_; }

  virtual void Change();

 protected:
  /// The container is being freed and has let go of the link.
  virtual void SenderFreed() {}

 private:
  friend class TVUXBaseContainer;

  TVUXBaseContainer* sender_ = nullptr;
};

/// The base of all containers: a component that reports its changes to any number of links.
class TVUXBaseContainer : public TVUXCustomComponent {
  VUX_CLASS(TVUXBaseContainer, TVUXCustomComponent);

 public:
  /// Tells the links, in the order of their registration and even during an update; then fires OnChange.
  void Change() override;

  /// A link that is registered twice is told twice. It leaves any other container that it was registered with.
  void RegisterChanges(TVUXChangeLink& link);
  void UnRegisterChanges(TVUXChangeLink& link);

 protected:
  void BeforeDestruction() override;

 private:
  std::vector<TVUXChangeLink*> links_;
};

}  // namespace vux
