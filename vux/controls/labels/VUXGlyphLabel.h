#pragma once

#include <vux/controls/labels/VUXCustomGlyphLabel.h>

namespace vux {

/// A label with a picture from an image list beside its text.
class TVUXGlyphLabel : public TVUXCustomGlyphLabel {
  VUX_CLASS(TVUXGlyphLabel, TVUXCustomGlyphLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
