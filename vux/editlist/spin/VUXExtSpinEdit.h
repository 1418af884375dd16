#pragma once

#include <vux/editlist/spin/VUXCustomExtSpinEdit.h>

namespace vux {

/// A field for whole numbers, fractions or amounts, with arrows that step them.
class TVUXExtSpinEdit : public TVUXCustomExtSpinEdit {
  VUX_CLASS(TVUXExtSpinEdit, TVUXCustomExtSpinEdit);
};

}  // namespace vux
