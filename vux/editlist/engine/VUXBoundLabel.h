#pragma once

#include <vux/controls/labels/VUXSimpleLabel.h>

namespace vux {

/// The label that an edit owns and keeps beside itself; see TVUXBaseEdit::SetHasLabel.
class TVUXBoundLabel : public TVUXSimpleLabel {
  VUX_CLASS(TVUXBoundLabel, TVUXSimpleLabel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void CorrectBounds() override;

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
