#pragma once

#include <vux/platform/windowing/ActionLink.h>

namespace vux {

class TControl;

/// Keeps a control's caption, state, hint and help context in step with its action, for as long as the control has
/// no value of its own.
class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl& client) : client_(client) {}

  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHelpContextLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;

  void SetCaption(std::string_view value) override;
  void SetEnabled(bool value) override;
  void SetHelpContext(int value) override;
  void SetHint(std::string_view value) override;
  void SetVisible(bool value) override;

 private:
  TControl& client_;
};

}  // namespace vux
