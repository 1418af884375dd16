#pragma once

// Gradients: lists of colour steps, and painting them as bands or nested shapes.

#include <vux/core/base/VUXFillStyles.h>
#include <vux/core/drawing/VUXDrawFlags.h>
#include <vux/platform/graphics/Color.h>

#include <span>
#include <vector>

namespace vux {

class TCanvas;

/// The colour `index` / `count` of the way from `color1` to `color2`, truncated; `color1` for a count of 0. System
/// colours are not converted.
TColor VUXGradientGetColor(TColor color1, TColor color2, int index, int count);

/// A run of `count` even steps that includes both ends; empty for a count of 0.
std::vector<TColor> VUXGradientSteps(TColor color1, TColor color2, int count);

/// The run of VUXGradientSteps in the form that callers of the system's own routine know: with `clear` it replaces
/// the list; otherwise it is appended without its first colour, in which the list is taken to end. A count of 0 does
/// nothing.
void VUXGradientCreateColorList(TColor color1, TColor color2, int count, std::vector<TColor>& list, bool clear);

/// The runs from each colour to the next, each of `steps_per_run` steps but at least 2. Empty for fewer than 2 colours.
std::vector<TColor> VUXGradientChain(std::span<const TColor> colors, int steps_per_run);

/// None for an empty list.
TPaletteHandle VUXGradientCreatePalette(std::span<const TColor> list);

/// Paints the steps with the first at the left, top, centre or named corner. The square, elliptic and diagonal styles
/// reach beyond `rect` unless dsfClip (see VUXClipRectFor) or dsfBuffered is given; dsfPalette is followed too. Unless
/// it is buffered, it leaves the canvas with a solid brush and a clear pen.
void VUXGradientPaintExt(TCanvas& canvas, const TRect& rect, TVUXGradientStyle style, std::span<const TColor> list,
                         HPALETTE palette = nullptr, TVUXDrawFlags flags = {}, TPoint clip_offset = {});

void VUXGradientPaint(TCanvas& canvas, const TRect& rect, TColor color1, TColor color2, int color_count,
                      TVUXGradientStyle style, TVUXDrawFlags flags = {}, TPoint clip_offset = {});

/// Runs through all `colors`, sharing `color_count` among the runs between them.
void VUXSuperGradientPaint(TCanvas& canvas, const TRect& rect, std::span<const TColor> colors, int color_count,
                           TVUXGradientStyle style, TVUXDrawFlags flags = {}, TPoint clip_offset = {});

}  // namespace vux
