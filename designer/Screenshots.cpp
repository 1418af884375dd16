/*
 * Saves bitmaps of the main window, of each palette page and of the dialogs that component editors
 * open. The dialogs are modal, so the code that opens one is stuck until it closes. TDialogCamera
 * therefore works from a timer whose messages arrive while the dialog runs: it takes the picture
 * and cancels the dialog, and the tour goes on to the next. The pixels come from the screen
 * itself, which is why Settle gives windows time to paint before the captures of the main window.
 */
#include <designer/Screenshots.h>

#include <designer/MainWindow.h>
#include <designer/PaletteBar.h>
#include <designer/TabStrip.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>

#include <set>
#include <typeindex>

namespace vux::designer {
namespace {

constexpr UINT kSettleMs = 200;

// Waits 200 ms in ten steps of 20 ms and handles messages after each, since windows could not
// paint during one long sleep.
void Settle() {
  constexpr int kSteps = 10;
  for (int step = 0; step < kSteps; ++step) {
    Sleep(kSettleMs / kSteps);
    Application().ProcessMessages();
  }
}

// `area` is in screen coordinates, and whatever covers it at that moment is in the picture too.
void Capture(const TRect& area, const std::string& file_name) {
  TBitmap bitmap(area.Size(), TPixelFormat::pf24bit);
  bitmap.Canvas().CopyRect(bitmap.Rect(), TScreenCanvas(), area);
  bitmap.SaveToFile(file_name);
}

void BuildSampleForm(TFormDesigner& designer) {
  const auto place = [&](std::string_view class_name, const TRect& bounds, std::string_view text = {}) {
    auto* control = dynamic_cast<TControl*>(&designer.Place(FindClass(class_name), bounds));
    // Something placed that is not a TControl has no text to set, so the cast may give null.
    if (control != nullptr) control->SetText(text);
  };
  place("TPopupMenu", Bounds(24, 312, 0, 0));
  place("TLabel", Bounds(24, 24, 0, 0), "&Title:");
  place("TEdit", Bounds(24, 40, 504, 21), "Quarterly report");
  place("TLabel", Bounds(24, 80, 0, 0), "&Notes:");
  place("TMemo", Bounds(24, 96, 504, 192), "Place, move and size components with the mouse.");
  place("TButton", Bounds(440, 312, 88, 28), "Cancel");
  place("TButton", Bounds(344, 312, 88, 28), "OK");
  designer.Modified();
}

/// The palette with each of its pages in front, named after the page.
void CapturePalettePages(TPaletteBar& palette, const std::string& prefix, const std::string& suffix) {
  TTabStrip& tabs = palette.Tabs();
  const int shown = tabs.TabIndex();
  const auto& pages = PalettePages();
  for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
    tabs.SetTabIndex(index);
    Settle();
    std::string title = LowerCase(pages[index].name);
    std::erase_if(title, [](char c) { return !IsLetter(c) && !IsDigit(c); });
    Capture({palette.ClientToScreen({0, 0}), palette.ClientRect().Size()}, prefix + title + suffix);
  }
  // Puts back the page that was in front before the loop.
  tabs.SetTabIndex(shown);
}

/// While it lives, every modal window is cancelled soon after it has come up; forms are first saved, each title once.
class TDialogCamera {
 public:
  // The timer fires every 200 ms for as long as the camera lives, which also gives a new dialog
  // some time to appear.
  TDialogCamera(std::string prefix, std::string suffix) : prefix_(std::move(prefix)), suffix_(std::move(suffix)) {
    SetTimer(timer_window_.Handle(), 1, kSettleMs, nullptr);
  }

 private:
  static std::string FileTitleOf(const TCustomForm& form) {
    // A plain TForm is named after its caption, since its class name would be the same for all of
    // them. Any other form uses its class name without the first letter: "TColorForm" gives
    // "colorform".
    std::string title = LowerCase(form.ClassNameIs("TForm") ? form.Caption() : std::string(form.ClassName().substr(1)));
    std::erase_if(title, [](char c) { return !IsLetter(c) && !IsDigit(c); });
    return title;
  }

