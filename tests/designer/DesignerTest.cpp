/*
 * Works the designer's main window with real mouse and keyboard input and checks the designed
 * form, the property grid, the focus, the order of windows and the saved files. The fixture opens
 * the window with a new form, and tests then fill that form from the palette or directly through
 * the designer. Input and window changes take effect as messages are handled, so tests pump before
 * they look at the result. An answer to a modal dialog is set up before the action that opens it,
 * since that action may not return until the dialog is closed.
 */
#include <commdlg.h>
#include <designer/DesignSurface.h>
#include <designer/MainWindow.h>
#include <designer/ObjectInspector.h>
#include <designer/PaletteBar.h>
#include <designer/PropertyGrid.h>
#include <designer/TabStrip.h>
#include <designer/Theme.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <tests/designer/Gadget.h>
#include <tests/support/Input.h>
#include <tests/support/Modal.h>
#include <tests/support/Painting.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>
#include <array>

namespace vux::designer {
namespace {

using namespace test;
using enum TShiftKey;

// Climbs the window order from the one just above lower, so a window is not in front of itself.
// The walk ends with null at the topmost window.
bool IsInFrontOf(HWND upper, HWND lower) {
  for (HWND window = GetWindow(lower, GW_HWNDPREV); window != nullptr; window = GetWindow(window, GW_HWNDPREV)) {
    if (window == upper) return true;
  }
  return false;
}

/// Answers a file dialog with a file name, as if it were typed.
std::function<void(HWND)> ChooseFile(const std::string& file_name) {
  // The name is captured by value, because the returned function runs after the caller's string
  // may be gone.
  return [file_name](HWND dialog) {
    // The name field of a file dialog is a combo box or a plain edit, depending on the dialog, so
    // the text goes to both identifiers.
    SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, ToLParam(file_name.c_str()));
    SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, ToLParam(file_name.c_str()));
    // Posted and not sent, so this function has returned before the dialog acts on OK.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
}

/// A caption button follows the mouse in a loop of its own until it is released, so both go in one batch.
void ClickCloseButton(const TForm& form) {
  const TRect bounds = form.BoundsRect();
  // Aims at the middle of the button from the window's outer corner. With a frame of 4 and a
  // button 18 wide and high, that is 4 + 9 + 2 = 15 pixels left of the right edge and 4 + 9 = 13
  // below the top.
  MoveMouseOnScreen({bounds.right - GetSystemMetrics(SM_CXSIZEFRAME) - GetSystemMetrics(SM_CXSIZE) / 2 - 2,
                     bounds.top + GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYSIZE) / 2});
  // The zeroed fields carry no movement, so the press and the release happen where the pointer was
  // just put.
  INPUT click[2]{};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
}

// Gives each test a main window of its own with an empty form in it, and short ways to reach the
// designer, the form and the property grid.
class DesignerTest : public testing::Test {
 protected:
  void SetUp() override {
    window->Show();
    window->NewForm();
    Pump();
    // Windows keeps an owned window in front of its owner. The tests on the order of windows rest
    // on this link.
    EXPECT_EQ(GetWindow(Form().Handle(), GW_OWNER), window->Handle());
  }

  TFormDesigner& Designer() { return window->FormDesigner(); }
  // Asks the designer each time, so after OpenForm it gives the form that the designer holds then.
  TForm& Form() { return Designer().Form(); }
  TPropertyGrid& Grid() { return window->Inspector().Grid(); }

  // A width and height of 0 leave the component the size it has by itself: a button placed with
  // Bounds(16, 16, 0, 0) is 25 high. Without a parent, the choice of one is left to the designer.
  template <class T>
  T& Place(const TRect& bounds = {}, TWinControl* parent = nullptr) {
    return static_cast<T&>(Designer().Place(TClass::Of<T>(), bounds, parent));
  }

  void PickFromPalette(const TClassInfo& type) {
    // The distance from the first entry of the first page is the cell number, so this works just
    // for classes on that page.
    const auto index = FindPaletteEntry(type) - PalettePages().front().entries.data();
    Click(window->Palette(), window->Palette().CellRect(static_cast<int>(index)).CenterPoint());
  }

