/*
 * Loads the system's visual-style library and fills the function pointers in uxtheme from it.
 * InitializeXPStyles must run before the pointers are of use; until then, and after
 * FinalizeXPStyles, they are null. Both go through BindAll, so binding and unbinding cover the
 * same list.
 */
#include <vux/core/themes/VUXTheme.h>
#include <vux/core/themes/VUXXPStyles.h>

namespace vux {

namespace {

// The reference that FinalizeXPStyles gives back. Null before loading, after a failed load and
// after unloading.
HMODULE theme_library = nullptr;

// The variable's own type supplies the signature, so nothing checks that `name` belongs to it: the
// two must be kept in step by hand. A name that the library does not export leaves the variable
// null, which callers have to test for.
template <class Function>
void Bind(HMODULE library, const char* name, Function*& variable) {
  const FARPROC address = library != nullptr ? GetProcAddress(library, name) : nullptr;
  // By way of the one function type that the compiler lets pass for any other.
  variable = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

/// Without a library, sets every variable to null.
void BindAll(HMODULE library) {
  // Says only that the library is loaded, not that a given function was found or that a style is
  // active.
  XPThemesAvailable = library != nullptr;
  Bind(library, "DrawThemeEdge", uxtheme::DrawThemeEdge);
  Bind(library, "DrawThemeBackground", uxtheme::DrawThemeBackground);
  Bind(library, "DrawThemeParentBackground", uxtheme::DrawThemeParentBackground);
  Bind(library, "DrawThemeText", uxtheme::DrawThemeText);
  Bind(library, "DrawThemeIcon", uxtheme::DrawThemeIcon);
  Bind(library, "OpenThemeData", uxtheme::OpenThemeData);
  Bind(library, "CloseThemeData", uxtheme::CloseThemeData);
  Bind(library, "IsThemeBackgroundPartiallyTransparent", uxtheme::IsThemeBackgroundPartiallyTransparent);
  Bind(library, "GetThemeBackgroundContentRect", uxtheme::GetThemeBackgroundContentRect);
  Bind(library, "SetWindowTheme", uxtheme::SetWindowTheme);
  Bind(library, "SetThemeAppProperties", uxtheme::SetThemeAppProperties);
  Bind(library, "IsThemePartDefined", uxtheme::IsThemePartDefined);
  Bind(library, "GetThemeColor", uxtheme::GetThemeColor);
  Bind(library, "GetThemeMetric", uxtheme::GetThemeMetric);
  Bind(library, "GetThemeString", uxtheme::GetThemeString);
  Bind(library, "GetThemeBool", uxtheme::GetThemeBool);
  Bind(library, "GetThemeInt", uxtheme::GetThemeInt);
  Bind(library, "GetThemeEnumValue", uxtheme::GetThemeEnumValue);
  Bind(library, "GetThemePosition", uxtheme::GetThemePosition);
  Bind(library, "GetThemeFont", uxtheme::GetThemeFont);
  Bind(library, "GetThemeRect", uxtheme::GetThemeRect);
  Bind(library, "GetThemeFilename", uxtheme::GetThemeFilename);
  Bind(library, "GetThemeSysColor", uxtheme::GetThemeSysColor);
  Bind(library, "GetThemeSysColorBrush", uxtheme::GetThemeSysColorBrush);
  Bind(library, "GetThemeSysBool", uxtheme::GetThemeSysBool);
  Bind(library, "IsThemeActive", uxtheme::IsThemeActive);
  Bind(library, "IsAppThemed", uxtheme::IsAppThemed);
  Bind(library, "GetWindowTheme", uxtheme::GetWindowTheme);
  Bind(library, "EnableThemeDialogTexture", uxtheme::EnableThemeDialogTexture);
  Bind(library, "IsThemeDialogTextureEnabled", uxtheme::IsThemeDialogTextureEnabled);
  Bind(library, "EnableTheming", uxtheme::EnableTheming);
}

}  // namespace

void InitializeXPStyles() {
  // A failed load is no error: the null handle passes through BindAll and leaves the pointers
  // null.
  theme_library = LoadLibraryA("UxTheme.dll");
  BindAll(theme_library);
}

void FinalizeXPStyles() {
  // The shared themes have to go first, since closing them needs CloseThemeData, which the next
  // step sets to null. The pointers are cleared in turn before the library is freed, so that none
  // is left pointing into unloaded code.
  VUXForgetThemes();
  BindAll(nullptr);
  if (theme_library != nullptr) FreeLibrary(theme_library);
  theme_library = nullptr;
}

}  // namespace vux
