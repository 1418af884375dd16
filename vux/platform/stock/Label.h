#pragma once

#include <vux/platform/windowing/GraphicControl.h>

#include <optional>

namespace vux {

VUX_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

/// A text on a form, whose accelerator can focus another control.
class TCustomLabel : public TGraphicControl {
  VUX_CLASS(TCustomLabel, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomLabel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* value);

  /// Whether an ampersand marks the accelerator instead of being shown.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool Transparent() const { return !HasStyle(csOpaque); }
  void SetTransparent(bool value);

  /// With word wrap, AutoSize changes the height only.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

  /// A right-justified label keeps its right edge.
  void AdjustSize() override;

  void Loaded() override;

 protected:
  bool CanAutoSize(int& new_width, int& new_height) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  UINT TextFlags() const;
  TSize TextSize(int width) const;
  /// How far the text's ink reaches past its extent; 0 with word wrap, whose lines depend on the width.
  int InkOverhang() const;
  void TextChanged();
  bool AnswersAccelerator(const TMessage& message) const;

  TWeakRef<TWinControl> focus_control_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextLayout layout_ = TTextLayout::tlTop;
  bool show_accel_char_ = true;
  bool word_wrap_ = false;
  mutable std::optional<int> ink_overhang_;  ///< measured once for each text, font, alignment and reading order
};

/// The label that a form holds.
class TLabel : public TCustomLabel {
  VUX_CLASS(TLabel, TCustomLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