  // Takes a path such as "Font.Style", whose parent row must be expanded already. The row is
  // deselected again so that the click itself has to select it, and its rectangle is asked for
  // after the scrolling.
  void ClickRow(std::string_view path) {
    ASSERT_GE(Grid().IndexOf(path), 0);
    Grid().SelectRow(Grid().IndexOf(path));  // scrolls to it
    Grid().SelectRow(-1);
    Click(Grid(), Grid().NameRect(Grid().IndexOf(path)).CenterPoint());
  }

  // Names come in the order of the selection, each with a space after it, hence "Panel1 " in the
  // checks.
  std::string SelectedNames() {
    std::string names;
    for (const TComponent* component : Designer().SelectedComponents()) names += component->Name() + ' ';
    return names;
  }

  // FindWindowExA goes through the direct children from the top of the window order down, so the
  // icon in front comes first. The rectangles are turned from screen into client coordinates of
  // the form.
  std::vector<TRect> IconWindows() {
    std::vector<TRect> found;
    for (HWND child = nullptr; (child = FindWindowExA(Form().Handle(), child, "TContainer", nullptr));) {
      GetWindowRect(child, &found.emplace_back());
      found.back() = found.back().Moved(-Form().ClientOrigin());
    }
    return found;
  }

  // Declared before the window, so it is destroyed after it.
  TTempFolder folder;
  TOwned<TMainWindow> window{Application().CreateForm<TMainWindow>()};
};

TEST_F(DesignerTest, PlacesMovesResizesAndDeletesWithTheMouseAndKeys) {
  PickFromPalette(TPanel::StaticClass());
  Drag(Form(), {15, 17}, {217, 135});
  auto& panel = Form().Get<TPanel>("Panel1");
  // Edges go to the nearest multiple of 8: 15 and 17 become 16, 217 becomes 216 and 135 becomes
  // 136.
  EXPECT_EQ(panel.BoundsRect(), TRect(16, 16, 216, 136));
  // A pick from the palette serves for one component and is then dropped.
  EXPECT_FALSE(window->Palette().Picked());

  PickFromPalette(TButton::StaticClass());
  // A click without a drag sets the corner, here moved from (25, 23) to (24, 24), and leaves the
  // button its own size.
  Click(panel, TPoint(25, 23));
  auto& button = Form().Get<TButton>("Button1");
  EXPECT_EQ(button.Parent(), &panel);
  EXPECT_EQ(button.BoundsRect(), Bounds(24, 24, 75, 25));

  // The mouse moves by (17, 23), which would put the corner at (41, 47). The grid makes that (40,
  // 48).
  Drag(panel, {50, 35}, {67, 58});
  EXPECT_EQ(button.BoundsRect(), Bounds(40, 48, 75, 25));
  // Starts on the corner handle at (115, 73), so the button is resized: the dragged corner snaps
  // to (136, 88) and the other stays.
  Drag(panel, button.BoundsRect().BottomRight(), {137, 89});
  EXPECT_EQ(button.BoundsRect(), TRect(40, 48, 136, 88));
  // Arrow keys ignore the grid. Right moves the button by one pixel, and Shift with Down makes it
  // one pixel higher.
  PressKey(VK_RIGHT);
  PressKey(VK_DOWN, {ssShift});
  EXPECT_EQ(button.BoundsRect(), TRect(41, 48, 137, 89));

  MoveMouse(button);
  MouseDown();
  MoveMouse(panel, TPoint(10, 10));
  // Escape in the middle of a drag gives it up, and the release that follows must not drop the
  // button at the new place.
  PressKey(VK_ESCAPE);
  MouseUp();
  EXPECT_EQ(button.BoundsRect(), TRect(41, 48, 137, 89));

  DoubleClick(button);
  EXPECT_EQ(button.OnClick.Name(), "Button1Click");
  // Without a drag under way, Escape goes from the button to its parent. Deleting that panel takes
  // the button along, and the selection falls back to the form.
  PressKey(VK_ESCAPE);
  EXPECT_EQ(SelectedNames(), "Panel1 ");
  PressKey(VK_DELETE);
  EXPECT_EQ(Form().ComponentCount(), 0);
  EXPECT_EQ(SelectedNames(), "Form1 ");
}

