#pragma once

#include <vux/controls/base/VUXControl.h>
#include <vux/controls/base/VUXPictured.h>
#include <vux/core/drawing/VUXBackProvider.h>

namespace vux {

/// A graphic control with a picture and background effects. It declares kImageProperties and "BackFX". A descendant
/// that steps through the pictures itself writes `image_index_`, which tells nobody.
class TVUXBaseControl : public TVUXPictured<TVUXControl> {
  VUX_CLASS(TVUXBaseControl, TVUXPictured);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Whether the control copies its background from its parent's back bitmap.
  virtual bool CheckOptimized() const { return false; }

  /// A point of the parent's client area as seen one level further up; on a form, the point itself.
  TPoint BackMapPoint(int x, int y) const;

 protected:
  void Dispatch(TMessage& message) override;

  /// Paints `area` of a canvas that has the control's coordinates: with the parent's background if CheckOptimized
  /// holds and that can be had, and otherwise with Color.
  void PaintBackground(TCanvas& canvas, const TRect& area);

 private:
  void CMVUXBackChanged();
};

}  // namespace vux
