#pragma once

#include <vux/controls/choices/VUXButtonControl.h>

namespace vux {

/// One of several choices in a parent. Entering it checks it.
class TVUXRadioButton : public TVUXButtonControl {
  VUX_CLASS(TVUXRadioButton, TVUXButtonControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXRadioButton();

  bool GetChecked() const override { return checked_; }

  /// Checking unchecks the siblings and counts as a click.
  void SetChecked(bool value) override;

  void Click() override;

 protected:
  /// Whether `control`, a child of the same parent, is another choice of the same question.
  virtual bool isSibling(const TControl& control) const;

  TStandardGlyph StandardGlyph() const override;
  int PaintedState(int forced) const override { return forced != 0 ? forced - 1 : checked_; }
  TRect TextArea() const override { return {1, 0, Width() - 1, Height()}; }
  TRect FocusMark(const TVUXGlyphTextRects& layout) const override;
  void DoEnter() override;

 private:
  void UncheckSiblings();

  bool checked_ = false;
};

}  // namespace vux
