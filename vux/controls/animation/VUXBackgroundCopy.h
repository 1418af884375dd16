#pragma once

#include <vux/platform/graphics/Bitmap.h>

namespace vux {

class TControl;

/// What lies behind a graphic control, kept so that the control can show a new frame without its parent's help.
class TVUXBackgroundCopy {
 public:
  void MarkStale() { is_stale_ = true; }

  /// Gives the memory back.
  void Release();

  /// Takes the copy anew if it is stale: from the parent's back bitmap with `from_provider`, and otherwise by having
  /// the parent paint itself off screen. Unlike a copy of the screen, that shows no other window and no old frame.
  void Refresh(TControl& control, bool from_provider);
  /// The same for the part `part` of the control's client area alone, which is all that the copy then holds: a control
  /// may be larger than any bitmap. A copy that holds all of that part is not taken anew.
  void Refresh(TControl& control, bool from_provider, const TRect& part);

  /// The control's Paint begins with this, and ends at once if it is true: the parent is painting for the copy, and
  /// has now drawn all that lies under the control.
  bool Intercept(const TCanvas& canvas);

  /// Copies `area`, which lies within the part that was copied, to the same place of a canvas that has the control's
  /// coordinates.
  void Draw(TCanvas& canvas, const TRect& area) const {
    canvas.CopyRect(area, bitmap_.Canvas(), area.Moved(-part_.TopLeft()));
  }

 private:
  void PaintParent(TControl& control);

  TBitmap bitmap_;  ///< The part `part_` of what lies behind a client area of the size `size_`.
  TRect part_;
  TSize size_;
  HDC parent_dc_ = nullptr;  ///< Where the parent is painting just now.
  bool is_stale_ = true;
};

}  // namespace vux
