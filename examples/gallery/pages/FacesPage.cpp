#include <examples/gallery/Page.h>
#include <examples/gallery/SampleSheet.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/core/glyphs/VUXGlyph.h>

namespace vux::gallery {
namespace {

using enum TVUXBevelMode;
using enum TVUXButtonState;

void PaintOnFace(TCanvas& canvas, const TRect& rect, const TVUXBevel& bevel) {
  canvas.FillRect(rect, clBtnFace);
  bevel.PaintBevel(canvas, rect, false);
}

void DrawMode(TCanvas& canvas, TRect rect, TVUXBevelMode mode) {
  TVUXBevel bevel;
  bevel.SetMode(mode);
  bevel.SetStyleOuter(TVUXBevelStyle::bvRaised);
  bevel.SetBorderWidth(3);
  bevel.SetStyleInner(TVUXBevelStyle::bvLowered);
  bevel.SetBorderColor(clSkyBlue);
  PaintOnFace(canvas, rect, bevel);
}

void DrawLine(TCanvas& canvas, TRect rect, TVUXBevelStyle style) {
  TVUXBevel bevel;
  bevel.SetStyleOuter(style);
  bevel.SetWidthOuter(3);
  if (style == TVUXBevelStyle::bvShadow) bevel.SetLightColor(clBlack);
  PaintOnFace(canvas, rect, bevel);
}

void DrawEdgeStyle(TCanvas& canvas, TRect rect, TVUXEdgeStyle style) {
  TVUXBevel bevel;
  bevel.SetMode(bmEdge);
  bevel.SetEdgeStyle(style);
  PaintOnFace(canvas, rect, bevel);
}

void DrawSide(TCanvas& canvas, TRect rect, TVUXFrameSide side) {
  TVUXBevel bevel;
  bevel.SetMode(bmEdge);
  bevel.SetBorderSides({side});
  PaintOnFace(canvas, rect, bevel);
}

/// One of `count` places side by side.
TRect Column(const TRect& rect, int index, int count) {
  const int width = rect.Width() / count;
  return Bounds(rect.left + index * width, rect.top, width, rect.Height()).Inflated(-2, -3);
}

void DrawFaces(TCanvas& canvas, TRect rect, TVUXUserButtonStyle style) {
  canvas.FillRect(rect, clBtnFace);
  int column = 0;
  for (const TVUXButtonState state : {bsUp, bsMouseOver, bsDown}) {
    VUXDrawButtonFace(nullptr, canvas, Column(rect, column++, 3),
                      {.style = style, .state = state, .mouse_over = state == bsMouseOver});
  }
}

TBitmap Lamp() {
  TBitmap lamp(14, 14);
  lamp.Canvas().FillRect(lamp.Rect(), clFuchsia);
  lamp.Canvas().Brush().SetColor(clYellow);
  lamp.Canvas().Ellipse(lamp.Rect().Inflated(-1, -1));
  lamp.Canvas().FillRect(Bounds(5, 5, 4, 4), clRed);
  return lamp;
}

/// One glyph of each style, which keeps the pictures of the states that it has shown.
using TGlyphs = TEnumArray<TVUXGlyphStyle, TVUXGlyph>;

void DrawState(TCanvas& canvas, TRect rect, TVUXButtonState state, TGlyphs& glyphs) {
  using enum TVUXDrawTextStyle;
  canvas.FillRect(rect, clBtnFace);
  TVUX3DCaption effect;
  TVUXFaceFlags flags;
  flags.Set(TVUXFaceFlag::bffDefault, state == bsDefaultEd);
  for (const TVUXGlyphStyle style : TSet<TVUXGlyphStyle>::All()) {
    const auto look =
        style == TVUXGlyphStyle::gsStandard ? TVUXUserButtonStyle::ubsWin40 : TVUXUserButtonStyle::ubsFlat;
    const TRect face =
        VUXDrawClassicButtonFace(canvas, Column(rect, Ord(style), 2),
                                 {.style = look, .state = state, .flags = flags, .mouse_over = state == bsMouseOver});
    canvas.Font().SetColor(clBtnText);
    glyphs[style].DrawButtonGlyphAndText(canvas, "Lamp", &effect, face, state, TVUXButtonLayout(),
                                         {VUXIsDisabledState(state) ? dt3DDisabled : dtEnabled}, false, 0);
  }
}

}  // namespace

class TFacesPage : public TPage {
  VUX_CLASS(TFacesPage, TPage);

 public:
  TFacesPage() { RegisterClasses<TSampleSheet>(); }

  void Loaded() override {
    Base::Loaded();
    auto& bevels = Get<TSampleSheet>("Bevels");
    bevels.AddEach<TVUXBevelMode>(DrawMode);
    bevels.AddEach<TVUXFrameSide>(DrawSide);
    bevels.AddEach<TVUXEdgeStyle>(DrawEdgeStyle);
    bevels.AddEach<TVUXBevelStyle>(DrawLine);
    Get<TSampleSheet>("Faces").AddEach<TVUXUserButtonStyle>(DrawFaces);
    for (const TVUXGlyphStyle style : TSet<TVUXGlyphStyle>::All()) {
      glyphs_[style].SetGlyph(Lamp());
      glyphs_[style].SetStyle(style);
    }
    Get<TSampleSheet>("States").AddEach<TVUXButtonState>(
        [this](TCanvas& canvas, TRect rect, TVUXButtonState state) { DrawState(canvas, rect, state, glyphs_); });
  }

 private:
  TGlyphs glyphs_;
};

template TClass PageClass<TFacesPage>();

}  // namespace vux::gallery
