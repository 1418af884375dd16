#include <vux/core/base/VUXConst.h>
#include <vux/core/text/VUXCodedStrings.h>
#include <vux/core/text/VUXConversions.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Conversions.h>

namespace vux {
namespace {

constexpr std::size_t kRectFields = 4;
constexpr int kFallbackFontSize = 10;

enum TFontField { kName, kSize, kColor, kFirstStyle, kFontFields = kFirstStyle + kEnumCount<TFontStyle> };

int Coordinate(std::string_view field) { return StrToIntDef(field, 0); }

}  // namespace

std::string VUXRectToString(const TRect& rect) {
  return VUXCodeInt({rect.left, rect.top, rect.right, rect.bottom}, IDS_DEFAULTDELIMITER);
}

TRect VUXStringToRect(std::string_view text) {
  const auto fields = VUXSplit(text, IDS_DEFAULTDELIMITER);
  if (fields.size() != kRectFields) return {};
  return {Coordinate(fields[0]), Coordinate(fields[1]), Coordinate(fields[2]), Coordinate(fields[3])};
}

std::string VUXPointToString(TPoint point) { return VUXCodeInt({point.x, point.y}, IDS_DEFAULTDELIMITER); }

TPoint VUXStringToPoint(std::string_view text) {
  const std::size_t comma = text.find(IDS_DEFAULTDELIMITER);
  if (comma == std::string_view::npos || comma == 0 || comma == text.size() - 1) return {};
  return {Coordinate(VUXTrim(text.substr(0, comma))), Coordinate(VUXTrim(text.substr(comma + 1)))};
}

std::string VUXFontToString(const TFont& font) {
  std::vector<std::string> fields = {font.Name(), IntToStr(font.Size()), ColorToString(font.Color())};
  for (const TFontStyle style : TFontStyles::All()) fields.emplace_back(font.Style().Contains(style) ? "1" : "0");
  return VUXCodeString(fields, IDS_DEFAULTDELIMITER);
}

void VUXStringToFont(std::string_view text, TFont& font) {
  const auto fields = VUXSplit(text, IDS_DEFAULTDELIMITER);
  if (fields.size() != kFontFields) return;
  font.SetName(fields[kName]);
  font.SetSize(StrToIntDef(fields[kSize], kFallbackFontSize));
  font.SetColor(StringToColor(fields[kColor]));
  font.SetStyle({});
  // Taken in whole: a field that is no number leaves the font without any style.
  TFontStyles styles;
  for (const TFontStyle style : TFontStyles::All()) {
    if (LOBYTE(StrToInt(fields[kFirstStyle + Ord(style)])) != 0) styles = styles + style;
  }
  font.SetStyle(styles);
}

}  // namespace vux
