#pragma once

#include <vux/platform/windowing/ScrollingWinControl.h>

namespace vux {

/// A framed area that scrolls the controls in it.
class TScrollBox : public TScrollingWinControl {
  VUX_CLASS(TScrollBox, TScrollingWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TScrollBox();

  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;

 private:
  TBorderStyle border_style_ = TBorderStyle::bsSingle;
};

}  // namespace vux
