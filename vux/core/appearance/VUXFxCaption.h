#pragma once

#include <vux/core/appearance/VUX3DCaption.h>

namespace vux {

/// A caption effect that can also turn the text.
class TVUXFxCaption : public TVUX3DCaption {
  VUX_CLASS(TVUXFxCaption, TVUX3DCaption);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// A plain TVUX3DCaption leaves the angle and the position as they are.
  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;

  /// Degrees, counter-clockwise; 360 is stored as 0. Only a TrueType font can be turned.
  std::uint16_t Angle() const { return angle_; }
  void SetAngle(std::uint16_t value);

  /// Where the text starts in its rectangle. Measuring the text sets both.
  std::uint16_t PosX() const { return pos_x_; }
  void SetPosX(std::uint16_t value) { StoreAndNotify(pos_x_, value); }
  std::uint16_t PosY() const { return pos_y_; }
  void SetPosY(std::uint16_t value) { StoreAndNotify(pos_y_, value); }

  /// Sets both without a notification.
  void SetPosXY(std::uint16_t x, std::uint16_t y);

 private:
  std::uint16_t angle_ = 0;
  std::uint16_t pos_x_ = 0;
  std::uint16_t pos_y_ = 0;
};

}  // namespace vux
