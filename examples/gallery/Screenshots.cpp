#include <examples/gallery/Screenshots.h>

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Heading.h>
#include <examples/gallery/Page.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/ClassInfo.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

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

/// Whether the control and all its parents are visible, so that its place on the screen shows it.
bool IsOnScreen(const TControl& control) {
  if (!control.Visible() || control.Width() <= 0 || control.Height() <= 0) return false;
  const TWinControl* parent = control.Parent();
  return parent != nullptr && parent->Showing();
}

/// Whether the control follows another, as a dock label or button does.
bool CanDock(const TControl& control) { return control.ClassType().FindProperty("Docked") != nullptr; }

/// Whether two rectangles lie side by side, as far apart at most as a docked control keeps from the one it follows.
bool AreBeside(const TRect& a, const TRect& b) {
  constexpr int kDockGap = 6;
  return !a.Intersects(b) && a.Inflated(kDockGap, kDockGap).Intersects(b);
}

/// Where the control lies on the screen.
TRect ScreenBounds(const TControl& control) {
  return {control.Parent()->ClientToScreen(control.BoundsRect().TopLeft()), control.BoundsRect().Size()};
}

/// Whether a heading of the page names the class as a word of its own: "TVUXLabel" in "TVUXLabel and TVUXDockLabel",
/// but not in "TVUXLabelFill".
bool IsNamedByHeading(TPage& page, std::string_view class_name) {
  for (const TWeakRef<TComponent>& component : page.Components()) {
    const auto* heading = dynamic_cast<const THeading*>(component.Get());
    if (heading == nullptr) continue;
    const std::string caption = heading->Caption();
    for (std::size_t at = caption.find(class_name); at != std::string_view::npos;
         at = caption.find(class_name, at + 1)) {
      const std::size_t end = at + class_name.size();
      if (end == caption.size() || !(IsLetter(caption[end]) || IsDigit(caption[end]))) return true;
    }
  }
  return false;
}

/// Saves the first control of each of the library's classes that the page shows, in its own rectangle and a little of
/// what lies round it (with the control that it follows, if it docks), as FOLDER\class-LOOK.bmp ("TVUXLabel" gives
/// "vuxlabel-classic.bmp"). A class comes from the first page whose headings name it, or else from the first page that
/// shows it at all: `saved` tells for each class saved so far whether its page named it.
void SaveComponents(TPage& page, const std::string& folder, const std::string& look,
                    std::map<std::string, bool>& saved) {
  constexpr int kMargin = 4;
  const TRect area = VUXWindowRect(page.Handle());
  std::set<std::string> saved_here;
  for (const TWeakRef<TComponent>& component : page.Components()) {
    const auto* control = dynamic_cast<const TControl*>(component.Get());
    if (control == nullptr || !control->ClassName().starts_with("TVUX") || !IsOnScreen(*control)) continue;
    const std::string name = LowerCase(control->ClassName().substr(1));
    const bool named = IsNamedByHeading(page, control->ClassName());
    const auto earlier = saved.find(name);
    if (saved_here.contains(name) || (earlier != saved.end() && (earlier->second || !named))) continue;
    TRect bounds = ScreenBounds(*control);
    if (CanDock(*control)) {
      for (const TWeakRef<TControl>& sibling : control->Parent()->Controls()) {
        if (IsOnScreen(*sibling) && AreBeside(control->BoundsRect(), sibling->BoundsRect())) {
          bounds = bounds.Union(ScreenBounds(*sibling));
        }
      }
    }
    bounds = bounds.Inflated(kMargin, kMargin).Intersection(area);
    if (bounds.IsEmpty()) continue;
    Capture(bounds).SaveToFile(folder + '\\' + name + '-' + look + ".bmp");
    saved[name] = named;
    saved_here.insert(name);
  }
}

}  // namespace

void SaveScreenshots(TGalleryForm& form, const std::string& folder, const std::string& look,
                     std::span<const std::string> titles, TShots shots) {
  if (std::ranges::none_of(Pages(), [&](const TPageInfo& page) { return IsWanted(page, titles); })) {
    throw Exception("No page has such a title");
  }
  std::optional<std::string> failure;
  Application().OnException = [&](TObject*, const Exception& error) { failure = failure.value_or(error.Message()); };
  const TScopeExit unhook([] { Application().OnException = nullptr; });

  std::map<std::string, bool> saved;
  SetCursorPos(0, 0);
  form.Show();
  for (int index = 0; index < std::ssize(Pages()); ++index) {
    const TPageInfo& page = Pages()[index];
    if (!IsWanted(page, titles)) continue;
    form.ShowPage(index);
    Settle();
    if (failure) throw Exception(std::string(page.title) + ": " + *failure);
    const std::string stem = folder + '\\' + FileTitle(page.title) + '-';
    if (shots == TShots::kComponents) {
      SaveComponents(*form.Page(), folder, look, saved);
    } else {
      Capture(form.Handle()).SaveToFile(stem + look + ".bmp");
    }
    for (const std::string& name : form.Page()->DialogNames()) {
      CaptureDialog(form, form.Page()->Get<TControl>(name + "Button"))
          .SaveToFile(stem + FileTitle(name) + '-' + look + ".bmp");
    }
  }
}

}  // namespace vux::gallery
