#pragma once

#include <vux/controls/choices/VUXButtonControl.h>

namespace vux {

VUX_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

/// A check box with two states or three. It declares "Checked" and "State".
class TVUXCustomCheckBox : public TVUXButtonControl {
  VUX_CLASS(TVUXCustomCheckBox, TVUXButtonControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr std::uint8_t kStateCount = kEnumCount<TCheckBoxState>;

  TVUXCustomCheckBox();

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  bool GetChecked() const override { return state_ == TCheckBoxState::cbChecked; }
  void SetChecked(bool value) override;

  /// Whether Toggle passes through cbGrayed on its way to cbChecked.
  bool AllowGrayed() const { return allow_grayed_; }
  void SetAllowGrayed(bool value) { allow_grayed_ = value; }

  /// The number of states that a strip from the image list has; at least 1.
  std::uint8_t GlyphNumber() const { return glyph_number_; }
  void SetGlyphNumber(std::uint8_t value);
  int GetNumGlyphs() const override { return IMLEmpty() ? kStateCount : glyph_number_; }

  virtual void Toggle();

  /// Toggles unless the box is read-only, and raises OnClick either way.
  void Click() override;

 protected:
  /// The state to paint into a copy: a descendant that shows a record's field may answer with that of another record.
  virtual TCheckBoxState GetFieldState() const { return state_; }

  TStandardGlyph StandardGlyph() const override;
  int PaintedState(int /*forced*/) const override { return Ord(InState(csPaintCopy) ? GetFieldState() : state_); }
  TColor RedrawTransparentColor(const TBitmap& strip) const override { return strip.TransparentColor(); }
  void Accelerate() override { ToggleForUser(); }
  void KeyPress(char& key) override;

 private:
  void ToggleForUser();

  TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
  std::uint8_t glyph_number_ = kStateCount;
  bool allow_grayed_ = false;
};

class TVUXCheckBox : public TVUXCustomCheckBox {
  VUX_CLASS(TVUXCheckBox, TVUXCustomCheckBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