  void Shoot() {
    const HWND window = GetActiveWindow();
    auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
    if (form == nullptr) {
      // A window that is no form of ours, such as a system dialog, is cancelled without a picture.
      // The application's own window is left alone.
      if (window != Application().Handle()) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    if (!form->IsModal()) return;
    const std::string title = FileTitleOf(*form);
    // Paints what is still pending now, or the capture could show a half-drawn dialog.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // `insert` reports true just for a new title. A dialog seen before is not saved again, but it
    // is still cancelled below, as the tour would otherwise hang in it.
    if (seen_.insert(title).second) Capture(form->BoundsRect(), prefix_ + title + suffix_);
    form->SetModalResult(mrCancel);
  }

  std::string prefix_;
  std::string suffix_;
  std::set<std::string> seen_;
  // Declared last, so that it is destroyed first: its handler uses the members above.
  THelperWindow timer_window_{[this](TMessage& message) {
    if (message.Msg == WM_TIMER) Shoot();
    return message.Msg == WM_TIMER;
  }};
};

/// Opens the dialogs of a component's editors, but those of each class of editor only once.
class TEditorTour {
 public:
  // Each class gets a designer of its own, so nothing is left over from the class before.
  void Visit(const TClass& type) {
    TFormDesigner designer;
    TComponent& component = designer.Place(type);
    VisitProperties(GetComponentProperties({&component}, designer));
    const int count = GetComponentEditor(component, designer)->GetVerbCount();
    // Every verb gets a new component editor, and VisitVerb checks the index again, because an
    // earlier verb may have changed the component and with it the number of verbs.
    for (int index = 0; index < count; ++index) VisitVerb(*GetComponentEditor(component, designer), index);
  }

 private:
  void VisitProperties(const TPropertyEditors& editors) {
    for (const auto& owned : editors) {
      TPropertyEditor& editor = *owned;
      // `typeid` of the reference gives the class of the actual object. An editor class met before
      // is skipped together with its sub-properties, which also ends the recursion where classes
      // repeat.
      if (!property_editors_.insert(typeid(editor)).second) continue;
      if (editor.GetAttributes().Contains(TPropertyAttribute::paDialog)) editor.Edit();
      if (editor.GetAttributes().Contains(TPropertyAttribute::paSubProperties)) VisitProperties(editor.GetProperties());
    }
  }

  /// Most verbs repeat a property's dialog; those that have one of their own are told by their names.
  static void VisitVerb(TComponentEditor& editor, int index) {
    if (index >= editor.GetVerbCount()) return;
    const std::string verb = editor.GetVerb(index);
    const bool has_dialog = verb.ends_with("Editor") || verb.ends_with("List") || verb.ends_with("Wave");
    if (has_dialog) editor.ExecuteVerb(index);
  }

  std::set<std::type_index> property_editors_;
};

}  // namespace

// With the look "dark" the first file is "designer-dark.bmp". The main window and palette are
// taken before the camera exists. The camera has to be there before the first sample runs, since
// nothing else would close the dialogs.
void SaveScreenshots(TMainWindow& window, const std::string& folder, const std::string& look) {
  const std::string suffix = '-' + look + ".bmp";
  SetCursorPos(0, 0);
  BuildSampleForm(window.FormDesigner());
  Settle();
  Capture(window.BoundsRect(), folder + "\\designer" + suffix);
  CapturePalettePages(window.Palette(), folder + "\\palette-", suffix);

  // The samples come first: they fill their dialogs, and each dialog is taken the first time it comes up.
  const TDialogCamera camera(folder + "\\editor-", suffix);
  for (const TEditorSample& sample : EditorSamples()) sample();
  TEditorTour tour;
  for (const TPalettePage& page : PalettePages()) {
    for (const TPaletteEntry& entry : page.entries) tour.Visit(entry.type);
  }
}

}  // namespace vux::designer
