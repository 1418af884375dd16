#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/appearance/VUXLED.h>

namespace vux {

/// Whether an LED label shows its Caption or its Value.
VUX_ENUM(TVUXLEDStyle, lsString, lsInteger);

/// A display of LED digits, opaque and black at first. It declares "Digits", "LED", "Style" and "Value".
class TVUXLEDCustomLabel : public TVUXGraphicControl {
  VUX_CLASS(TVUXLEDCustomLabel, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXLEDCustomLabel();

  /// Its BackColor follows the label's Color.
  TVUXLED& LED() { return led_; }
  const TVUXLED& LED() const { return led_; }
  void SetLED(const TVUXLED& value) { led_.Assign(value); }

  TVUXLEDStyle Style() const { return style_; }
  void SetStyle(TVUXLEDStyle value) { StoreAndNotify(style_, value); }
  int Value() const { return value_; }
  void SetValue(int value);

  /// The cells that Value takes, its sign included. 0 is ignored.
  std::uint8_t Digits() const { return digits_; }
  void SetDigits(std::uint8_t value);

  /// `value` with leading zeros; dashes if it does not fit.
  std::string ValueString(int value) const;
  virtual std::string GetLabelText() const;

  void SetAutoSize(bool value) override;

  /// Takes the size of the text.
  void CalcBoundsRect();

  void GetChange(TObject* sender) override;
  void Loaded() override;

 protected:
  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  void ShareColor();

  TVUXLED led_;
  int value_ = 0;
  TVUXLEDStyle style_ = TVUXLEDStyle::lsString;
  std::uint8_t digits_ = 2;
};

}  // namespace vux
