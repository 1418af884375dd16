/*
 * Opens visual-style themes, draws with them and remembers what is costly to ask. A TVUXTheme
 * either borrows a handle from the shared map or owns one opened for its window, and Open decides
 * which. Lookups of shared handles and margins go through CurrentThemes, which first drops both
 * maps if the application's count of theme changes has moved. The shared state has no lock, so it
 * must be used from one thread.
 */
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WinControl.h>

#include <map>
#include <string>

namespace vux {
namespace {

/// How far the content of a part lies inside its edges, on the left, top, right and bottom.
using TMargins = TRect;

// Holds its own copy of the class name, so that keys compare by text and not by the address of the
// caller's string, and stay valid after that string is gone.
struct TPartKey {
  std::wstring class_name;
  int part;
  int state;

  auto operator<=>(const TPartKey&) const = default;
};

struct TSharedThemes {
  unsigned theme_changes = 0;
  // The transparent comparison lets SharedTheme search by a string view without building a string.
  std::map<std::wstring, HTHEME, std::less<>> by_class;
  std::map<TPartKey, TMargins> content_margins;
};

TSharedThemes& SharedThemes() {
  static TSharedThemes themes;
  return themes;
}

/// The shared themes, forgotten when the desktop's style has changed since they were opened.
TSharedThemes& CurrentThemes() {
  TSharedThemes& themes = SharedThemes();
  if (themes.theme_changes != Application().ThemeChanges()) {
    // This must go through SharedThemes and not CurrentThemes, or it would end up here again
    // before the new count is stored.
    VUXForgetThemes();
    themes.theme_changes = Application().ThemeChanges();
  }
  return themes;
}

HTHEME SharedTheme(const wchar_t* class_name) {
  TSharedThemes& themes = CurrentThemes();
  if (const auto found = themes.by_class.find(std::wstring_view(class_name)); found != themes.by_class.end()) {
    return found->second;
  }
  // No style may be active yet; then it is asked again next time.
  const HTHEME theme = uxtheme::OpenThemeData(nullptr, class_name);
  if (theme != nullptr) themes.by_class.emplace(class_name, theme);
  return theme;
}

}  // namespace

void VUXForgetThemes() {
  SharedThemes().content_margins.clear();
  // The map is emptied before the first handle is closed, so a closed handle can't be found in it.
  // A TVUXTheme that borrowed one still holds it, and must not be used after this.
  for (const auto& [class_name, theme] : std::exchange(SharedThemes().by_class, {})) {
    if (theme != nullptr && uxtheme::CloseThemeData != nullptr) uxtheme::CloseThemeData(theme);
  }
}

TVUXTheme::TVUXTheme(HWND window, const wchar_t* class_name) {
  Open(window, window != nullptr && uxtheme::GetWindowTheme != nullptr && uxtheme::GetWindowTheme(window), class_name);
}

TVUXTheme::TVUXTheme(const TWinControl& control, const wchar_t* class_name) {
  Open(control.WindowHandle(), control.HasWindowTheme(), class_name);
}

void TVUXTheme::Open(HWND window, bool window_has_theme, const wchar_t* class_name) {
  // The handle stays null, so the object tests false and the methods below never reach an unbound
  // function.
  if (uxtheme::OpenThemeData == nullptr) return;
  // A window remembers only the theme that was opened for it last, and one of the system's classes closes that.
  if (window == nullptr || window_has_theme) {
    data_ = SharedTheme(class_name);
  } else {
    // This handle belongs to the object alone and is closed with it. A shared one must not be put
    // here, since closing it would take it from its other users.
    opened_for_window_.Reset(uxtheme::OpenThemeData(window, class_name));
    data_ = opened_for_window_.Get();
  }
}

void TVUXTheme::Close(HTHEME data) {
  if (uxtheme::CloseThemeData != nullptr) uxtheme::CloseThemeData(data);
}

void TVUXTheme::DrawBackground(HDC dc, int part, int state, const TRect& rect, const TRect* clip) const {
  if (data_ != nullptr) uxtheme::DrawThemeBackground(Handle(), dc, part, state, &rect, clip);
}

TRect TVUXTheme::ContentRect(HDC dc, int part, int state, const TRect& rect) const {
  TRect content;
  // Without a theme the first test ends the condition, so the function pointer, which may be null,
  // is not called.
  if (data_ == nullptr || FAILED(uxtheme::GetThemeBackgroundContentRect(Handle(), dc, part, state, &rect, &content)))
    return rect;
  return content;
}

TRect VUXThemeContentRect(const TVUXThemeElement& element, const TRect& rect) {
  // The margins are measured once on a large square and then applied to a rectangle of any size.
  // If the content comes back as (3, 3, 997, 997), the margins are 3 on each side, and (10, 10,
  // 110, 40) yields (13, 13, 107, 37).
  constexpr TRect kProbe(0, 0, 1000, 1000);
  TSharedThemes& themes = CurrentThemes();
  TPartKey key{element.class_name, element.part, element.state};
  auto found = themes.content_margins.find(key);
  if (found == themes.content_margins.end()) {
    const TVUXTheme theme(nullptr, element.class_name);
    if (!theme) return rect;  // no style yet; asked again next time
    const TRect content = theme.ContentRect(TScreenDC().Get(), element.part, element.state, kProbe);
    const TMargins margins(content.left - kProbe.left, content.top - kProbe.top, kProbe.right - content.right,
                           kProbe.bottom - content.bottom);
    found = themes.content_margins.emplace(std::move(key), margins).first;
  }
  const TMargins& margins = found->second;
  return {rect.left + margins.left, rect.top + margins.top, rect.right - margins.right, rect.bottom - margins.bottom};
}

bool TVUXTheme::IsPartiallyTransparent(int part, int state) const {
  return data_ != nullptr && uxtheme::IsThemeBackgroundPartiallyTransparent(Handle(), part, state);
}

}  // namespace vux
