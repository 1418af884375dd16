#pragma once

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/Enum.h>

namespace vux {

/// The options of the bitmap and gradient painters. Each number is the option's bit in the 16-bit form of the set.
enum class TVUXDrawFlag : std::uint8_t {
  dsfClip = 0,      ///< $0001 The clipping routines and the gradients stay inside their rectangle.
  dsfBuffered = 2,  ///< $0004 A gradient is painted off screen first.

  // Where a picture goes; of several, the last counts. Without any it lies at the top left, in its own size.
  dsfCenter = 3,   ///< $0008
  dsfStretch = 4,  ///< $0010
  dsfTile = 5,     ///< $0020 The tiles are whole, and the last ones overhang.

  // How it gets there; dsfBrushCopy goes before dsfMask, and that before dsfTransparent.
  dsfTransparent = 6,  ///< $0040 Leaves out the pixels of the transparent colour.
  dsfBrushCopy = 7,    ///< $0080 Puts the given colour in place of the bitmap's own transparent colour.
  dsfMask = 8,         ///< $0100 Through a mask, where the picture is black wherever the mask is white.

  // With dsfStretch these keep the proportions. Both together give the largest size that fits.
  dsfKeepHeight = 9,  ///< $0200 Takes the rectangle's height.
  dsfKeepWidth = 10,  ///< $0400 Takes the rectangle's width.

  dsfPalette = 12,  ///< $1000 Selects and realizes the palette, which then stays in the canvas.
};

using TVUXDrawFlags = TSet<TVUXDrawFlag>;

/// Whether a painter that was given `flags` has to deal with the palette itself. It does not on a display of up to
/// 256 colours if the application has the option aoAutoRealizePalette.
bool VUXUsesPalette(TVUXDrawFlags flags);

/// Selects `palette`, if there is one, for the foreground and realizes it.
void VUXRealizePalette(HDC dc, HPALETTE palette);

/// What dsfClip asks for, to be given to TReplacedClip. Clipping is in device coordinates, so a graphic control
/// passes its Left and Top as `clip_offset`.
inline std::optional<TRect> VUXClipRectFor(TVUXDrawFlags flags, const TRect& rect, TPoint clip_offset) {
  if (!flags.Contains(TVUXDrawFlag::dsfClip)) return std::nullopt;
  return rect.Moved(clip_offset);
}

}  // namespace vux