// The form draws nothing and lays out nothing while a selection goes, and then all of it once.
TEST_F(DesignerTest, DeletingASelectionLeavesTheRestLaidOutAndDrawn) {
  auto& top = Place<TPanel>(Bounds(0, 0, 100, 40));
  top.SetAlign(TAlign::alTop);
  auto& rest = Place<TPanel>();
  rest.SetAlign(TAlign::alClient);
  Place<TButton>(Bounds(16, 16, 0, 0), &rest);
  auto& gadget = Place<TGadget>(Bounds(200, 200, 0, 0));
  Place<TLabel>(Bounds(16, 60, 0, 0), &rest);
  // One of the two takes part in the layout and the other has just an icon window, so both kinds
  // of removal are covered.
  Designer().SetSelections({&top, &gadget});
  Pump();
  Designer().DeleteSelection();
  Pump();
  EXPECT_EQ(Form().ComponentCount(), 3);
  // The panel that fills the rest has to take over the strip of the deleted one.
  EXPECT_EQ(rest.BoundsRect(), Form().ClientRect());
  EXPECT_TRUE(IsWindowVisible(Form().Handle()));
  EXPECT_TRUE(IconWindows().empty());
  EXPECT_EQ(SelectedNames(), "Form1 ");
  const TBitmap after_deletion = CaptureScreen(Form());
  // Forces everything to be drawn again. If the deletion had left stale pixels behind, this
  // picture would differ from the one taken before.
  RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  Pump();
  EXPECT_TRUE(SamePixels(after_deletion, CaptureScreen(Form())));
}

TEST_F(DesignerTest, SelectsSeveralAndDragsThemTogether) {
  auto& label = Place<TLabel>(Bounds(16, 16, 0, 0));
  auto& combo = Place<TComboBox>(Bounds(16, 64, 0, 0));
  auto& gadget = Place<TGadget>(Bounds(200, 200, 0, 0));
  // Dragging on the empty form spans a rectangle, here up and to the left. It reaches the label
  // and the combo box but not the gadget at (200, 200).
  Drag(Form(), {300, 100}, {4, 4});
  EXPECT_EQ(SelectedNames(), "Label1 ComboBox1 ");

  // A click with Shift held switches one component in or out: the first point adds the gadget, the
  // second takes the label away.
  for (const TPoint point : {TPoint(210, 210), TPoint(20, 20)}) {
    MoveMouse(Form(), point);
    KeyDown(VK_SHIFT);
    MouseDown();
    MouseUp();
    KeyUp(VK_SHIFT);
  }
  EXPECT_EQ(SelectedNames(), "ComboBox1 Gadget1 ");

  // The mouse moves by (16, 8) and the selection with it: the combo box goes from (16, 64) to (32,
  // 72), the gadget from (200, 200) to (216, 208).
  Drag(Form(), {50, 74}, {66, 82});
  EXPECT_EQ(combo.BoundsRect().TopLeft(), TPoint(32, 72));
  // A component without a window of its own keeps its place in DesignInfo, with x in the low word
  // and y in the high word.
  EXPECT_EQ(gadget.DesignInfo(), MAKELONG(216, 208));
  EXPECT_EQ(label.Left(), 16);
}

TEST_F(DesignerTest, KeepsAnIconWindowForEachNonVisualComponentNewestFirst) {
  Place<TGadget>(Bounds(8, 8, 0, 0));
  auto& second = Place<TGadget>(Bounds(48, 8, 0, 0));
  Place<TGadget>(Bounds(88, 8, 0, 0));
  EXPECT_EQ(IconWindows(), (std::vector{Bounds(88, 8, 28, 28), Bounds(48, 8, 28, 28), Bounds(8, 8, 28, 28)}));
  second.Free();
  // The icons are children of the form's window, so they have to be made again in the new one, in
  // the same order and without the freed component.
  Form().SetBorderStyle(TFormBorderStyle::bsDialog);  // replaces the window
  Pump();
  EXPECT_EQ(IconWindows(), (std::vector{Bounds(88, 8, 28, 28), Bounds(8, 8, 28, 28)}));
}

