/*
 * Holds the colour, thickness and visibility of one clock hand. Each setter goes through
 * StoreAndNotify, while Assign copies the three fields together and calls Change once.
 */
#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// The look of one hand of a clock.
class TVUXClockHand : public TVUXObject {
  VUX_CLASS(TVUXClockHand, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Both arguments have defaults, so explicit keeps a bare colour from converting to a hand.
  explicit TVUXClockHand(TColor color = clBlack, std::uint8_t thickness = 2) : color_(color), thickness_(thickness) {}

  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { StoreAndNotify(visible_, value); }
  std::uint8_t Thickness() const { return thickness_; }
  void SetThickness(std::uint8_t value) { StoreAndNotify(thickness_, value); }

 private:
  TColor color_;
  std::uint8_t thickness_;
  bool visible_ = true;
};

}  // namespace vux
