#pragma once

#include <vux/platform/windowing/GraphicControl.h>

namespace vux::gallery {

/// Opens a section of a page: a bold caption, and a line from there to the right edge.
class THeading : public TGraphicControl {
  VUX_CLASS(THeading, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  THeading();

 protected:
  void Paint() override;
};

}  // namespace vux::gallery
