/*
 * Demonstrates the tray icon, dropped files, a global hot key, mouse control and hint windows on
 * one page. Loaded draws the frames of the tray icon and lists the non-visual components; after
 * that the page acts only on events, through the handlers that Describe registers by name. Most
 * handlers work one component and then report in the status label of their section. Where buttons
 * must match a component's state, one method changes them together, as ShowTrayState and
 * ShowHotKeyState do.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/choices/VUXRadioButton.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/routines/VUXBitmapIcon.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/ShortCut.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/hints/VUXHint.h>
#include <vux/system/hints/VUXMessageHint.h>
#include <vux/system/hints/VUXShapeHint.h>
#include <vux/system/input/VUXGlobalHotKey.h>
#include <vux/system/input/VUXMouseFencer.h>
#include <vux/system/input/VUXMousePositioner.h>
#include <vux/system/shell/VUXFMDrop.h>
#include <vux/system/shell/VUXTrayIcon.h>

#include <cmath>

namespace vux::gallery {
namespace {

constexpr int kFrames = 8;
constexpr int kIconSize = 16;

/// A clock face on a blue square, whose hand goes round once in the frames. The icon is made opaque, since the white
/// of a picture is what shows the background.
TBitmap IconStrip() {
  // One row of eight square cells, 128 by 16 pixels, which is later cut into frames by their
  // number.
  TBitmap strip(kFrames * kIconSize, kIconSize);
  TCanvas& canvas = strip.Canvas();
  canvas.FillRect(strip.Rect(), RgbColor(32, 72, 152));
  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Brush().SetColor(RgbColor(236, 244, 255));
  for (int frame = 0; frame < kFrames; ++frame) {
    // The middle of the frame's own cell: frame 3 has its centre at x = 3 * 16 + 8 = 56.
    const TPoint centre(frame * kIconSize + kIconSize / 2, kIconSize / 2);
    canvas.Ellipse(centre.x - 7, centre.y - 7, centre.x + 8, centre.y + 8);
  }
  // The hands are drawn in a second pass, so the pen changes once, after the borderless faces are
  // done.
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  canvas.Pen().SetColor(RgbColor(224, 96, 32));
  canvas.Pen().SetWidth(2);
  for (int frame = 0; frame < kFrames; ++frame) {
    const TPoint centre(frame * kIconSize + kIconSize / 2, kIconSize / 2);
    const double angle = VUXRadians(360.0 * frame / kFrames);
    canvas.MoveTo(centre);
    // Angle 0 points up and grows clockwise; the cosine is subtracted because y grows downwards.
    // Frame 2 is at 90 degrees, so its hand ends 6 to the right of the centre, at three o'clock.
    canvas.LineTo(centre.x + Round(6 * std::sin(angle)), centre.y - Round(6 * std::cos(angle)));
  }
  return strip;
}

}  // namespace

class TShellPage : public TPage {
  VUX_CLASS(TShellPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TShellPage() {
    RegisterClasses<TButton, TLabel, TListBox, TPanel, TPopupMenu, TMenuItem, TVUXCheckBox, TVUXRadioButton,
                    TVUXImageList, TVUXFMDrop, TVUXTrayIcon, TVUXGlobalHotKey, TVUXMousePositioner, TVUXMouseFencer,
                    TVUXHint, TVUXShapeHint, TVUXMessageHint, TVUXHideNonVC>();
  }

  void Loaded() override {
    Base::Loaded();
    PrepareTrayIcon();
    ListNonVisualComponents();
  }

 protected:
  void BeforeDestruction() override {
    // The tray icon would leave the gallery without its task-bar button.
    Get<TVUXTrayIcon>("Tray").SetActive(false);
    Base::BeforeDestruction();
  }

 private:
  // Fills the image list first, since both the still icon and the animation take their pictures
  // from it.
  void PrepareTrayIcon() {
    auto& frames = Get<TVUXImageList>("Frames");
    // The count must match the number of cells in the strip, or the cuts would fall inside the
    // clock faces.
    frames.AddItem().ConvertBmpToIML(IconStrip(), kFrames, false);
    TBitmap first;
    frames.GetBitmapItem(0, 0, first);
    auto& tray = Get<TVUXTrayIcon>("Tray");
    // The first frame serves as the icon proper, apart from the list that supplies the animation.
    tray.Icon().SetHandle(VUXBitmap2Icon(first, kIconSize, kIconSize));
    tray.SetImageList(&frames);
    tray.SetInterval(100);
  }

  /// What the hiding component would take out of sight in the designer: the components without a place on the page.
  void ListNonVisualComponents() {
    const auto& hider = Get<TVUXHideNonVC>("Hider");
    std::string names;
    for (const TComponent* component : Components()) {
      // The hiding component's own check decides what is listed, so the text agrees with its rule
      // and not with a copy of it kept here.
      if (!VUXCheckValidComponent(component, &hider)) continue;
      // The separator goes in front of every name but the first, which leaves none at the end.
      names += (names.empty() ? "" : ", ") + std::string(component->Name()) + " (" +
               std::string(component->ClassName()) + ")";
    }
    Get<TLabel>("HideLabel")
        .SetCaption(
            "In the form designer it hides the icons of a form's non-visual components, and shows them again "
            "when it is deleted; at run time it does nothing. On this page it would hide " +
            names + ".");
  }

  void FilesDropped(TObject*, int file_count, int x, int y, TStrings& files) {
    // The names are copied into the list box, which replaces those of the previous drop.
    Get<TListBox>("DropList").Items().Assign(files);
    Get<TLabel>("DropStatus")
        .SetCaption(std::to_string(file_count) + (file_count == 1 ? " file" : " files") + " dropped at " +
                    std::to_string(x) + ", " + std::to_string(y) + ".");
  }

  // Updates only the buttons and the text; the callers switch the icon itself first. Just one of
  // the two buttons is enabled at a time, so the icon cannot be switched to the state it is
  // already in.
  void ShowTrayState(bool active) {
    Get<TButton>("TrayOnButton").SetEnabled(!active);
    Get<TButton>("TrayOffButton").SetEnabled(active);
    ReportTray(active ? "The icon is in the tray, and the gallery has left the task bar."
                      : "The icon reports its clicks here; a right click opens its menu.");
  }

  void ReportTray(std::string_view text) { Get<TLabel>("TrayStatus").SetCaption(text); }

  void TrayOnClick(TObject*) {
    Get<TVUXTrayIcon>("Tray").SetActive(true);
    ShowTrayState(true);
  }

  void TrayOffClick(TObject*) {
    Get<TVUXTrayIcon>("Tray").SetActive(false);
    ShowTrayState(false);
  }

  // Takes the state from the check box and does not toggle, so the icon and the box cannot drift
  // apart.
  void AnimateChange(TObject*) { Get<TVUXTrayIcon>("Tray").SetAnimated(Get<TVUXCheckBox>("AnimateCheck").Checked()); }
  void TrayClick(TObject*) { ReportTray("The icon was clicked."); }
  void TrayDblClick(TObject*) { ReportTray("The icon was double-clicked."); }
  // The page may be a child inside the gallery's window, and only a top-level window can be
  // brought to the front, hence the step up to the root.
  void BringClick(TObject*) { SetForegroundWindow(GetAncestor(Handle(), GA_ROOT)); }

  // Switches the hot key on and off alike: scNone stands for no key, and the buttons and the text
  // follow from the same value.
  void ShowHotKeyState(TShortCut key) {
    Get<TVUXGlobalHotKey>("HotKey").SetHotKey(key);
    Get<TButton>("HotKeyOnButton").SetEnabled(key == scNone);
    Get<TButton>("HotKeyOffButton").SetEnabled(key != scNone);
    Get<TLabel>("HotKeyStatus")
        .SetCaption(key == scNone ? "No hot key is registered."
                                  : "Press " + ShortCutToText(key) +
                                        " in any program, also while another has the "
                                        "focus.");
  }

  void HotKeyOnClick(TObject*) { ShowHotKeyState(ShortCut('G', {TShiftKey::ssCtrl, TShiftKey::ssAlt})); }
  void HotKeyOffClick(TObject*) { ShowHotKeyState(scNone); }

  void HotKeyDown(TObject*, WORD&, TShiftState) {
    // The count belongs to the page and is not reset when the hot key is switched off, so it goes
    // on from there when the key is switched on again.
    ++hot_key_presses_;
    Get<TLabel>("HotKeyStatus")
        .SetCaption(ShortCutToText(Get<TVUXGlobalHotKey>("HotKey").HotKey()) + " has been pressed " +
                    std::to_string(hot_key_presses_) + (hot_key_presses_ == 1 ? " time." : " times."));
  }

  void ReportMouse(std::string_view text) { Get<TLabel>("MouseStatus").SetCaption(text); }
  void PositionClick(TObject*) { Get<TVUXMousePositioner>("Positioner").Execute(); }
  void TargetClick(TObject*) { ReportMouse("You hit the target."); }

  // The fence stays until ReleaseClick stops it, so the Release button has to lie within reach of
  // the fenced mouse.
  void FenceClick(TObject*) {
    Get<TVUXMouseFencer>("Fencer").Execute();
    ReportMouse("The mouse cannot leave the box until you press Release.");
  }

  void ReleaseClick(TObject*) {
    Get<TVUXMouseFencer>("Fencer").Stop();
    ReportMouse("The mouse is free again.");
  }

  // Reads both radio buttons first, then switches both hints off and the chosen one on. With
  // neither button checked, both hints stay off.
  void HintStyleClick(TObject*) {
    const bool bevel = Get<TVUXRadioButton>("BevelRadio").Checked();
    const bool shape = Get<TVUXRadioButton>("ShapeRadio").Checked();
    // Whichever is switched on last supplies the application's hint window.
    Get<TVUXHint>("BevelHint").SetEnabled(false);
    Get<TVUXShapeHint>("ShapeHint").SetEnabled(false);
    if (bevel) Get<TVUXHint>("BevelHint").SetEnabled(true);
    if (shape) Get<TVUXShapeHint>("ShapeHint").SetEnabled(true);
    // The balloon is shown by ShapeHint, so its button is usable only while that hint is enabled.
    Get<TButton>("BalloonButton").SetEnabled(shape);
  }

  void ReportHint(std::string_view text) { Get<TLabel>("HintStatus").SetCaption(text); }

  void BalloonClick(TObject*) {
    auto& button = Get<TButton>("BalloonButton");
    Get<TVUXShapeHint>("ShapeHint")
        .ShowControlHint("This balloon goes away by itself after two seconds.", &button, 2000);
  }

  void BalloonClosed(TObject*) { ReportHint("The last balloon has gone."); }

  void MessageClick(TObject*) {
    // Written before the message is shown, so that the text from MessageClosed comes later and is
    // not overwritten by this one.
    ReportHint("The message waits for a click or a key.");
    Get<TVUXMessageHint>("MessageHint")
        .ShowControlMessage("A message of TVUXMessageHint. Click anywhere, or press a key, to close it.",
                            &Get<TButton>("MessageButton"));
  }

  void MessageClosed(TObject*) { ReportHint("The message has been closed."); }

  int hot_key_presses_ = 0;
};

// Each string is the name under which a method is registered. The compiler does not compare the
// two, so renaming a method leaves its string as it was.
void TShellPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("FilesDropped", &Self::FilesDropped);
  type.Handler("TrayOnClick", &Self::TrayOnClick);
  type.Handler("TrayOffClick", &Self::TrayOffClick);
  type.Handler("AnimateChange", &Self::AnimateChange);
  type.Handler("TrayClick", &Self::TrayClick);
  type.Handler("TrayDblClick", &Self::TrayDblClick);
  type.Handler("BringClick", &Self::BringClick);
  type.Handler("HotKeyOnClick", &Self::HotKeyOnClick);
  type.Handler("HotKeyOffClick", &Self::HotKeyOffClick);
  type.Handler("HotKeyDown", &Self::HotKeyDown);
  type.Handler("PositionClick", &Self::PositionClick);
  type.Handler("TargetClick", &Self::TargetClick);
  type.Handler("FenceClick", &Self::FenceClick);
  type.Handler("ReleaseClick", &Self::ReleaseClick);
  type.Handler("HintStyleClick", &Self::HintStyleClick);
  type.Handler("BalloonClick", &Self::BalloonClick);
  type.Handler("BalloonClosed", &Self::BalloonClosed);
  type.Handler("MessageClick", &Self::MessageClick);
  type.Handler("MessageClosed", &Self::MessageClosed);
}

template TClass PageClass<TShellPage>();

}  // namespace vux::gallery
