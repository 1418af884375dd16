#pragma once

#include <vux/controls/choices/VUXCustomButtonGroup.h>

namespace vux {

/// Makes `Root` a button of a group, which must be its owner. The group hears its keys, too.
template <std::derived_from<TVUXButtonControl> Root>
class TVUXGroupButton : public Root {
 public:
  /// The group places its buttons.
  void ChangeScale(int, int) override {}

 protected:
  TVUXCustomButtonGroup& Group() const { return *group_; }

  void AfterConstruction() override {
    Root::AfterConstruction();
    group_ = &dynamic_cast<TVUXCustomButtonGroup&>(*this->Owner());
    this->IncludeStyle({TControlStyleFlag::csReplicatable});
    this->SetVisible(false);
    this->SetParentShowHint(false);
    this->SetTransparent(true);
    group_->RegisterButton(*this);
    this->SetEnabled(group_->Enabled());
    this->SetParent(group_);
  }

  void BeforeDestruction() override {
    if (group_) group_->UnRegisterButton(*this);
    Root::BeforeDestruction();
  }

  bool CanModify() const override { return group_->CanModify(); }

  /// Whether the group gets this key message after the button.
  virtual bool SharesKeyMessage(UINT msg) const { return msg == WM_KEYDOWN || msg == WM_CHAR; }

  void Dispatch(TMessage& message) override {
    const TMessage original = message;
    const TLifeGuard alive(this);
    Root::Dispatch(message);
    if (!alive || !SharesKeyMessage(original.Msg)) return;
    group_->Perform(original.Msg, original.WParam, original.LParam);
    const bool would_modify = original.Msg == WM_CHAR && (original.CharCode() == ' ' || original.CharCode() == '\b');
    if (alive && would_modify && !CanModify()) message = {.Msg = WM_CHAR, .LParam = message.LParam};
  }

 private:
  TWeakRef<TVUXCustomButtonGroup> group_;
};

}  // namespace vux
