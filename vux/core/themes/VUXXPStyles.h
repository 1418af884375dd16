#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Win32.h>

#include <uxtheme.h>

namespace vux {

/// The system's THEMESIZE.
VUX_ENUM(TVUXThemeSize, tsMin, tsTrue, tsDraw);

/// Whether the system's visual-style library could be loaded at start-up.
inline bool XPThemesAvailable = false;

/// The functions of the visual-style library. They are bound at start-up, not imported, so that a program also runs
/// on systems without it; one that the system lacks is null. For painting, TVUXTheme wraps the common ones.
namespace uxtheme {

inline decltype(&::DrawThemeEdge) DrawThemeEdge = nullptr;
inline decltype(&::DrawThemeBackground) DrawThemeBackground = nullptr;
inline decltype(&::DrawThemeParentBackground) DrawThemeParentBackground = nullptr;
inline decltype(&::DrawThemeText) DrawThemeText = nullptr;
inline decltype(&::DrawThemeIcon) DrawThemeIcon = nullptr;
inline decltype(&::OpenThemeData) OpenThemeData = nullptr;
inline decltype(&::CloseThemeData) CloseThemeData = nullptr;
inline decltype(&::IsThemeBackgroundPartiallyTransparent) IsThemeBackgroundPartiallyTransparent = nullptr;
inline decltype(&::GetThemeBackgroundContentRect) GetThemeBackgroundContentRect = nullptr;
inline decltype(&::SetWindowTheme) SetWindowTheme = nullptr;
inline decltype(&::SetThemeAppProperties) SetThemeAppProperties = nullptr;
inline decltype(&::GetThemeBackgroundExtent) GetThemeBackgroundExtend = nullptr;  ///< Never bound.
inline decltype(&::IsThemePartDefined) IsThemePartDefined = nullptr;
inline decltype(&::GetThemeColor) GetThemeColor = nullptr;
inline decltype(&::GetThemeMetric) GetThemeMetric = nullptr;
inline decltype(&::GetThemeString) GetThemeString = nullptr;
inline decltype(&::GetThemeBool) GetThemeBool = nullptr;
inline decltype(&::GetThemeInt) GetThemeInt = nullptr;
inline decltype(&::GetThemeEnumValue) GetThemeEnumValue = nullptr;
inline decltype(&::GetThemePosition) GetThemePosition = nullptr;
inline decltype(&::GetThemeFont) GetThemeFont = nullptr;
inline decltype(&::GetThemeRect) GetThemeRect = nullptr;
inline decltype(&::GetThemeFilename) GetThemeFilename = nullptr;
inline decltype(&::GetThemeSysColor) GetThemeSysColor = nullptr;
inline decltype(&::GetThemeSysColorBrush) GetThemeSysColorBrush = nullptr;
inline decltype(&::GetThemeSysBool) GetThemeSysBool = nullptr;
inline decltype(&::IsThemeActive) IsThemeActive = nullptr;
inline decltype(&::IsAppThemed) IsAppThemed = nullptr;
inline decltype(&::GetWindowTheme) GetWindowTheme = nullptr;
inline decltype(&::EnableThemeDialogTexture) EnableThemeDialogTexture = nullptr;
inline decltype(&::IsThemeDialogTextureEnabled) IsThemeDialogTextureEnabled = nullptr;
inline decltype(&::EnableTheming) EnableTheming = nullptr;

}  // namespace uxtheme

void InitializeXPStyles();
void FinalizeXPStyles();

}  // namespace vux
