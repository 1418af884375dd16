/*
 * Switches between the classic and the themed look, and lends a system colour another value for a
 * scope. Under Wine the desktop's own style is changed, through uxtheme functions fetched by
 * number; elsewhere only this program's theme properties are.
 */
#include <tests/support/Look.h>

#include <gtest/gtest.h>
#include <vux/platform/runtime/Win32.h>

#include <uxtheme.h>

namespace vux::test {
namespace {

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll"), "wine_get_version") != nullptr; }

template <class Function>
Function* ThemeFunction(WORD ordinal) {
  const FARPROC address = GetProcAddress(GetModuleHandleA("uxtheme"), MAKEINTRESOURCEA(ordinal));
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

/// No documented function changes the visual style together with its colours.
void SetWineLook(bool themed) {
  constexpr const wchar_t* kStyleFile = L"C:\\windows\\resources\\themes\\light\\light.msstyles";
  const auto open_theme_file = ThemeFunction<HRESULT WINAPI(LPCWSTR, LPCWSTR, LPCWSTR, HANDLE*, DWORD)>(2);
  const auto close_theme_file = ThemeFunction<HRESULT WINAPI(HANDLE)>(3);
  const auto apply_theme = ThemeFunction<HRESULT WINAPI(HANDLE, const char*, HWND)>(4);
  HANDLE file = nullptr;
  if (themed) {
    // A failed assertion leaves only this function: the test is marked as failed and goes on in
    // the old look.
    ASSERT_EQ(open_theme_file(kStyleFile, nullptr, nullptr, &file, 0), S_OK);
  }
  // For the classic look the file handle is still null here.
  apply_theme(file, "", nullptr);
  if (themed) close_theme_file(file);
}

}  // namespace

void SetLook(TLook look) {
  const bool themed = look == TLook::kThemed;
  if (!RunsUnderWine()) {
    // Somebody's real desktop: only this program changes its look.
    SetThemeAppProperties(themed ? STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS : 0);
    return;
  }
  // The desktop is left alone when it already has the wanted look.
  if (themed != (IsThemeActive() != FALSE)) SetWineLook(themed);
}

// The old value is read in the initializer list, before the body overwrites it.
TSystemColorChange::TSystemColorChange(int index, COLORREF value) : index_(index), old_value_(GetSysColor(index)) {
  SetSysColors(1, &index_, &value);
}

TSystemColorChange::~TSystemColorChange() { SetSysColors(1, &index_, &old_value_); }

}  // namespace vux::test
