#pragma once

// Borders along the outlines of VUXRegionBuilders.h. They are drawn with the canvas's pen and brush, of which only
// the pen's colour changes, except that a round rectangle makes the pen solid and its shadow leaves it 4 pixels wide.

#include <vux/core/regions/VUXRegionBuilders.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

class TCanvas;
class TVUXPointList;

VUX_ENUM(TVUXRegionBorderStyle, rbNone, rbLowered, rbRaised, rbSingle, rbSingleRaised, rbSingleLowered, rbRaisedpsb,
         rbLoweredpsb);

struct TVUXFrameLook {
  TColor Light = clBtnHighlight;
  TColor Shadow = clBtnShadow;
  TColor Single = clBlack;
  TVUXRegionBorderStyle Style = TVUXRegionBorderStyle::rbSingle;
};

void VUXFrameRectRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameRoundRectRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look, int round_x, int round_y);
void VUXFrameEllipticRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameHalfRoundRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameDiamondRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameStarRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameOctagonRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameCombRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameRoundShieldRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);
void VUXFrameSharpShieldRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look);

/// The body's border is open where the nose joins it; the nose itself has none.
void VUXFrameNoseRectRgn(TCanvas& canvas, const TRect& rect, int size, TVUXExtPos pos, const TVUXFrameLook& look);
void VUXFrameRoundNoseRectRgn(TCanvas& canvas, const TRect& rect, int size, int round_x, int round_y, TVUXExtPos pos,
                              const TVUXFrameLook& look);

void VUXFrameThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos,
                            const TVUXFrameLook& look);
void VUXFrameRoundThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos, int round_x,
                                 int round_y, const TVUXFrameLook& look);
void VUXFrameEllipticThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos,
                                    const TVUXFrameLook& look);

/// One line along a polygon. An edge that runs to the right, or straight up, is light; so a raised polygon goes
/// clockwise.
void VUXFramePointListRgn(TCanvas& canvas, const TVUXPointList* points, const TVUXFrameLook& look);

}  // namespace vux
