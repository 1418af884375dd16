#pragma once

#include <vux/platform/windowing/CustomControl.h>

namespace vux {

/// A bevelled surface with a caption that holds other controls. Its two bevels, and the margin of BorderWidth between
/// them, lie inside the client area.
class TCustomPanel : public TCustomControl {
  VUX_CLASS(TCustomPanel, TCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomPanel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);
  int BorderWidth() const { return margin_; }
  void SetBorderWidth(int value);

 protected:
  void AdjustClientRect(TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  int WidthOf(TBevelCut bevel) const { return bevel == TBevelCut::bvNone ? 0 : BevelWidth(); }
  void PaintBevel(TRect& rect, TBevelCut bevel);

  int margin_ = 0;
  TAlignment alignment_ = TAlignment::taCenter;
  TBorderStyle border_style_ = TBorderStyle::bsNone;
};

/// The panel that a form holds.
class TPanel : public TCustomPanel {
  VUX_CLASS(TPanel, TCustomPanel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
