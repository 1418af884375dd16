#pragma once

#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/runtime/Win32.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vux {

inline constexpr std::int32_t kSystemColorFlag = INT32_MIN;

/// A colour: 0x00BBGGRR, or the number of one of the user's system colours with the sign bit set.
enum TColor : std::int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,

  clMoneyGreen = 0xC0DCC0,
  clSkyBlue = 0xF0CAA6,
  clCream = 0xF0FBFF,
  clMedGray = 0xA4A0A0,
  clLtGray = clSilver,
  clDkGray = clGray,

  clScrollBar = kSystemColorFlag | COLOR_SCROLLBAR,
  clBackground = kSystemColorFlag | COLOR_BACKGROUND,
  clActiveCaption = kSystemColorFlag | COLOR_ACTIVECAPTION,
  clInactiveCaption = kSystemColorFlag | COLOR_INACTIVECAPTION,
  clMenu = kSystemColorFlag | COLOR_MENU,
  clWindow = kSystemColorFlag | COLOR_WINDOW,
  clWindowFrame = kSystemColorFlag | COLOR_WINDOWFRAME,
  clMenuText = kSystemColorFlag | COLOR_MENUTEXT,
  clWindowText = kSystemColorFlag | COLOR_WINDOWTEXT,
  clCaptionText = kSystemColorFlag | COLOR_CAPTIONTEXT,
  clActiveBorder = kSystemColorFlag | COLOR_ACTIVEBORDER,
  clInactiveBorder = kSystemColorFlag | COLOR_INACTIVEBORDER,
  clAppWorkSpace = kSystemColorFlag | COLOR_APPWORKSPACE,
  clHighlight = kSystemColorFlag | COLOR_HIGHLIGHT,
  clHighlightText = kSystemColorFlag | COLOR_HIGHLIGHTTEXT,
  clBtnFace = kSystemColorFlag | COLOR_BTNFACE,
  clBtnShadow = kSystemColorFlag | COLOR_BTNSHADOW,
  clGrayText = kSystemColorFlag | COLOR_GRAYTEXT,
  clBtnText = kSystemColorFlag | COLOR_BTNTEXT,
  clInactiveCaptionText = kSystemColorFlag | COLOR_INACTIVECAPTIONTEXT,
  clBtnHighlight = kSystemColorFlag | COLOR_BTNHIGHLIGHT,
  cl3DDkShadow = kSystemColorFlag | COLOR_3DDKSHADOW,
  cl3DLight = kSystemColorFlag | COLOR_3DLIGHT,
  clInfoText = kSystemColorFlag | COLOR_INFOTEXT,
  clInfoBk = kSystemColorFlag | COLOR_INFOBK,
  clHotLight = kSystemColorFlag | COLOR_HOTLIGHT,
  clGradientActiveCaption = kSystemColorFlag | COLOR_GRADIENTACTIVECAPTION,
  clGradientInactiveCaption = kSystemColorFlag | COLOR_GRADIENTINACTIVECAPTION,
  clMenuHighlight = kSystemColorFlag | COLOR_MENUHILIGHT,
  clMenuBar = kSystemColorFlag | COLOR_MENUBAR,

  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,
};

/// The colour that a COLORREF or a stored number stands for.
constexpr TColor ToColor(std::int64_t value) { return static_cast<TColor>(static_cast<std::int32_t>(value)); }

/// The colour made of the low bytes of the three channels.
constexpr TColor RgbColor(int red, int green, int blue) {
  return ToColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// The channels of an RGB value as it stands; pass a system colour through ColorToRGB first.
constexpr int RedOf(COLORREF rgb) { return static_cast<int>(rgb & 0xFF); }
constexpr int GreenOf(COLORREF rgb) { return static_cast<int>(rgb >> 8 & 0xFF); }
constexpr int BlueOf(COLORREF rgb) { return static_cast<int>(rgb >> 16 & 0xFF); }

constexpr bool IsSystemColor(TColor color) { return color < 0; }

/// The present value of a system colour; any other colour as it is.
inline COLORREF ColorToRGB(TColor color) {
  return IsSystemColor(color) ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color);
}

/// The present values of every system colour. Whoever keeps a picture drawn in them keeps these beside it, and draws
/// it anew once they differ from those of now: the user may change them at any time.
struct TSystemColors {
  static TSystemColors Now();

  std::array<COLORREF, COLOR_MENUBAR + 1> values{};

  auto operator<=>(const TSystemColors&) const = default;
};

const TTypeInfo& DescribeType(TTypeTag<TColor>);

/// Every colour that has a name: the 16 standard colours, four more fixed ones, the system colours, clNone, clDefault.
std::span<const TIdentEntry> GetColorValues();

std::optional<std::string_view> ColorToIdent(TColor color);

/// Ignores case.
std::optional<TColor> IdentToColor(std::string_view name);

/// The colour's name, or "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);

/// Takes a colour's name or an integer, decimal or with "$".
std::optional<TColor> TryStringToColor(std::string_view text);

/// Raises EConvertError where TryStringToColor fails.
TColor StringToColor(std::string_view text);

}  // namespace vux