TEST_F(DesignerTest, TheInspectorEditsByTypingListsAndSubProperties) {
  auto& button = Place<TButton>(Bounds(16, 16, 0, 0));
  ClickRow("Caption");
  TypeText("Go");
  // A caption follows the typing at once, whereas the height below waits for Return or for a
  // change of selection.
  EXPECT_EQ(button.Caption(), "Go");

  ClickRow("Height");
  TypeText("40");
  EXPECT_EQ(button.Height(), 25);
  PressKey(VK_RETURN);
  EXPECT_EQ(button.Height(), 40);
  TypeText("50");
  Click(Form(), TPoint(300, 300));  // what is typed belongs to the old selection
  EXPECT_EQ(button.Height(), 50);

  Click(button);
  ClickRow("Tag");
  TypeText("x");
  // The text "x" is no number, so committing it raises an error instead of changing the tag.
  EXPECT_THROW(Grid().Commit(), EPropertyError);

  ClickRow("Default");
  Click(Grid(), Grid().ListButtonRect().CenterPoint());
  // A point 22 pixels below the row's value, inside the list that has dropped down, on the entry
  // for True.
  Click(Grid(), Grid().ValueRect(Grid().IndexOf("Default")).BottomRight() + TPoint(-60, 22));
  EXPECT_TRUE(button.Default());

  ClickRow("Font");
  PressKey(VK_RIGHT);
  ClickRow("Font.Style");
  PressKey(VK_RIGHT);
  PressKey(VK_DOWN);
  // Down has gone to the first row under Font.Style, and Ctrl with Return switches that style on
  // without opening a list.
  PressKey(VK_RETURN, {ssCtrl});
  EXPECT_EQ(button.Font().Style(), TFontStyles{TFontStyle::fsBold});

  Grid().SetView(TInspectorView::kCategories);
  // In this view a path starts with the category and a slash.
  EXPECT_GE(Grid().IndexOf("Layout/Left"), 0);
}

TEST_F(DesignerTest, AProgramLoadsWhatItSavesInEitherFormat) {
  Place<TButton>(Bounds(8, 8, 90, 30), &Place<TPanel>());
  Form().SetName("Login");
  // The text of the form before any saving is the measure for both formats. The second round saves
  // the form that the first one loaded, so a loss in either shows up.
  const std::string designed = ComponentToText(Form());
  for (const TFormFormat format : {TFormFormat::kText, TFormFormat::kBinary}) {
    SCOPED_TRACE(format == TFormFormat::kText ? "text" : "binary");
    const std::string file_name = folder.Path("Login.form");
    Designer().Save(file_name, format);
    window->OpenForm(file_name);
    EXPECT_EQ(Designer().FileFormat(), format);
    EXPECT_FALSE(Designer().IsModified());
    EXPECT_EQ(ComponentToText(Form()), designed);

    // Loads the file into a plain form without a designer, as a program would. The class name in
    // the file is the form's name with a T in front.
    const auto running = CreateOwned<TForm>();
    EXPECT_EQ(ReadFormFile(file_name, *running).class_name, "TLogin");
    EXPECT_EQ(running->Get<TButton>("Button1").Width(), 90);
  }
}

TEST_F(DesignerTest, LosesNothingToADamagedFormAFailedSaveOrAHastyClose) {
  const std::string file_name = folder.Write("Broken.form", "object A: TA\r\n  object B: TNoSuchClass\r\n  end\r\nend");
  // Goes empty when the button is destroyed, so it tells at the end whether the designed form
  // outlived the failed attempts.
  const TWeakRef<TButton> button = &Place<TButton>();
  {
    const TModalAnswer discard("No");
    EXPECT_THROW(window->OpenForm(file_name), EReadError);
  }
  {
    // Holds the file open without sharing, so the save cannot replace it. It must fail without
    // leaving its temporary file behind.
    const TFileStream lock(file_name, TFileMode::fmOpenRead, TFileShare::fmShareExclusive);
    EXPECT_THROW(Designer().Save(file_name), EFCreateError);
    EXPECT_FALSE(FileExists(file_name + ".1.tmp"));
  }
  const TModalAnswer cancel("Cancel");
  EXPECT_FALSE(window->CloseQuery());
  EXPECT_TRUE(button && Designer().IsModified());

  const TModalAnswer save("Yes");
  // The form has no file yet, so "Yes" leads on to a file dialog. The name typed there has no
  // extension, and the saved file gets ".form".
  const TModalAnswer name(ChooseFile(folder.Path("Kept")));
  EXPECT_TRUE(window->CloseQuery());
  EXPECT_TRUE(FileExists(folder.Path("Kept.form")));
}

