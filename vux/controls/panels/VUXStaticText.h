#pragma once

#include <vux/controls/base/VUXLabelOptions.h>
#include <vux/controls/panels/VUXCustomPanelFill.h>

namespace vux {

/// A caption in a window of its own, on a filled background.
class TVUXStaticText : public TVUXCustomPanelFill {
  VUX_CLASS(TVUXStaticText, TVUXCustomPanelFill);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXStaticText();

  /// The control that the caption's accelerator focuses.
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* value) { focus_control_ = value; }

  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value) { StoreAndNotify(show_accel_char_, value); }

  /// Honours the caption's line breaks. Long lines are not wrapped.
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { StoreAndNotify(multi_line_, value); }

  TVUXLabelOptions Options() const { return options_; }
  void SetOptions(TVUXLabelOptions value) { StoreAndNotify(options_, value); }

  void SetParent(TWinControl* parent) override;
  void SetAutoSize(bool value) override;
  void GetChange(TObject* sender) override;
  void Loaded() override;

 protected:
  void Dispatch(TMessage& message) override;
  void DrawCaption(const TRect& rect, TVUXAlignment alignment) override;

  /// With AutoSize and a parent, takes the size of the caption.
  virtual void CorrectBounds();

  /// The size follows the caption when that changes, and is free in between.
  bool CanAutoSize(int& /*new_width*/, int& /*new_height*/) override { return false; }

  std::string GetLabelText() const { return Caption(); }
  UINT GetOptionsFlag() const { return VUXLabelOptionFlags(options_); }

 private:
  TWeakRef<TWinControl> focus_control_;
  TVUXLabelOptions options_;
  bool show_accel_char_ = true;
  bool multi_line_ = false;
};

}  // namespace vux
