#pragma once

// Measuring captions, with room for their effects, and placing them. All measures are those of the screen.

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/runtime/Types.h>

#include <string_view>

namespace vux {

class TCanvas;
class TFont;
class TVUX3DCaption;

/// The rectangle that `text` needs: its extent, plus that of the effect, plus `margin` + 1 on every side. It has the
/// top left corner of `rect`, whose width limits wrapped lines; that of a turned text lies at (0, 0). An empty text
/// that is not turned counts as a blank.
///
/// Sets the PosX and PosY of a TVUXFxCaption to where the text must start; for a turned text, with a notification.
[[nodiscard]] TRect VUXDrawTextCalc(std::string_view text, TVUX3DCaption* caption, const TRect& rect, const TFont& font,
                                    bool word_wrap, bool show_accel_char, int margin, UINT flags);

/// The same for a text that is meant for `canvas`, which stays as it is and needs no DC.
[[nodiscard]] TRect VUXDrawTextCalcExt(const TCanvas& canvas, std::string_view text, TVUX3DCaption* caption,
                                       const TRect& rect, const TFont& font, bool word_wrap, bool show_accel_char,
                                       int margin, UINT flags);

/// A rectangle of the size of `inner`, at the given place of `outer`.
[[nodiscard]] TRect VUXAlignRect(TVUXAlignment alignment, const TRect& inner, const TRect& outer);

/// The rectangle that VUXDrawTextCalc measures without a margin, at the given place of `rect`.
[[nodiscard]] TRect VUXAlignTextRect(TVUXAlignment alignment, std::string_view text, TVUX3DCaption* caption,
                                     const TRect& rect, const TFont& font, bool word_wrap, bool show_accel_char,
                                     UINT flags);

/// The width of one line with its spacing and its light and shadow copies; an outline or an extrusion does not count.
/// 0 without a caption.
int VUXGet3DTextWidth(std::string_view text, const TVUX3DCaption* caption, const TFont& font);

/// The height that goes with VUXGet3DTextWidth; that of the font without a caption.
int VUXGet3DTextHeight(const TVUX3DCaption* caption, const TFont& font);

int VUXGetFontHeight(const TFont& font);

bool VUXIsTrueTypeFont(const TFont& font);

/// Asks about the font that is selected in the canvas.
bool VUXIsTrueTypeFontCheck(TCanvas& canvas);

/// Make and free the DC in which text is measured, and the measures that it remembers; steps of the core's startup.
void InitializeTextMeasuring();
void FinalizeTextMeasuring();

}  // namespace vux
