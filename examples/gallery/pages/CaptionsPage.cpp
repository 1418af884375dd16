/*
 * Fills three sample sheets with the variants of caption effects, glyph layouts and frames.
 * AddEach ties a Draw function to each value of an enumeration; that function sets up a caption or
 * layout of its own and passes it to DrawCaption or DrawLayout, or draws a frame directly. The
 * sheets store these painters and run them at each paint, so they keep nothing between calls.
 */
#include <examples/gallery/Page.h>
#include <examples/gallery/SampleSheet.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux::gallery {
namespace {

using enum TVUXDrawTextStyle;
using enum TVUXThreeDStyle;

// Changes the font of the canvas and leaves it changed; the sample sheet restores its canvas after
// each painter. The caption comes by reference to its base type, so that a TVUXFxCaption keeps its
// angle.
void DrawCaption(TCanvas& canvas, const TRect& rect, TVUX3DCaption& caption, TVUXDrawTextStyles style = {dtEnabled}) {
  constexpr std::string_view kText = "Abc";
  TFont& font = canvas.Font();
  font.SetName("Arial");
  font.SetHeight(-24);
  font.SetStyle({TFontStyle::fsBold});
  font.SetColor(clNavy);
  // The place depends on the font, so it is worked out once the font is set, and with the same
  // caption that is then drawn.
  const TRect place = VUXAlignTextRect(TVUXAlignment::agCenter, kText, &caption, rect, font, false, true, 0);
  VUXDrawTextExt(canvas, kText, &caption, place, 0, style);
}

void DrawEffect(TCanvas& canvas, TRect rect, TVUXThreeDStyle style) {
  TVUX3DCaption caption;
  caption.SetStyle(style);
  caption.SetLightColor(clSkyBlue);
  caption.SetShadowDepth(IsOneOf(style, tdExtrude, tdExtrudeEnh) ? 6 : style == tdShadow ? 2 : 1);
  DrawCaption(canvas, rect, caption);
}

void DrawExtrusion(TCanvas& canvas, TRect rect, TVUXThreeDOrientation orientation) {
  TVUX3DCaption caption;
  caption.SetStyle(tdExtrudeEnh);
  caption.SetShadowDepth(6);
  caption.SetOrientation(orientation);
  DrawCaption(canvas, rect, caption);
}

void DrawDisabled(TCanvas& canvas, TRect rect, TVUXDisabledStyle style) {
  TVUX3DCaption caption;
  caption.SetDisabledStyle(style);
  // Takes the place of the default dtEnabled, so that the text is drawn in the state that the
  // disabled style is for.
  DrawCaption(canvas, rect, caption, {dt3DDisabled});
}

void DrawTurned(TCanvas& canvas, TRect rect, std::uint16_t angle) {
  TVUXFxCaption caption;
  caption.SetAngle(angle);
  DrawCaption(canvas, rect, caption);
}

void DrawLayout(TCanvas& canvas, TRect rect, const TVUXButtonLayout& layout) {
  TBitmap glyph(12, 12);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().Ellipse(0, 0, 12, 12);
  VUXDrawBorder(canvas, rect, clBtnShadow, clBtnShadow);
  VUXDrawTextAndGlyph(canvas, "Text", nullptr, rect, &glyph, nullptr, layout, false, true, true, {dtEnabled}, 0);
}

void DrawArrangement(TCanvas& canvas, TRect rect, TVUXTextArrange side) {
  TVUXButtonLayout layout;
  layout.SetAlignText2Glyph(side);
  DrawLayout(canvas, rect, layout);
}

void DrawArrow(TCanvas& canvas, TRect rect, TVUXArrowPosition position) {
  TVUXButtonLayout layout;
  layout.SetArrow(true);
  layout.SetArrowPosition(position);
  DrawLayout(canvas, rect, layout);
}

void DrawBevel(TCanvas& canvas, TRect rect, TVUXBevelStyle style) {
  canvas.FillRect(rect, clBtnFace);
  // The shadow has a function of its own; returning here keeps the general 3D frame from being
  // drawn over it.
  if (style == TVUXBevelStyle::bvShadow)
    return VUXDrawFrameShadow(canvas, rect, clBlack, clBtnShadow, clBtnFace, 4, 1, false);
  VUXDrawFrame3D(canvas, rect, style, clBtnHighlight, clBtnShadow, 2);
}

void DrawBorder(TCanvas& canvas, TRect rect, TVUXBorderStyle style) {
  canvas.FillRect(rect, clBtnFace);
  VUXDrawStdFrame(canvas, rect, style);
}

}  // namespace

class TCaptionsPage : public TPage {
  VUX_CLASS(TCaptionsPage, TPage);

 public:
  TCaptionsPage() { RegisterClasses<TSampleSheet>(); }

  void Loaded() override {
    Base::Loaded();
    auto& effects = Get<TSampleSheet>("Effects");
    effects.AddEach<TVUXThreeDStyle>(DrawEffect);
    effects.AddEach<TVUXThreeDOrientation>(DrawExtrusion);
    effects.AddEach<TVUXDisabledStyle>(DrawDisabled);
    for (const std::uint16_t angle : {15, 90, 180, 270, 330}) {
      // The angle is captured by value, as the painter runs after the loop has ended.
      effects.Add("Angle " + std::to_string(angle),
                  [=](TCanvas& canvas, TRect rect) { DrawTurned(canvas, rect, angle); });
    }
    // Samples are appended, so the arrangements come first in this sheet and the arrows after
    // them.
    Get<TSampleSheet>("Layouts").AddEach<TVUXTextArrange>(DrawArrangement);
    Get<TSampleSheet>("Layouts").AddEach<TVUXArrowPosition>(DrawArrow);
    Get<TSampleSheet>("Frames").AddEach<TVUXBevelStyle>(DrawBevel);
    Get<TSampleSheet>("Frames").AddEach<TVUXBorderStyle>(DrawBorder);
  }
};

template TClass PageClass<TCaptionsPage>();

}  // namespace vux::gallery
