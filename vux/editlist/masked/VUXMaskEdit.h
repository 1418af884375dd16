#pragma once

#include <vux/editlist/masked/VUXCustomMaskEdit.h>

namespace vux {

/// A field for a number, an amount, a date, a time or a text of a fixed pattern.
class TVUXMaskEdit : public TVUXCustomMaskEdit {
  VUX_CLASS(TVUXMaskEdit, TVUXCustomMaskEdit);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
