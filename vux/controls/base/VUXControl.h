#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/platform/windowing/GraphicControl.h>

namespace vux {

/// The root of the library's graphic controls. It declares "About", "CtlXP", "OnBoundsChange" and kHoverEvents.
class TVUXControl : public TVUXMouseTracking<TVUXThemed<TVUXLibraryControl<TGraphicControl>>> {
  VUX_CLASS(TVUXControl, TVUXMouseTracking);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Between these, which nest, GetChange does not repaint. With `repaint` the outermost end does.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate(bool repaint);
  bool IsUpdating() const { return update_count_ > 0; }

  /// Invalidates, unless the control is updating or loading.
  void GetChange(TObject* sender) override;

  void SetBounds(int left, int top, int width, int height) override;

  TVUXBoundsChangeEvent OnBoundsChange;

 protected:
  /// Raises OnBoundsChange. Not called while loading.
  virtual void BoundsChange(TVUXBoundsChangeState state);

  // The events are raised only while the control is enabled.
  void MouseEnter() override;
  void MouseExit() override;

  /// Whether there is nothing to paint, so that the designer needs an outline.
  virtual bool GetEmpty() const { return true; }

  /// Fills the client area with Color. Leaves the brush solid in that colour, and the pen clear.
  void FillControl();
  void DrawDashedFrame();

 private:
  int update_count_ = 0;
};

}  // namespace vux
