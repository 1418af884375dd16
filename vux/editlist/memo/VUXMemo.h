#pragma once

#include <vux/editlist/memo/VUXCustomMemo.h>

namespace vux {

/// A field for many lines of text.
class TVUXMemo : public TVUXCustomMemo {
  VUX_CLASS(TVUXMemo, TVUXCustomMemo);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
