#pragma once

#include <vux/system/decorators/VUXCustomFormFill.h>

namespace vux {

/// Tiles a picture of an image list over the client area of its owner form.
class TVUXBack : public TVUXCustomFormFill {
  VUX_CLASS(TVUXBack, TVUXCustomFormFill);

 protected:
  bool PaintClientArea(HDC dc) override;
};

}  // namespace vux
