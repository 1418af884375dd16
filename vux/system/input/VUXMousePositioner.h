#pragma once

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/system/input/VUXMouseBaseCtrl.h>

namespace vux {

/// Moves the mouse cursor onto its target.
class TVUXMousePositioner : public TVUXMouseBaseCtrl {
  VUX_CLASS(TVUXMousePositioner, TVUXMouseBaseCtrl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXAlignment Position() const { return position_; }
  void SetPosition(TVUXAlignment value) { position_ = value; }

  bool Execute() override { return ExecuteEnh(-1, -1); }

  /// To a point of the target, or to its centre if that lies outside it. An `x` of -1 goes by Position.
  bool ExecuteEnh(int x, int y);

 private:
  TVUXAlignment position_ = TVUXAlignment::agCenter;
};

}  // namespace vux
