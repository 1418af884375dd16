#pragma once

#include <vux/platform/graphics/Color.h>

// The generator of the 3D effect button's pictures: it grows a bevel round the shape of a picture, ring by ring.

namespace vux {

class TBitmap;
class TVUXCaption;
class TVUXProgress;

/// The colours of a generated face.
struct TVUXFace3DColors {
  TColor transparent = clWhite;
  TColor light = clWhite;
  TColor shadow = clGray;
  TColor disabled = clWhite;
  TColor bevel = clBlack;
  /// With semi-transparency, pixels of `semi_source` become a checker of `transparent` and `semi`, and the bevel leaves
  /// out their edges.
  TColor semi = clBlack;
  TColor semi_source = clBlack;
};

/// Makes `up`, `down` and `disabled` from `source`, each 2 * `width` pixels wider and higher. With a progress bar it
/// shows how far it has come, lets the message loop run, and gives up at once, leaving the three pictures as they
/// were, when VUX3DEffectStopFlag() is set: then it answers false.
bool VUXDrawButton3D(const TBitmap& source, TBitmap& up, TBitmap& down, TBitmap& disabled,
                     const TVUXFace3DColors& colors, bool semi_transparent, int width, TVUXProgress* progress);

/// Set to stop a running VUXDrawButton3D. Each run of the 3D effect editor clears it before and after.
bool& VUX3DEffectStopFlag();

/// Replaces each pixel of `source_color` by a checker: `trans_color` where exactly one of x and y is even,
/// `other_color` elsewhere.
void VUXMakeBmpSemiTransparent(TBitmap& bitmap, TColor trans_color, TColor source_color, TColor other_color);

/// Sizes `bitmap` to the caption's text with its effects, fills it with silver and draws the text on it.
void VUXDrawCaptionFace(TVUXCaption& caption, TBitmap& bitmap);

}  // namespace vux
