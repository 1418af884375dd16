#pragma once

#include <vux/editlist/browse/VUXCustomFileEdit.h>

namespace vux {

/// A field for the name of a file to open.
class TVUXFileOpenEdit : public TVUXCustomFileEdit {
  VUX_CLASS(TVUXFileOpenEdit, TVUXCustomFileEdit);
  static void Describe(TClassBuilder<Self>& type);

 protected:
  void AfterConstruction() override;
  void DoBrowse() override;
};

}  // namespace vux
