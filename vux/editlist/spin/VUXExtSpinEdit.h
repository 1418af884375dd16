#pragma once

#include <vux/editlist/spin/VUXCustomExtSpinEdit.h>

namespace vux {

/// A field for a whole number, a float or an amount, with arrows that step it.
class TVUXExtSpinEdit : public TVUXCustomExtSpinEdit {
  VUX_CLASS(TVUXExtSpinEdit, TVUXCustomExtSpinEdit);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
