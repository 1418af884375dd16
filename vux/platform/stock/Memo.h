#pragma once

#include <vux/platform/stock/Edit.h>

namespace vux {

/// The system's edit for several lines, which wrap at its width.
class TMemo : public TEdit {
  VUX_CLASS(TMemo, TEdit);

 public:
  TMemo();

  /// Whether the memo keeps Enter and Escape from the form's buttons.
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  /// Whether Tab is typed, in place of moving the focus.
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;

 private:
  bool want_returns_ = true;
  bool want_tabs_ = false;
};

}  // namespace vux
