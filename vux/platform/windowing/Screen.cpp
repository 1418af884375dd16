/*
 * Answers questions about monitors, fonts and window frames, and keeps track of which form and
 * control are active. Monitor data is asked for afresh on each call, while font names, system
 * fonts and frame sizes are kept until a Reset method is called. SetActive only records the new
 * state; ReportActiveChange compares it with what was last reported and raises the events.
 */
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {
namespace {

TScreen* the_screen = nullptr;

MONITORINFO MonitorAt(const TRect& rect) {
  MONITORINFO info{};
  // GetMonitorInfo requires the size to be filled in before the call.
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info);
  return info;
}

/// Keeps the list sorted. A family is reported once for each of its character sets.
int CALLBACK CollectFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) noexcept {
  auto& names = *reinterpret_cast<std::vector<std::string>*>(list);
  const std::string_view name = font->lfFaceName;
  // Binary search for the first name that does not sort before the new one. With Arial and Tahoma
  // in the list, Courier goes in at index 1, while a second Arial finds index 0 and is dropped.
  const auto place =
      std::ranges::partition_point(names, [name](const auto& other) { return CompareText(other, name) < 0; });
  if (place == names.end() || !SameText(*place, name)) names.emplace(place, name);
  return TRUE;
}

}  // namespace

TScreen& Screen() {
  if (the_screen == nullptr) the_screen = Create<TScreen>(nullptr);
  return *the_screen;
}

void FreeScreen() {
  if (the_screen != nullptr) the_screen->Free();
  the_screen = nullptr;
}

// Areas

TRect TScreen::WorkAreaRect() const {
  TRect area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

TRect TScreen::DesktopRect() const {
  return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect TScreen::MonitorRectAt(const TRect& rect) const { return MonitorAt(rect).rcMonitor; }

TRect TScreen::WorkAreaRectAt(const TRect& rect) const { return MonitorAt(rect).rcWork; }

// Forms

std::vector<TWeakRef<TCustomForm>> TScreen::Forms() const { return {forms_.begin(), forms_.end()}; }

// The list holds plain pointers, so a form must be taken out before it dies. Events are raised
// only if it was the active form.
void TScreen::RemoveForm(TCustomForm& form) {
  std::erase(forms_, &form);
  if (activated_form_ == &form) activated_form_ = nullptr;
  if (active_form_ != &form) return;
  active_form_ = nullptr;
  active_control_ = nullptr;
  ReportActiveChange();
}

void TScreen::SetActive(TCustomForm& form, TWinControl& control) {
  active_form_ = &form;
  active_control_ = &control;
  if (const auto place = std::ranges::find(forms_, &form); place != forms_.end()) {
    // Brings the form to the front and keeps the order of the rest: activating C in A, B, C gives
    // C, A, B.
    std::rotate(forms_.begin(), place, place + 1);
  }
}

// Each new value is stored before its event is raised, so a handler that leads back here does not
// get the same change twice. The control is read after the form's event, and so includes what that
// handler did.
void TScreen::ReportActiveChange() {
  if (StoreIfChanged(reported_form_, active_form_.Get())) OnActiveFormChange(this);
  if (StoreIfChanged(reported_control_, active_control_.Get())) OnActiveControlChange(this);
}

// Fonts

const std::vector<std::string>& TScreen::Fonts() {
  // An empty list means not yet read, which is the state that ResetFonts restores.
  if (font_names_.empty()) {
    LOGFONTA any{};
    // With this character set and an empty face name, the system lists the fonts of every
    // character set.
    any.lfCharSet = DEFAULT_CHARSET;
    const TScreenDC screen;
    EnumFontFamiliesExA(screen.Get(), &any, CollectFontName, ToLParam(&font_names_), 0);
  }
  return font_names_;
}

TScreen::TSystemFonts& TScreen::SystemFonts() {
  if (!system_fonts_) {
    // The object must exist first, because ResetSystemFonts does nothing without it.
    system_fonts_ = std::make_unique<TSystemFonts>();
    ResetSystemFonts();
  }
  return *system_fonts_;
}

TSize TScreen::FrameSize(DWORD style, DWORD ex_style, bool has_menu) {
  // Looks the styles up and adds an entry in one step; only a new entry has its size worked out.
  const auto [place, is_new] = frame_sizes_.try_emplace({style, ex_style, has_menu});
  if (is_new) {
    TRect outer;
    AdjustWindowRectEx(&outer, style, has_menu, ex_style);
    place->second = outer.Size();
  }
  return place->second;
}

void TScreen::ResetSystemFonts() {
  if (!system_fonts_) return;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = offsetof(NONCLIENTMETRICSA, lfMessageFont) + sizeof(LOGFONTA);  // the size that every version knows
  // If the system gives no answer, the fonts stay as they were.
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
    system_fonts_->hint.SetLogFont(metrics.lfStatusFont);
    system_fonts_->menu.SetLogFont(metrics.lfMenuFont);
  }
  LOGFONTA icon_font{};
  if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof icon_font, &icon_font, 0)) {
    system_fonts_->icon.SetLogFont(icon_font);
  }
  system_fonts_->hint.SetColor(clInfoText);
  system_fonts_->menu.SetColor(clMenuText);
}

}  // namespace vux
