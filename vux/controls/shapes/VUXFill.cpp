#include <vux/controls/shapes/VUXFill.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXListPicture.h>

namespace vux {

void TVUXFill::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish("Caption", &Self::Caption);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish("Enabled");
  type.Publish("FillObject", &Self::FillObject);
  type.Publish(kImageProperties);
  VUXPublishCommonProperties(type);
}

bool TVUXFill::GetEmpty() const { return fill_object_.GetEmpty() && BevelExt() == 0 && caption_.Caption().empty(); }

void TVUXFill::GetChange(TObject* sender) {
  // Measuring a turned caption reports where its text starts, which is no change of the look.
  if (is_painting_) return;
  if (sender == &fill_object_) SetTransparent(fill_object_.GetTransparent());
  Invalidate();
}

void TVUXFill::GetIMLChange(TObject*) {
  VUXTakeListPicture(fill_object_, *this);
  GetChange(&fill_object_);
}

void TVUXFill::Paint() {
  if (IsLoading()) return;
  // The parent does not paint under an opaque control, and a style without its picture covers nothing.
  if (!Transparent() && fill_object_.GetEmpty()) FillControl();
  if (GetEmpty()) return Base::Paint();

  const TScopedMember painting(this, is_painting_, true);
  const TRect inside = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (inside.IsEmpty()) return;
  try {
    const TSavedClip clip(Canvas().Handle(), inside);
    fill_object_.FillCanvas(Canvas(), inside, Color());
    caption_.DrawCaption(Canvas(), caption_.Caption(), inside, VUXTextStyleOf(*this), Canvas().Brush().Color());
  } catch (const Exception&) {
    // An error message would uncover the control, and so come back for ever.
  }
}

}  // namespace vux
