#pragma once

// Drawing captions with their depth effect and rotation.

#include <vux/core/base/VUXTextStyles.h>
#include <vux/platform/runtime/Types.h>

#include <optional>
#include <span>
#include <string_view>

namespace vux {

class TCanvas;
class TVUX3DCaption;

/// Draws `text` into `rect` with the canvas's font, the DT_ `flags` and the effect of `caption`. Without a caption it
/// is a plain DrawText.
///
/// Of `style` it reads dtEnabled, dt3DDisabled and dtClip. The last clips to `clip_rect`, or else to `rect`, taken as
/// device coordinates, and leaves the canvas with no clipping region. A turned text starts at the caption's PosX and
/// PosY and ignores `flags`.
///
/// The canvas keeps what the effect needed: a clear brush, the text's colour, an outline's pen and a turned font.
void VUXDrawTextExt(TCanvas& canvas, std::string_view text, const TVUX3DCaption* caption, const TRect& rect, UINT flags,
                    TVUXDrawTextStyles style, const std::optional<TRect>& clip_rect = std::nullopt);

/// The same for one line whose characters stand `advances` pixels apart, one advance for each character, measured
/// with the caption's Tracing: the line lies exactly where it was measured, however long it is, which the system's
/// own placing of the characters does not promise. It starts at the top left corner of `rect`; of `flags` it reads
/// DT_NOCLIP, and a tab is room, not a character. A line that reads from right to left is drawn as the routine above
/// draws it, with all of `flags`.
void VUXDrawTextExt(TCanvas& canvas, std::string_view text, std::span<const int> advances, const TVUX3DCaption* caption,
                    const TRect& rect, UINT flags, TVUXDrawTextStyles style);

/// The same for an enabled text that is not clipped.
void VUXDrawText(TCanvas& canvas, std::string_view text, const TVUX3DCaption* caption, const TRect& rect, UINT flags);

}  // namespace vux
