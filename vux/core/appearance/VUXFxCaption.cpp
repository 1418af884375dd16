/*
 * Adds a rotation and a text position to a caption effect, and extends the copying and the summary
 * text of the base class to cover them.
 */
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/base/VUXPropertyTypes.h>

namespace vux {
namespace {

constexpr std::uint16_t kFullTurn = 360;
constexpr char kDegreeSign = '\xB0';

}  // namespace

void TVUXFxCaption::Describe(TClassBuilder<Self>& type) {
  type.Publish("Angle", &Self::Angle, &Self::SetAngle).As(kAngleType).Default(0);
  type.Publish("PosX", &Self::PosX, &Self::SetPosX).Default(0);
  type.Publish("PosY", &Self::PosY, &Self::SetPosY).Default(0);
}

void TVUXFxCaption::Assign(const TPersistent& source) {
  if (const auto* caption = dynamic_cast<const TVUXFxCaption*>(&source)) {
    angle_ = caption->angle_;
    SetPosXY(caption->pos_x_, caption->pos_y_);
  }
  Base::Assign(source);
}

std::string TVUXFxCaption::GetSetStr() const {
  std::string summary = Base::GetSetStr();
  if (angle_ == 0) return summary;
  // Without a 3D style the base text is dropped, so an angle of 90 reads "{ rot: 90", the degree
  // sign and "}".
  if (Style() == TVUXThreeDStyle::tdNone) {
    summary = "{";
  } else {
    // The last character gives way to a comma, since the return below adds its own closing brace.
    summary.back() = ',';
  }
  return summary + " rot: " + std::to_string(angle_) + kDegreeSign + '}';
}

void TVUXFxCaption::SetAngle(std::uint16_t value) {
  if (value == angle_) return;
  angle_ = value == kFullTurn ? 0 : value;
  Change();
}

void TVUXFxCaption::SetPosXY(std::uint16_t x, std::uint16_t y) {
  pos_x_ = x;
  pos_y_ = y;
}

}  // namespace vux