/// The close button activates the designer's window and asks at once. The designed form, which the window owns, stays
/// in front of it, and the question in front of both.
TEST_F(DesignerTest, TheFormStaysInFrontWhileTheDesignerAsksAboutIt) {
  // Makes the form modified, since an unchanged one would be closed without a question.
  Place<TButton>();
  SetForegroundWindow(Form().Handle());
  Pump();
  bool asked = false;
  const TModalAnswer cancel([&](HWND question) {
    // Lets the activation finish before the order of windows is looked at.
    Pump();
    asked = true;
    EXPECT_TRUE(IsInFrontOf(Form().Handle(), window->Handle()));
    EXPECT_TRUE(IsInFrontOf(question, Form().Handle()));
    // Closing the question counts as Cancel, so the designer's window is still visible at the end.
    PostMessageA(question, WM_CLOSE, 0, 0);
  });
  ClickCloseButton(*window);
  // The click is merely queued so far. Waiting for the flag also makes sure that the checks inside
  // the answer were run.
  EXPECT_TRUE(PumpUntil([&] { return asked; }));
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
  EXPECT_TRUE(IsInFrontOf(Form().Handle(), window->Handle()));
}

TEST_F(DesignerTest, TheInspectorShowsAScrollBarOnlyWhenRowsAreHidden) {
  const auto has_bar = [&] { return (GetWindowLongA(Grid().Handle(), GWL_STYLE) & WS_VSCROLL) != 0; };
  Place<TGadget>(Bounds(8, 8, 0, 0));
  Pump();
  EXPECT_FALSE(has_bar());
  // The form has more properties than fit in the grid, the gadget has not.
  Designer().SelectComponent(&Form());
  Pump();
  EXPECT_TRUE(has_bar());
  Click(window->Inspector().Tabs(), window->Inspector().Tabs().TabRect(1).CenterPoint());
  EXPECT_TRUE(has_bar());
  Designer().SelectComponent(Form().FindComponent("Gadget1"));
  Pump();
  EXPECT_FALSE(has_bar());
}

TEST_F(DesignerTest, ATabOfTheInspectorTakesTheFocusFromTheComponentBox) {
  Click(window->Inspector(), TPoint(100, 16));
  // Return closes the dropped list and leaves the focus in the box, which is where the click on
  // the tab has to take it from.
  PressKey(VK_RETURN);
  Pump();
  const HWND box = GetFocus();
  ASSERT_TRUE(IsChild(window->Inspector().Handle(), box));
  TTabStrip& tabs = window->Inspector().Tabs();
  Click(tabs, tabs.TabRect(1).CenterPoint());
  EXPECT_NE(GetFocus(), box);
  EXPECT_TRUE(Grid().Focused());
}

