#include <examples/gallery/Page.h>
#include <examples/gallery/SampleSheet.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/core/drawing/VUXTransformedText.h>

#include <array>

namespace vux::gallery {
namespace {

using enum TVUXTransLabelAttributes;
using enum TVUXTransLabelTypes;

/// Draws a shape that `adjust` has changed from the page's usual one.
void DrawShape(TCanvas& canvas, TRect rect, auto adjust, TVUXTeeth* teeth = nullptr) {
  TVUXShape shape;
  shape.Brush().SetColor(clSkyBlue);
  shape.Shadow().SetDepth(4);
  adjust(shape);
  VUXShapeDraw(canvas,
               {.rect = rect,
                .type = shape.Shape(),
                .teeth = teeth,
                .round_percent = shape.RoundPercent(),
                .bevel = &shape.Bevel(),
                .shadow = &shape.Shadow()},
               {.brush = shape.Brush(), .color2 = clWhite});
}

void DrawOutline(TCanvas& canvas, TRect rect, TVUXShapeType type) {
  DrawShape(canvas, rect, [=](TVUXShape& shape) { shape.SetShape(type); });
}

void DrawTeeth(TCanvas& canvas, TRect rect, TVUXDirection direction) {
  TVUXTeeth teeth;
  teeth.SetDirection(direction);
  teeth.SetCount(4);
  teeth.StoreSize({7, 7});
  const auto as_it_is = [](TVUXShape&) {};
  DrawShape(canvas, rect, as_it_is, &teeth);
}

void DrawBevel(TCanvas& canvas, TRect rect, TVUXSimpleBevelStyle style) {
  DrawShape(canvas, rect, [=](TVUXShape& shape) {
    shape.SetShape(TVUXShapeType::stRoundRect);
    shape.SetRoundPercent(50);
    shape.Shadow().SetStyle(TVUXShadowStyle::hssNone);
    shape.Bevel().SetStyle(style);
    shape.Bevel().SetLightColor(clAqua);
    shape.Bevel().SetShadowColor(clNavy);
  });
}

void DrawTracing(TCanvas& canvas, TRect rect) {
  DrawShape(canvas, rect, [](TVUXShape& shape) { shape.Shadow().SetStyle(TVUXShadowStyle::hssTracing); });
}

void DrawHatch(TCanvas& canvas, TRect rect) {
  DrawShape(canvas, rect, [](TVUXShape& shape) { shape.Brush().SetStyle(TBrushStyle::bsDiagCross); });
}

void DrawLetters(TCanvas& canvas, TRect rect, const TVUXTextTransform& transform) {
  TFont font;
  font.SetName("Arial");
  font.SetSize(15);
  font.SetColor(clBlue);
  SpecialTextOut(canvas, rect.Inflated(-12, 0), font, TVUXFxCaption(), "Wexolan", transform);
}

void DrawTransform(TCanvas& canvas, TRect rect, TVUXTransLabelTypes type) {
  const int factor = type == tmArrow ? 4 : type == tmWave ? 50 : 100;
  DrawLetters(canvas, rect, {.Transform = type, .Factor = factor, .Attributes = {taAutoToggled}});
}

void AddTextOptions(TSampleSheet& sheet) {
  const std::pair<std::string_view, TVUXTextTransform> options[] = {
      {"tpFrog", {.PerspectiveDepth = 2, .Attributes = {taPerspective}}},
      {"tpBird", {.Perspective = TVUXPerspective::tpBird, .PerspectiveDepth = 2, .Attributes = {taPerspective}}},
      {"taToggled", {.Toggle = -20, .Attributes = {taToggled}}},
      {"InvertCaption", {.InvertCaption = true}},
  };
  for (const auto& option : options) {
    sheet.Add(option.first, [=](TCanvas& canvas, TRect rect) { DrawLetters(canvas, rect, option.second); });
  }
}

struct TDisplay {
  std::string_view name;
  std::string_view text;
  TSize segments = {9, 7};
  std::uint8_t thickness = 2;
  TVUXLightColor light = TVUXLightColor::lcGreen;
  bool enabled = true;
};

constexpr TDisplay kDisplays[] = {
    {"Digits", "12:34.56"},
    {"Letters", "WEXOLAN"},
    {"Signs", "+-*/<=>"},
    {"Disabled", "12:34.56", {9, 7}, 2, TVUXLightColor::lcGreen, false},
    {"Small digits", "0123456789", {3, 3}},
    {"Thin", "0123456789", {9, 9}, 1, TVUXLightColor::lcYellow},
    {"Thick", "78.90", {14, 5}, 3, TVUXLightColor::lcRed},
    {"Two rows", "ABCDEFGHIJKLM\rNOPQRSTUVWXYZ", {6, 4}, 1, TVUXLightColor::lcMarine},
};

void SetUp(TVUXLED& led, const TDisplay& display) {
  led.SetHorzsize(static_cast<std::uint8_t>(display.segments.cx));
  led.SetVertsize(static_cast<std::uint8_t>(display.segments.cy));
  led.SetThickness(display.thickness);
  led.SetActiveColor(VUXGetLightColors(display.light).Light);
  led.SetInActiveColor(VUXGetLightColors(display.light).Dark);
}

/// The display keeps its picture of a dark cell from one paint to the next.
void DrawDisplay(TCanvas& canvas, TRect rect, TVUXLED& led, const TDisplay& display) {
  const TRect needed = led.CalcBoundsRect(display.text, 0);
  canvas.FillRect(rect, led.BackColor());
  led.PaintLED(canvas, needed.Moved((rect.Width() - needed.Width()) / 2, (rect.Height() - needed.Height()) / 2),
               display.text, display.enabled);
}

}  // namespace

class TFiguresPage : public TPage {
  VUX_CLASS(TFiguresPage, TPage);

 public:
  TFiguresPage() { RegisterClasses<TSampleSheet>(); }

  void Loaded() override {
    Base::Loaded();
    auto& shapes = Get<TSampleSheet>("Shapes");
    shapes.AddEach<TVUXShapeType>(DrawOutline);
    shapes.AddEach<TVUXDirection>(DrawTeeth);
    shapes.AddEach<TVUXSimpleBevelStyle>(DrawBevel);
    shapes.Add("hssTracing", DrawTracing);
    shapes.Add("bsDiagCross", DrawHatch);
    Get<TSampleSheet>("Texts").AddEach<TVUXTransLabelTypes>(DrawTransform);
    AddTextOptions(Get<TSampleSheet>("Texts"));
    for (std::size_t index = 0; index < std::size(kDisplays); ++index) {
      const TDisplay& display = kDisplays[index];
      TVUXLED& led = displays_[index];
      SetUp(led, display);
      Get<TSampleSheet>("Digits").Add(display.name,
                                      [&](TCanvas& canvas, TRect rect) { DrawDisplay(canvas, rect, led, display); });
    }
  }

 private:
  std::array<TVUXLED, std::size(kDisplays)> displays_;
};

template TClass PageClass<TFiguresPage>();

}  // namespace vux::gallery
