#include <examples/gallery/Page.h>
#include <examples/gallery/SampleSheet.h>
#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXFrames.h>

namespace vux::gallery {
namespace {

using enum TVUXDrawFlag;
using enum TVUXFillStyle;

/// A picture that shows every flip: the sun stands at the top left.
TBitmap Landscape(TSize size) {
  const int width = size.cx;
  const int height = size.cy;
  TBitmap picture(size);
  TCanvas& canvas = picture.Canvas();
  canvas.FillRect(picture.Rect(), clSkyBlue);
  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Brush().SetColor(clYellow);
  canvas.Ellipse(Bounds(width / 8, height / 8, height / 2, height / 2));
  canvas.Brush().SetColor(clGreen);
  canvas.Polygon({{width / 4, height}, {width * 2 / 3, height / 4}, {width, height}});
  return picture;
}

TBitmap SmallLandscape() { return Landscape({32, 24}); }

void Frame(TCanvas& canvas, const TRect& rect) {
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  VUXDrawBorder(canvas, rect, clBtnShadow, clBtnShadow);
}

void DrawFill(TCanvas& canvas, const TRect& rect, TVUXFillStyle style, TVUXTileMode mode) {
  TVUXFillObject fill;
  fill.SetStyle(style);
  fill.SetTileMode(mode);
  fill.SetBitmap(style == sfBrushBitmap ? Landscape({8, 8}) : SmallLandscape());
  fill.SetListBitmap(Landscape({16, 16}));
  fill.Brush().SetColor(clNavy);
  fill.Brush().SetStyle(TBrushStyle::bsDiagCross);
  fill.ClipFill(canvas, rect, clCream);
  Frame(canvas, rect);
}

void DrawPicture(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags) {
  VUXBmpDraw(canvas, rect, SmallLandscape(), flags, clSkyBlue);
  Frame(canvas, rect);
}

void DrawGradient(TCanvas& canvas, TRect rect, TVUXGradientStyle style) {
  TVUXGradient gradient;
  gradient.SetStyle(style);
  gradient.SetColor(clSkyBlue);
  gradient.SetEndColor(clNavy);
  gradient.SetColorCount(64);
  gradient.PaintGradient(canvas, rect);
}

void DrawRainbow(TCanvas& canvas, const TRect& rect, int color_count) {
  TVUXGradient gradient;
  gradient.SetStyle(TVUXGradientStyle::gstHorizontal);
  gradient.SetColors({clRed, clYellow, clLime, clBlue});
  gradient.SetTwoColors(false);
  gradient.SetColorCount(color_count);
  gradient.PaintGradient(canvas, rect);
}

using TEffectSetup = void (*)(TVUXBitmapEffectObject&);

constexpr std::pair<const char*, TEffectSetup> kEffects[] = {
    {"No effect", [](auto&) {}},
    {"FlipVertical", [](auto& effects) { effects.SetFlipVertical(true); }},
    {"FlipHorizontal", [](auto& effects) { effects.SetFlipHorizontal(true); }},
    {"GrayScale", [](auto& effects) { effects.SetGrayScale(true); }},
    {"Invert", [](auto& effects) { effects.SetInvert(true); }},
    {"Monochrome", [](auto& effects) { effects.SetMonochrome(true); }},
    {"Brightness 80", [](auto& effects) { effects.SetBrightness(80); }},
    {"Brightness -80", [](auto& effects) { effects.SetBrightness(-80); }},
    {"AlphaBlend, brush", [](auto& effects) { effects.AlphaBlend().FillObject().SetStyle(sfBrush); }},
    {"AlphaBlend, gradient", [](auto& effects) { effects.AlphaBlend().FillObject().SetStyle(sfGradient); }},
};

void DrawEffect(TCanvas& canvas, const TRect& rect, TEffectSetup set_up) {
  TBitmap picture = Landscape(rect.Size());
  picture.Canvas().Brush().SetColor(clSkyBlue);  // what turns white in a monochrome picture
  TVUXBitmapEffectObject effects;
  set_up(effects);
  effects.Draw(picture);
  canvas.Draw(rect.left, rect.top, picture);
  Frame(canvas, rect);
}

void AddFills(TSampleSheet& sheet) {
  constexpr std::pair<const char*, TVUXDrawFlags> kModes[] = {
      {"dsfKeepHeight", {dsfStretch, dsfKeepHeight}},
      {"dsfKeepWidth", {dsfStretch, dsfKeepWidth}},
      {"dsfTransparent", {dsfTile, dsfTransparent}},
  };
  sheet.AddEach<TVUXFillStyle>(
      [](TCanvas& canvas, TRect rect, auto style) { DrawFill(canvas, rect, style, TVUXTileMode::tmTile); });
  sheet.AddEach<TVUXTileMode>([](TCanvas& canvas, TRect rect, auto mode) { DrawFill(canvas, rect, sfBitmap, mode); });
  for (const auto& mode : kModes) {
    sheet.Add(mode.first, [mode](TCanvas& canvas, TRect rect) { DrawPicture(canvas, rect, mode.second); });
  }
}

}  // namespace

class TFillsPage : public TPage {
  VUX_CLASS(TFillsPage, TPage);

 public:
  TFillsPage() { RegisterClasses<TSampleSheet>(); }

  void Loaded() override {
    Base::Loaded();
    AddFills(Get<TSampleSheet>("Fills"));
    auto& gradients = Get<TSampleSheet>("Gradients");
    gradients.AddEach<TVUXGradientStyle>(DrawGradient);
    for (const int count : {16, 200}) {
      gradients.Add("ColorList, " + std::to_string(count) + " colours",
                    [=](TCanvas& canvas, TRect rect) { DrawRainbow(canvas, rect, count); });
    }
    for (const auto& effect : kEffects) {
      Get<TSampleSheet>("Effects").Add(
          effect.first, [effect](TCanvas& canvas, TRect rect) { DrawEffect(canvas, rect, effect.second); });
    }
  }
};

template TClass PageClass<TFillsPage>();

}  // namespace vux::gallery
