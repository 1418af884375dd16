#include <vux/core/themes/VUXTheme.h>

namespace vux {

TVUXTheme::TVUXTheme(HWND window, const wchar_t* class_name)
    : data_(uxtheme::OpenThemeData != nullptr ? uxtheme::OpenThemeData(window, class_name) : nullptr) {}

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
