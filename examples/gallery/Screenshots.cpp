#include <examples/gallery/Screenshots.h>

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Page.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <optional>

namespace vux::gallery {
namespace {

/// "Stock controls" gives "stock-controls".
std::string FileTitle(std::string_view title) {
  std::string name = LowerCase(title);
  std::erase(name, ',');
  std::ranges::replace(name, ' ', '-');
  return name;
}

bool IsWanted(const TPageInfo& page, std::span<const std::string> titles) {
  const auto matches = [&](const std::string& title) { return FileTitle(page.title).starts_with(FileTitle(title)); };
  return titles.empty() || std::ranges::any_of(titles, matches);
}

/// Gives the page time to paint, and its animations to begin.
void Settle() {
  constexpr int kSteps = 10;
  constexpr DWORD kStepMs = 20;
  for (int step = 0; step < kSteps; ++step) {
    Sleep(kStepMs);
    Application().ProcessMessages();
  }
}

TBitmap Capture(const TRect& bounds) {
  TBitmap bitmap(bounds.Size(), TPixelFormat::pf24bit);
  bitmap.Canvas().CopyRect(bitmap.Rect(), TScreenCanvas(), bounds);
  return bitmap;
}

TBitmap Capture(HWND window) { return Capture(VUXWindowRect(window)); }

struct TOwnedWindows {
  HWND owner;
  TRect bounds;
};

BOOL CALLBACK AddOwnedWindow(HWND window, LPARAM data) {
  auto& found = *reinterpret_cast<TOwnedWindows*>(data);
  if (GetWindow(window, GW_OWNER) == found.owner && IsWindowVisible(window)) {
    found.bounds = found.bounds.Union(VUXWindowRect(window));
  }
  return TRUE;
}

/// The window together with the visible windows that it owns, such as the strips of a form's shadow.
TRect WithOwnedWindows(HWND window) {
  TOwnedWindows found{window, VUXWindowRect(window)};
  EnumThreadWindows(GetCurrentThreadId(), AddOwnedWindow, reinterpret_cast<LPARAM>(&found));
  return found.bounds;
}

/// Clicks `button`, and captures and closes the modal window that this opens over `form`.
TBitmap CaptureDialog(TForm& form, TControl& button) {
  constexpr int kPollMs = 200;
  TBitmap picture;
  TVUXPoolTimer poll([&](TObject*) {
    const HWND dialog = GetActiveWindow();
    if (dialog == form.Handle() || !IsWindowVisible(dialog) || !picture.Empty()) return;
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    picture = Capture(WithOwnedWindows(dialog));
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  poll.Start(kPollMs);
  button.Click();
  if (picture.Empty()) throw Exception(button.Name() + " has opened no dialog");
  return picture;
}

}  // namespace

void SaveScreenshots(TGalleryForm& form, const std::string& folder, const std::string& look,
                     std::span<const std::string> titles) {
  if (std::ranges::none_of(Pages(), [&](const TPageInfo& page) { return IsWanted(page, titles); })) {
    throw Exception("No page has such a title");
  }
  std::optional<std::string> failure;
  Application().OnException = [&](TObject*, const Exception& error) { failure = failure.value_or(error.Message()); };
  const TScopeExit unhook([] { Application().OnException = nullptr; });

  SetCursorPos(0, 0);
  form.Show();
  for (int index = 0; index < std::ssize(Pages()); ++index) {
    const TPageInfo& page = Pages()[index];
    if (!IsWanted(page, titles)) continue;
    form.ShowPage(index);
    Settle();
    if (failure) throw Exception(std::string(page.title) + ": " + *failure);
    const std::string stem = folder + '\\' + FileTitle(page.title) + '-';
    Capture(form.Handle()).SaveToFile(stem + look + ".bmp");
    for (const std::string& name : form.Page()->DialogNames()) {
      CaptureDialog(form, form.Page()->Get<TControl>(name + "Button"))
          .SaveToFile(stem + FileTitle(name) + '-' + look + ".bmp");
    }
  }
}

}  // namespace vux::gallery
