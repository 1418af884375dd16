#pragma once

#include <vux/editlist/spin/VUXCustomSpinEdit.h>

namespace vux {

/// A field for a whole number, with a button that steps it.
class TVUXSpinEdit : public TVUXCustomSpinEdit {
  VUX_CLASS(TVUXSpinEdit, TVUXCustomSpinEdit);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
