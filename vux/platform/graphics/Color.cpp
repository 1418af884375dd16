/*
 * Translates colours to and from text and takes snapshots of the user's system colours. One table
 * of names feeds kColorType, and lookups in both directions go through that, so a new entry in the
 * table serves them all. The string functions build on the lookups: ColorToString falls back to
 * hexadecimal digits, TryStringToColor falls back to parsing a number, and StringToColor turns a
 * failure into an exception.
 */
#include <vux/platform/graphics/Color.h>

#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

// clLtGray and clDkGray are missing because they equal clSilver and clGray; this way each value
// has a single name.
constexpr TIdentEntry kNamedColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// The range covers negative numbers because system colours have the sign bit set.
constexpr TTypeInfo kColorType{
    .name = "TColor", .kind = TTypeKind::tkInteger, .min = INT32_MIN, .max = INT32_MAX, .idents = kNamedColors};

}  // namespace

const TTypeInfo& DescribeType(TTypeTag<TColor>) { return kColorType; }

std::span<const TIdentEntry> GetColorValues() { return kNamedColors; }

std::optional<std::string_view> ColorToIdent(TColor color) {
  const std::string_view name = kColorType.NameOf(color);
  // An empty name means that the table has no entry for this value.
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<TColor> IdentToColor(std::string_view name) {
  if (const auto value = kColorType.ValueOf(name)) return ToColor(*value);
  return std::nullopt;
}

std::string ColorToString(TColor color) {
  if (const auto name = ColorToIdent(color)) return std::string(*name);
  // Eight digits show all 32 bits, including the flag of a system colour; 0x123456 becomes
  // "$00123456".
  return "$" + IntToHex(std::int32_t{color}, 8);
}

std::optional<TColor> TryStringToColor(std::string_view text) {
  // Names are tried before numbers; "clRed" is found here, while "255" gets to the next line and
  // gives the same colour.
  if (const auto color = IdentToColor(text)) return color;
  if (const auto number = TryStrToInt(text)) return ToColor(*number);
  return std::nullopt;
}

TColor StringToColor(std::string_view text) {
  if (const auto color = TryStringToColor(text)) return *color;
  throw EConvertError("'" + PrintableText(text) + "' is not a valid color");
}

TSystemColors TSystemColors::Now() {
  TSystemColors colors;
  for (std::size_t index = 0; index < colors.values.size(); ++index) {
    // The index is itself the COLOR_ number, from 0 to COLOR_MENUBAR, so values[COLOR_WINDOW] is
    // the window colour.
    colors.values[index] = GetSysColor(static_cast<int>(index));
  }
  return colors;
}

}  // namespace vux