TEST_F(DesignerTest, TheFormStaysInFrontWhenTheInspectorIsUsedOrAFormFailsToOpen) {
  // Under Wine the display may show the designer's window over the form while the order of windows says otherwise.
  const auto form_in_front = [&] {
    // Looks at the screen as well as at the window order: workspace colour inside the form's area
    // would mean that the designer's window is painted over it.
    return CountPixels(CaptureScreen(Form()), kWorkspaceColor) == 0 && IsInFrontOf(Form().Handle(), window->Handle());
  };
  // The edit on the row that was clicked last takes the focus again when the window is activated.
  for (const std::string_view row : {"Caption", "Align", "Color", "Caption"}) {
    SCOPED_TRACE(row);
    // Activates the form first, so that the click on the grid has to activate the designer's
    // window, which is when the order could go wrong.
    Click(Form(), TPoint(300, 200));
    Click(Grid(), Grid().ValueRect(Grid().IndexOf(row)).CenterPoint());
    EXPECT_TRUE(form_in_front());
  }

  // The list of the component box drops down as the click activates the window, and stands above all until it closes;
  // the form stays in front of the window all the while.
  Click(Form(), TPoint(300, 200));
  Click(window->Inspector(), TPoint(100, 16));
  const HWND box = GetFocus();
  ASSERT_TRUE(IsChild(window->Inspector().Handle(), box));
  EXPECT_TRUE(SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_TRUE(PumpUntil(form_in_front, std::chrono::seconds(1)));
  PressKey(VK_RETURN);
  EXPECT_TRUE(PumpUntil(form_in_front, std::chrono::seconds(2)));

  const std::string broken = folder.Write("Broken.form", "object A: TA\r\n  object B: TNoSuchClass\r\n  end\r\nend");
  // Both answers are needed before the shortcut: the first fills in the file dialog, the second
  // closes the message about the unknown class.
  const TModalAnswer open(ChooseFile(broken));
  const TModalAnswer error("OK");
  Click(Form(), TPoint(300, 200));
  ClickRow("Caption");
  PressKey('O', {ssCtrl});
  EXPECT_NE(error.Text().find("TNoSuchClass"), std::string::npos) << error.Text();
  EXPECT_TRUE(form_in_front());
}

/// The font of a new component names a face that this machine lacks, and the dialog shows another face and size for it.
TEST_F(DesignerTest, TheFontDialogChangesOnlyWhatIsChangedInIt) {
  auto& button = Place<TButton>(Bounds(16, 16, 0, 0));
  TFont font;
  font.Assign(button.Font());
  // Saving clears the modified mark, so a mark seen later comes from the font dialog.
  Designer().Save(folder.Path("Font.form"));
  ClickRow("Font");
  const TModalAnswer untouched(IDOK);
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  EXPECT_TRUE(button.Font().SameAs(font)) << ComponentToText(button);
  EXPECT_FALSE(Designer().IsModified());

  const TModalAnswer underlined([](HWND dialog) {
    // Clicks the underline box of the system's font dialog. The click is sent, so it has taken
    // effect before the posted OK is handled.
    SendDlgItemMessageA(dialog, chx2, BM_CLICK, 0, 0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  font.SetStyle({TFontStyle::fsUnderline});
  EXPECT_TRUE(button.Font().SameAs(font)) << ComponentToText(button);

  // Clicking the face that the dialog shows in place of the missing one picks it.
  std::string shown;
  const TModalAnswer picked([&shown](HWND dialog) {
    const HWND faces = GetDlgItem(dialog, cmb1);
    const HWND list = FindWindowExA(faces, nullptr, "ComboLBox", nullptr);
    // The combo box and its list share their item numbers, so one index serves for the name and
    // for the rectangle.
    const auto index = static_cast<WPARAM>(SendMessageA(faces, CB_GETCURSEL, 0, 0));
    std::array<char, LF_FACESIZE> face{};
    SendMessageA(faces, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(face.data()));
    shown = face.data();
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &centre);
    // A real click is needed, because setting the selection by message sends the dialog no notice
    // of a change.
    MoveMouseOnScreen({centre.x, centre.y});
    MouseDown();
    MouseUp();
    Pump();
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  // On a machine that has the face the dialog would show that one, and the checks below would
  // prove nothing.
  ASSERT_NE(shown, font.Name());
  EXPECT_EQ(button.Font().Name(), shown);
  EXPECT_EQ(button.Font().Height(), font.Height());
}

/// Escape in the lines of the strings dialog cancels it, as in the package's own strings editor.
TEST_F(DesignerTest, EscapeCancelsTheStringsDialog) {
  auto& memo = Place<TMemo>(Bounds(16, 16, 200, 100));
  ClickRow("Lines");
  bool typed = false;
  const TModalAnswer escape([&](HWND) {
    TypeText("x");
    // Remembers that the text did arrive in the focused control. Otherwise the unchanged lines at
    // the end might just mean that nothing was typed.
    typed = Screen().ActiveControl() != nullptr && Screen().ActiveControl()->Text().starts_with('x');
    PressKey(VK_ESCAPE);
  });
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  EXPECT_TRUE(typed);
  EXPECT_EQ(memo.Lines().Text(), "Memo1\r\n");
}

}  // namespace
}  // namespace vux::designer
