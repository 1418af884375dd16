#pragma once

// The back-bitmap protocol: how a transparent control shows what lies behind it without asking its parent to repaint.
//
// A provider keeps its background in a bitmap. A transparent container passes its own provider's bitmap on, adding its
// position. A transparent control copies its area out of it with VUXDrawParentBack. Whoever changes the background
// sends CM_VUXBACKCHANGED to its children.

#include <vux/platform/runtime/Types.h>

namespace vux {

class TBitmap;
class TCanvas;
class TComponent;
class TControl;

/// Offers its children the picture of its background. A windowed control takes part by deriving from this.
class TVUXBackProvider {
 public:
  /// Whether there is a background to be had just now.
  virtual bool BackBitmapCheck() const = 0;

  /// Null if there is none.
  virtual TBitmap* BackBitmap() = 0;

  /// Where a point of the client area lies in the bitmap.
  virtual TPoint BackMapPoint(TPoint point) const = 0;

  /// Fills `dest` of a canvas whose origin lies at `src` of the client area: the part that is copied is `dest` moved
  /// by `src`. False, with nothing drawn, if there is no background.
  virtual bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) = 0;

 protected:
  ~TVUXBackProvider() = default;
};

/// A non-visual component that provides the background of the form that owns it. The bitmap is laid out in the form's
/// client coordinates.
class TVUXFormBackProvider : public TVUXBackProvider {
 public:
  TVUXFormBackProvider(const TVUXFormBackProvider&) = delete;
  TVUXFormBackProvider& operator=(const TVUXFormBackProvider&) = delete;

  /// The oldest one that `form` owns, or null. The search does not depend on how many components the form has.
  static TVUXFormBackProvider* Of(const TComponent& form);

  TPoint BackMapPoint(TPoint point) const override { return point; }
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) override;

 protected:
  /// `self` is the component that derives from this.
  explicit TVUXFormBackProvider(const TComponent& self);
  ~TVUXFormBackProvider();

 private:
  const TComponent& self_;
  TVUXFormBackProvider* older_;
};

/// The control's parent, or the provider of its parent form, if the parent has a window and a background to offer.
TVUXBackProvider* VUXFindBackProvider(const TControl& control);

/// Where the control's client area begins in its parent's.
TPoint VUXClientOffset(const TControl& control);

/// For a container that passes the background on: the bitmap that its parent offers, and where a point of its own
/// client area lies in that. Without one they give null and the point itself.
TBitmap* VUXParentBackBitmap(const TControl& control);
TPoint VUXMapToParentBack(const TControl& control, TPoint point);

/// Copies what lies behind `area` of the control's client area to the same coordinates of `canvas`, which may be that
/// of an off-screen bitmap. False, with nothing drawn, if the parent offers no background.
bool VUXDrawParentBack(const TControl& control, TCanvas& canvas, const TRect& area);

}  // namespace vux
