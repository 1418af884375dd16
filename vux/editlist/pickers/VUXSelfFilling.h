#pragma once

#include <vux/platform/stock/ListControl.h>

namespace vux {

/// A list or combo box that makes its own items: once it is loaded or, if it was made in code, when they are first
/// needed.
template <std::derived_from<TCustomListControl> Root>
class TVUXSelfFilling : public Root {
 public:
  void Loaded() override {
    const TLifeGuard alive(this);
    was_filled_ = true;
    Root::Loaded();
    if (alive) FillItems();
  }

 protected:
  virtual void FillItems() = 0;

  void ItemsNeeded() {
    if (this->IsLoading() || this->IsDesigning() || std::exchange(was_filled_, true)) return;
    if (this->Items().IsEmpty()) FillItems();
  }

  void CreateWnd() override {
    const TLifeGuard alive(this);
    Root::CreateWnd();
    if (alive) ItemsNeeded();
  }

 private:
  bool was_filled_ = false;
};

}  // namespace vux
