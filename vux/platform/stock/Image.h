#pragma once

#include <vux/platform/graphics/Picture.h>
#include <vux/platform/windowing/GraphicControl.h>

namespace vux {

/// Shows a picture.
class TImage : public TGraphicControl {
  VUX_CLASS(TImage, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TImage();

  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  void SetPicture(const TPicture& value) { picture_.Assign(value); }

  /// Whether the picture fills the control; if not, whether it lies in the middle or at the top left.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);

  /// Whether a bitmap's background colour is left out.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  bool CanAutoSize(int& new_width, int& new_height) override;
  void Paint() override;

 private:
  void PictureChanged(TObject* sender);

  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace vux
