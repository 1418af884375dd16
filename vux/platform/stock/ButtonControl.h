#pragma once

#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// The base of the controls on the system's button class. Windows decides what counts as a click.
class TButtonControl : public TWinControl {
  VUX_CLASS(TButtonControl, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TButtonControl();

  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;

 private:
  bool word_wrap_ = false;
};

}  // namespace vux
