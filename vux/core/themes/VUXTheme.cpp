#include <vux/core/themes/VUXTheme.h>

namespace vux {
namespace {

HTHEME Open(HWND window, const wchar_t* class_name) {
  if (uxtheme::OpenThemeData == nullptr) return nullptr;
  // A window remembers only the theme that was opened for it last, and one of the system's classes closes that.
  if (window != nullptr && uxtheme::GetWindowTheme != nullptr && uxtheme::GetWindowTheme(window) != nullptr) {
    window = nullptr;
  }
  return uxtheme::OpenThemeData(window, class_name);
}

}  // namespace

TVUXTheme::TVUXTheme(HWND window, const wchar_t* class_name) : data_(Open(window, class_name)) {}

void TVUXTheme::Close(HTHEME data) {
  if (uxtheme::CloseThemeData != nullptr) uxtheme::CloseThemeData(data);
}

void TVUXTheme::DrawBackground(HDC dc, int part, int state, const TRect& rect, const TRect* clip) const {
  if (data_) uxtheme::DrawThemeBackground(Handle(), dc, part, state, &rect, clip);
}

TRect TVUXTheme::ContentRect(HDC dc, int part, int state, const TRect& rect) const {
  TRect content;
  if (!data_ || FAILED(uxtheme::GetThemeBackgroundContentRect(Handle(), dc, part, state, &rect, &content))) return rect;
  return content;
}

bool TVUXTheme::IsPartiallyTransparent(int part, int state) const {
  return data_ && uxtheme::IsThemeBackgroundPartiallyTransparent(Handle(), part, state);
}

}  // namespace vux
