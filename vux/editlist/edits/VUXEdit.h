#pragma once

#include <vux/editlist/edits/VUXCustomEdit.h>

namespace vux {

/// A field for one line of text.
class TVUXEdit : public TVUXCustomEdit {
  VUX_CLASS(TVUXEdit, TVUXCustomEdit);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
