#pragma once

#include <vux/controls/images/VUXCustomLImage.h>

namespace vux {

/// Shows one image of an image list.
class TVUXLImage : public TVUXCustomLImage {
  VUX_CLASS(TVUXLImage, TVUXCustomLImage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool CheckOptimized() const override { return Base::CheckOptimized() || MovesSilently(); }

 protected:
  void Paint() override;
};

}  // namespace vux
