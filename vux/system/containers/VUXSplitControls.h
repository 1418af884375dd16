#pragma once

// The split controls. Their panes are numbered clockwise from the top left.

#include <vux/system/containers/VUXCustomSplitControl.h>

namespace vux {

/// Two panes and one bar.
class TVUX2PaneSplitCtrl : public TVUXCustomSplitControl {
  VUX_CLASS(TVUX2PaneSplitCtrl, TVUXCustomSplitControl);
};

/// A second bar divides the side of the main one that SplitterPlace names.
class TVUX3PaneSplitCtrl : public TVUXCustomSplitControl {
  VUX_CLASS(TVUX3PaneSplitCtrl, TVUXCustomSplitControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUX3PaneSplitCtrl() : TVUXCustomSplitControl(3, 2) {}

 protected:
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;
};

/// Two bars that cross, and can be dragged together there.
class TVUX4PaneSplitCtrl : public TVUXCustomSplitControl {
  VUX_CLASS(TVUX4PaneSplitCtrl, TVUXCustomSplitControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUX4PaneSplitCtrl() : TVUXCustomSplitControl(4, 2) {}

 protected:
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;
};

/// Each side of the main bar has a bar of its own.
class TVUX4Pane3SplitCtrl : public TVUXCustomSplitControl {
  VUX_CLASS(TVUX4Pane3SplitCtrl, TVUXCustomSplitControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUX4Pane3SplitCtrl() : TVUXCustomSplitControl(4, 3) {}

 protected:
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;
};

}  // namespace vux
