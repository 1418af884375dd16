#include <vux/design/properties/VUXAppearanceProperties.h>

#include <vux/controls/buttons/VUXButtonBase.h>
#include <vux/controls/labels/VUXLEDCustomLabel.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

/// Where the value columns write their text.
constexpr int kTextIndent = 1;
/// Of the font's colour.
constexpr int kSwatchWidth = 10;
constexpr int kSwatchGap = 2;
/// The background of a fill that lets it through.
constexpr TColor kFillBackground = static_cast<TColor>(0xC0C0C0);

TRect Shrunk(const TRect& rect) { return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}; }

}  // namespace

bool VUXCPGetVUXCaptionWithText(TVUXCaption& caption) { return VUXCPGetVUXCaption(caption, true); }

void TVUXFillObjectProperty::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  const auto* fill = GetObjectValue<TVUXFillObject>();
  if (fill == nullptr) return;
  TVUXFillObject shown;
  canvas.FillRect(rect);
  shown.Assign(*fill);
  if (shown.Style() == TVUXFillStyle::sfNone) {
    canvas.TextOut(rect.left + kTextIndent, rect.top + kTextIndent, shown.GetSetStr());
  } else {
    shown.ClipFill(canvas, Shrunk(rect), kFillBackground, {});
  }
}

void TVUXGradientProperty::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  const auto* gradient = GetObjectValue<TVUXGradient>();
  if (gradient == nullptr) return;
  TVUXGradient shown;
  canvas.FillRect(rect);
  shown.Assign(*gradient);
  const TRect inner = Shrunk(rect);
  const HDC dc = canvas.Handle();
  const int saved = SaveDC(dc);
  const TScopeExit restore([dc, saved] { RestoreDC(dc, saved); });
  IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  shown.PaintGradient(canvas, inner);
}

void TVUXBrushProperty::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  const auto* brush = GetObjectValue<TBrush>();
  if (brush == nullptr) return;
  canvas.FillRect(rect);
  TBrush background;
  background.Assign(canvas.Brush());
  canvas.Brush().Assign(*brush);
  canvas.FillRect(Shrunk(rect));
  canvas.Brush().Assign(background);
}

void TVUXLEDProperty::Edit() {
  const auto* current = GetObjectValue<TVUXLED>();
  if (current == nullptr) return;
  TVUXLED copy;
  copy.Assign(*current);
  if (VUXCPGetLED(copy, dynamic_cast<const TVUXLEDCustomLabel*>(&GetComponent()))) SetObjectValue(&copy);
}

void TVUXFontProperty::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  canvas.FillRect(rect);
  const auto* font = GetObjectValue<TFont>();
  if (font == nullptr) return;
  const std::string opening = "{" + font->Name() + ", " + IntToStr(font->Size()) + ", ";
  canvas.TextOut(rect.left + kTextIndent, rect.top + kTextIndent, opening);
  const TRect inner = Shrunk(rect);
  const int swatch_left = inner.left + canvas.TextWidth(opening) + kSwatchGap;
  const TColor background = canvas.Brush().Color();
  canvas.Brush().SetColor(font->Color());
  canvas.FillRect({swatch_left, inner.top, swatch_left + kSwatchWidth, inner.bottom});
  canvas.Brush().SetColor(background);
  canvas.TextOut(swatch_left + kSwatchWidth + 1, rect.top + kTextIndent, ColorToString(font->Color()) + "}");
}

}  // namespace vux
