/*
 * Tests the design-time editors of components against a form held by a designer. A test places
 * components, runs a verb by its menu text and checks the component and often also whether the
 * designer counts the form as modified; MarkSaved clears that state first, so that just the step
 * under test can set it. Modal editors need their answer waiting before the verb runs. The window
 * that hides icons stays open beside the form instead, so its tests go back and forth between the
 * window's list and the designer's selection.
 */
#include <vux/platform/runtime/Win32.h>

#include <commdlg.h>
#include <designer/FormDesigner.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <tests/design/DesignedForm.h>
#include <tests/support/Input.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/components/VUXHideNonVCfrm.h>
#include <vux/design/components/VUXSectionEditorDlg.h>
#include <vux/design/components/VUXStatusBarEditorDlg.h>
#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Messages.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/dialogs/VUXAboutDlg.h>

namespace vux {
namespace {

using designer::TFormDesigner;
using enum TAlign;

using ComponentEditorTest = test::TDesignedFormTest;

/// Runs `act` on the modal form of class T when it comes up.
template <class T>
std::unique_ptr<test::TModalAnswer> Answer(std::function<void(T&)> act) {
  // Presses no button itself: act has to close the form, by a modal result or a double-click. If
  // another form comes up, the cast gives null and ASSERT_NE leaves before act runs.
  return std::make_unique<test::TModalAnswer>([act](HWND window) {
    auto* form = dynamic_cast<T*>(FindControl(window));
    ASSERT_NE(form, nullptr);
    act(*form);
  });
}

/// Edits that change the form without a property's setter report it, so that the form is not closed unsaved.
TEST_F(ComponentEditorTest, ReportsTheChangesThatNoSetterReports) {
  // The package offers the section editor without binding it.
  RegisterComponentEditor<TVUXListBox, TVUXSectionEditor>();
  auto& list_box = Place<TVUXListBox>(Bounds(8, 8, 300, 120));
  while (list_box.SectionCount() < 2) list_box.HeaderSections().Add();
  auto& button = Place<TVUX3DEffectButton>();
  auto& fill = Place<TVUXProgressFill>();
  auto& about = Place<TVUXAboutDlg>();
  struct TRow {
    const char* name;
    std::function<void()> edit;
  };
  // The edits are stored as functions because each opens a dialog and may start only when its
  // answer is waiting.
  const TRow rows[] = {
      {"button face", [&] { EditorOf(button, "ButtonFace")->Edit(); }},
      {"progress fill's image", [&] { Run(fill, "ImageList"); }},
      {"dialog's image", [&] { Run(about, "ImageList"); }},
      {"sections", [&] { Run(list_box, "Section-Editor"); }},
  };
  for (const TRow& row : rows) {
    // Reset for each row, or the change reported by the row before would count for this one.
    MarkSaved();
    {
      const test::TModalAnswer ok("OK");
      row.edit();
    }
    EXPECT_TRUE(designer_.IsModified()) << row.name;
  }
}

TEST_F(ComponentEditorTest, TheGlyphVerbGivesTheLoadedPictureToTheButtonsSetter) {
  const test::TTempFolder folder;
  const std::string file_name = folder.Path("Glyph.bmp");
  TBitmap picture(TSize{20, 18}, TPixelFormat::pf24bit);
  picture.SaveToFile(file_name);
  auto& images = Place<TVUXImageList>();
  images.AddItem().Add(TBitmap(TSize{16, 16}, TPixelFormat::pf24bit));
  auto& button = Place<TVUXButton>(Bounds(8, 8, 75, 25));
  // The button starts with an image list, and its loss below shows that the picture went through
  // the glyph's setter. A width of 20 cannot be mistaken for the 16 of the list's image.
  button.SetImageList(&images);
  MarkSaved();
  {
    const test::TModalAnswer choose([file_name](HWND dialog) {
      SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, ToLParam(file_name.c_str()));
      SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, ToLParam(file_name.c_str()));
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Run(button, "Glyph");
  }
  EXPECT_EQ(button.ImageList(), nullptr);
  EXPECT_EQ(button.Glyph().Width(), 20);
  EXPECT_TRUE(designer_.IsModified());
}

using AssistEditorTest = ComponentEditorTest;

TEST_F(AssistEditorTest, AddsPagesAndThenBrowsesThemRoundTheEnds) {
  auto& wizard = Place<TVUXAssist>(Bounds(8, 8, 300, 200));
  EXPECT_EQ(Verbs(wizard), std::vector<std::string>{"&New Page"});
  Run(wizard, "&New Page");
  Run(wizard, "&New Page");
  ASSERT_EQ(wizard.PageCount(), 2);
  EXPECT_EQ(wizard.Pages(0)->Name(), "VUXAssistPage1");
  EXPECT_EQ(wizard.Pages(1)->Name(), "VUXAssistPage2");
  TVUXAssistPage& page = *wizard.Pages(0);
  EXPECT_EQ(Verbs(page),
            (std::vector<std::string>{"Ne&xt Page", "&Previous Page", "&First Page", "&Last Page", "&New Page"}));

  // The second page is active while the verb runs on the first. Next counts from the active page,
  // so from index 1 of 2 it wraps to 0; counted from page it would have given 1.
  wizard.SetActivePage(wizard.Pages(1));
  MarkSaved();
  Run(page, "Ne&xt Page");
  EXPECT_EQ(wizard.ActivePage(), wizard.Pages(0));
  EXPECT_EQ(designer_.SelectedComponents(), std::vector<TComponent*>{wizard.Pages(0)});
  EXPECT_TRUE(designer_.IsModified());
  Run(wizard, "&Previous Page");
  EXPECT_EQ(wizard.ActivePage(), wizard.Pages(1));
  Run(wizard, "&First Page");
  EXPECT_EQ(wizard.ActivePage(), wizard.Pages(0));
  Run(wizard, "&Last Page");
  EXPECT_EQ(wizard.ActivePage(), wizard.Pages(1));
}

using FormEditorTest = ComponentEditorTest;

TEST_F(FormEditorTest, TakesTheLimitsFromTheFormUnlessItIsMinimized) {
  auto& enhancer = Place<TVUXForm>();
  TForm& form = designer_.Form();
  form.SetBounds(10, 20, 300, 200);
  Run(enhancer, "Set maximized values");
  EXPECT_EQ(enhancer.MaximizedPosX(), 10);
  EXPECT_EQ(enhancer.MaximizedPosY(), 20);
  EXPECT_EQ(enhancer.MaximizedWidth(), 300);
  EXPECT_EQ(enhancer.MaximizedHeight(), 200);
  Run(enhancer, "Set TrackMinWidth + Height");
  Run(enhancer, "Set TrackMaxWidth + Height");
  EXPECT_EQ(enhancer.TrackMaxWidth(), 300);
  EXPECT_EQ(enhancer.TrackMinHeight(), 200);

  // New bounds are set before minimizing, so a verb that ignored the window state would be
  // noticed: the width has to stay 300 and the form unmodified.
  form.SetBounds(0, 0, 400, 300);
  form.SetWindowState(TWindowState::wsMinimized);
  MarkSaved();
  Run(enhancer, "Set maximized values");
  EXPECT_EQ(enhancer.MaximizedWidth(), 300);
  EXPECT_FALSE(designer_.IsModified());
  form.SetWindowState(TWindowState::wsNormal);

  Run(enhancer, "Reset");
  // The pairs hold copies of the limits, so they are built after Reset; the name tells which one
  // failed.
  const std::pair<const char*, int> limits[] = {
      {"MaximizedPosX", enhancer.MaximizedPosX()},   {"MaximizedPosY", enhancer.MaximizedPosY()},
      {"MaximizedWidth", enhancer.MaximizedWidth()}, {"MaximizedHeight", enhancer.MaximizedHeight()},
      {"TrackMaxWidth", enhancer.TrackMaxWidth()},   {"TrackMaxHeight", enhancer.TrackMaxHeight()},
      {"TrackMinWidth", enhancer.TrackMinWidth()},   {"TrackMinHeight", enhancer.TrackMinHeight()}};
  for (const auto& [name, limit] : limits) EXPECT_EQ(limit, 0) << name;
  // The verb's text carries the present value, so it has to be read anew after each toggle.
  EXPECT_EQ(Verbs(enhancer)[0], "AcceptFiles [False]");
  Run(enhancer, "AcceptFiles [False]");
  EXPECT_TRUE(enhancer.AcceptFiles());
  EXPECT_EQ(Verbs(enhancer)[0], "AcceptFiles [True]");
}

using StatusBarEditorTest = ComponentEditorTest;

// Writes each label as one line, in the order of the bar's controls: the name, and for an
// information label also its kind, caption, date format and side. The format is filled in for the
// date and time alone, so the others show two spaces, as in "VUXInformationLabel2 itNumLock 'Num:'
// right". An alignment other than alRight reads as left.
std::vector<std::string> LabelsOn(const TVUXStatusBar& bar) {
  std::vector<std::string> labels;
  for (int index = 0; index < bar.ControlCount(); ++index) {
    const TControl& label = *bar.Controls(index);
    labels.push_back(label.Name());
    if (const auto* info = dynamic_cast<const TVUXInformationLabel*>(&label)) {
      const bool is_time = info->Info() == TVUXInfoType::itCurrentDateTime;
      labels.back() += " " + std::string(EnumName(info->Info())) + " '" + info->Caption() + "' " +
                       (is_time ? info->DateTimeFormat() : "") + (info->Align() == alRight ? " right" : " left");
    }
  }
  return labels;
}

TEST_F(StatusBarEditorTest, InsertsThePickedBarAndMarksTheFormModifiedEvenOnCancel) {
  auto& bar = Place<TVUXStatusBar>();
  MarkSaved();
  {
    // The dialog opens with none of its 6 bars picked. A bar picked before Cancel adds no label,
    // yet the form counts as modified after the call.
    const auto cancel = Answer<TVUXStatusBarEditorDlg>([](auto& dialog) {
      EXPECT_EQ(dialog.Bars().ItemIndex(), -1);
      EXPECT_EQ(dialog.Bars().Items().Count(), 6);
      dialog.Bars().SetItemIndex(3);
      dialog.SetModalResult(mrCancel);
    });
    VUXExecuteStatusBarEditor(bar, designer_);
  }
  EXPECT_EQ(bar.ControlCount(), 0);
  EXPECT_TRUE(designer_.IsModified());

  {
    const auto ok = Answer<TVUXStatusBarEditorDlg>([](auto& dialog) {
      dialog.Bars().SetItemIndex(2);
      dialog.SetModalResult(mrOk);
    });
    VUXExecuteStatusBarEditor(bar, designer_);
  }
  EXPECT_EQ(bar.ControlCount(), 0);
  EXPECT_TRUE(bar.SimplePanel());
  EXPECT_EQ(bar.SimpleText(), "HintText");

  {
    // The double-click both picks the bar and closes the dialog, so no modal result is set here; 4
    // pixels inward lands within the item's rectangle.
    const auto double_click = Answer<TVUXStatusBarEditorDlg>([](auto& dialog) {
      TListBox& bars = dialog.Bars();
      test::DoubleClick(bars, TPoint(bars.ItemRect(1).left + 4, bars.ItemRect(1).top + 4));
    });
    VUXExecuteStatusBarEditor(bar, designer_);
  }
  EXPECT_EQ(LabelsOn(bar), (std::vector<std::string>{
                               "VUXSimpleLabel1",
                               "VUXInformationLabel1 itCurrentDateTime '' dd/mm/yy hh:mm:ss right",
                               "VUXInformationLabel2 itNumLock 'Num:'  right",
                               "VUXInformationLabel3 itScroll 'Scroll:'  right",
                               "VUXInformationLabel4 itCapsLock 'Caps:'  right",
                           }));
  EXPECT_EQ(bar.Controls(0)->Caption(), "HintText");
}

TEST_F(StatusBarEditorTest, SingleInsertsGiveEachLabelTheNextName) {
  auto& bar = Place<TVUXStatusBar>();
  const TVUXStatusBarFiller filler(bar, designer_);
  // Names are counted for each class apart, so a simple label added after an information label
  // still becomes VUXSimpleLabel1.
  filler.AddInfoLabel(TVUXInfoType::itUser, "", "", true, alLeft);
  filler.AddSimpleLabel("", alLeft);
  filler.AddSimpleLabel("", alLeft);
  EXPECT_EQ(LabelsOn(bar),
            (std::vector<std::string>{"VUXInformationLabel1 itUser ''  left", "VUXSimpleLabel1", "VUXSimpleLabel2"}));
  const auto& user = static_cast<const TVUXInformationLabel&>(*bar.Controls(0));
  EXPECT_TRUE(user.UseStandardCaption());
  EXPECT_FALSE(user.Transparent());
  EXPECT_EQ(user.Alignment(), TVUXAlignment::agCenter);
}

using SectionEditorTest = ComponentEditorTest;

std::vector<int> WidthsOf(const TVUXListBox& list_box) {
  std::vector<int> widths;
  for (int index = 0; index < list_box.SectionCount(); ++index)
    widths.push_back(list_box.HeaderSections()[index].Width());
  return widths;
}

TEST_F(SectionEditorTest, ShowsTheWidthsOfACopyAndGivesThemBackOnOK) {
  auto& list_box = Place<TVUXListBox>(Bounds(8, 8, 300, 120));
  list_box.HeaderSections().Clear();
  for (const auto& [text, width] : {std::pair{"First", 80}, std::pair{"Second", 120}}) {
    THeaderSection& section = list_box.HeaderSections().Add();
    section.SetText(text);
    section.SetWidth(width);
  }
  // Cancel goes first and must leave 80, which the OK pass then starts from.
  for (const bool is_ok : {false, true}) {
    SCOPED_TRACE(is_ok ? "OK" : "Cancel");
    const auto answer = Answer<TVUXSectionEditorDlg>([is_ok](auto& dialog) {
      // Set at the start, because a failing ASSERT_EQ returns from this lambda at once and the
      // dialog would otherwise stay open.
      dialog.SetModalResult(is_ok ? mrOk : mrCancel);
      TVUXListBox& table = dialog.WidthTable();
      ASSERT_EQ(table.Items().Count(), 2);
      EXPECT_EQ(table.ItemPart(1, 0), "Second");
      EXPECT_EQ(table.ItemPart(1, 1), "120");
      // The width is set in code, and a direct call of the resize handler then brings the 50 into
      // the table. The change stays in the sample until OK copies it to the list box.
      dialog.Sample().HeaderSections()[0].SetWidth(50);
      dialog.sized(nullptr, 0, 50);
      EXPECT_EQ(table.ItemPart(0, 1), "50");
    });
    EXPECT_EQ(VUXExecuteSectionEditor(list_box), is_ok);
    EXPECT_EQ(WidthsOf(list_box), (std::vector<int>{is_ok ? 50 : 80, 120}));
  }
}

TEST_F(SectionEditorTest, DraggingABorderOfTheSampleShowsTheNewWidthAtOnceAndOKGivesItBack) {
  auto& list_box = Place<TVUXListBox>(Bounds(8, 8, 300, 120));
  list_box.HeaderSections().Clear();
  for (const int width : {80, 120}) list_box.HeaderSections().Add().SetWidth(width);
  std::string shown;
  int dragged = 0;
  const auto answer = Answer<TVUXSectionEditorDlg>([&](auto& dialog) {
    TVUXHeaderControl& header = dialog.Sample().Header();
    // The border of the first section lies at x = 80, its width. The drag aims at 50, but the
    // exact result is left open: the test takes the width the sample ends up with and expects the
    // table and the list box to agree with it.
    test::Drag(header, TPoint(80, header.Height() / 2), TPoint(50, header.Height() / 2));
    dragged = dialog.Sample().HeaderSections()[0].Width();
    shown = dialog.WidthTable().ItemPart(0, 1);
    dialog.SetModalResult(mrOk);
  });
  EXPECT_TRUE(VUXExecuteSectionEditor(list_box));
  EXPECT_LT(dragged, 80);
  EXPECT_EQ(shown, IntToStr(dragged));
  EXPECT_EQ(WidthsOf(list_box), (std::vector<int>{dragged, 120}));
}

// Opens the hiding window over a form with one visual button, two stop watches and the hiding
// component, the state from which each test below starts. The window is not modal, so the tests
// work with it and the designer in turn. VUXHideNonVCfrm() gives the open window, or null when
// there is none.
class HideNonVCWindowTest : public ComponentEditorTest {
 protected:
  void SetUp() override {
    ComponentEditorTest::SetUp();
    Place<TVUXButton>(Bounds(100, 100, 75, 25));
    first_ = &Place<TVUXStopWatch>(Bounds(8, 8, 0, 0));
    second_ = &Place<TVUXStopWatch>(Bounds(48, 8, 0, 0));
    hider_ = &Place<TVUXHideNonVC>(Bounds(88, 8, 0, 0));
    Run(*hider_, "Editor");
    ASSERT_NE(VUXHideNonVCfrm(), nullptr);
    window_ = VUXHideNonVCfrm();
  }
  void TearDown() override {
    // Asks for the window anew instead of using window_, which dangles once a test has closed the
    // window.
    if (VUXHideNonVCfrm() != nullptr) VUXHideNonVCfrm()->Free();
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int index = 0; index < window_->List().Items().Count(); ++index)
      entries.push_back(window_->List().Items()[index]);
    return entries;
  }
  // Sets the selection in code and then calls UpdateSelection, which passes it on to the designer.
  // An empty list just clears the selection.
  void SelectEntries(std::initializer_list<int> entries) {
    window_->List().ClearSelection();
    for (int entry : entries) window_->List().SetSelected(entry, true);
    window_->UpdateSelection();
  }
  void ClickButton(std::string_view name) { test::Click(window_->Get<TControl>(name)); }

  // Borrowed pointers, not reset when a test frees the component or the window behind them.
  TComponent* first_ = nullptr;
  TComponent* second_ = nullptr;
  TVUXHideNonVC* hider_ = nullptr;
  TVUXHideNonVCfrm* window_ = nullptr;
};

TEST_F(HideNonVCWindowTest, ListsTheIconComponentsOfTheFormAndFollowsTheirNames) {
  EXPECT_EQ(window_->Caption(), "VUXHideNonVC1.Form1");
  // The visual button and the hiding component itself do not appear in the list.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"VUXStopWatch1 [TVUXStopWatch]", "VUXStopWatch2 [TVUXStopWatch]"}));
  // Cuts off the class in brackets and the outer spaces, and keeps the space inside the name.
  EXPECT_EQ(TVUXHideNonVCfrm::GetAddStringName(" Timer 1 [TVUXStopWatch]"), "Timer 1");

  // The list is sorted, so Zebra moves to the end, and the name VUXStopWatch1 becomes free for the
  // stop watch placed below. The window takes up the new name with the designer's report.
  first_->SetName("Zebra");
  designer_.Modified();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"VUXStopWatch2 [TVUXStopWatch]", "Zebra [TVUXStopWatch]"}));
  designer_.Form().SetName("Main");
  designer_.Modified();
  EXPECT_EQ(window_->Caption(), "VUXHideNonVC1.Main");

  Place<TVUXStopWatch>(Bounds(8, 48, 0, 0));
  EXPECT_EQ(Entries().front(), "VUXStopWatch1 [TVUXStopWatch]");
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(HideNonVCWindowTest, ShowsAPictureOfItsOwnWhereTheBackgroundShowsAroundIt) {
  const auto icon = reinterpret_cast<HICON>(SendMessageA(window_->Handle(), WM_GETICON, ICON_SMALL, 0));
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon, Application().Icon().SmallHandle());
  TBitmap drawn(16, 16, TPixelFormat::pf24bit);
  // Lime is the background: where the icon is transparent it shows through, as at (0,0), while
  // (5,4) belongs to the picture and covers it with white.
  drawn.Canvas().FillRect(drawn.Rect(), clLime);
  DrawIconEx(drawn.Canvas().Handle(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(drawn.Canvas().Pixel(0, 0), clLime);
  EXPECT_EQ(drawn.Canvas().Pixel(5, 4), clWhite);
}

TEST_F(HideNonVCWindowTest, HandsItsSelectionToTheDesignerAndTakesTheDesignersOwn) {
  SelectEntries({0, 1});
  EXPECT_EQ(designer_.SelectedComponents(), (std::vector<TComponent*>{first_, second_}));
  // With no entry selected, the designer falls back to the hiding component. Hiding the selection
  // is then off, while hiding everything stays possible.
  SelectEntries({});
  EXPECT_EQ(designer_.SelectedComponents(), std::vector<TComponent*>{hider_});
  EXPECT_FALSE(window_->Get<TControl>("btHide").Enabled());
  EXPECT_TRUE(window_->Get<TControl>("btHideAll").Enabled());

  // Now the other way round: the list follows the designer, and must not push a selection of its
  // own back.
  designer_.SelectComponent(second_);
  EXPECT_FALSE(window_->List().Selected(0));
  EXPECT_TRUE(window_->List().Selected(1));
  EXPECT_EQ(designer_.SelectedComponents(), std::vector<TComponent*>{second_});
  EXPECT_TRUE(window_->Get<TControl>("btDelete").Enabled());
}

TEST_F(HideNonVCWindowTest, HidesAndShowsIconsKeepingTheirPlaceInTheTagAndMarksTheFormModified) {
  // The icon's place is read before hiding, because hiding moves it into Tag and puts defHideX
  // into DesignInfo.
  const int place = first_->DesignInfo();
  SelectEntries({0});
  MarkSaved();
  ClickButton("btHide");
  EXPECT_EQ(first_->DesignInfo(), defHideX);
  EXPECT_EQ(first_->Tag(), place);
  EXPECT_TRUE(designer_.IsModified());
  // The hidden icon is hidden once more. Tag must keep the first place, for storing DesignInfo
  // again would put defHideX there and btShow could not bring the icon back.
  window_->List().SetItemIndex(0);
  window_->List().SetSelected(0, true);
  ClickButton("btHide");
  EXPECT_EQ(first_->Tag(), place);

  ClickButton("btShow");
  EXPECT_EQ(first_->DesignInfo(), place);
  EXPECT_EQ(first_->Tag(), 0);

  // Without the tag the old place is not kept, so second_ comes back with 0 instead.
  hider_->SetUseTagInfo(false);
  ClickButton("btHideAll");
  EXPECT_EQ(second_->DesignInfo(), defHideX);
  ClickButton("btshowall");
  EXPECT_EQ(second_->DesignInfo(), 0);
}

TEST_F(HideNonVCWindowTest, ShowsTheStateOfTheFocusedEntry) {
  TLabel& state = window_->StateLabel();
  SelectEntries({0});
  window_->List().SetItemIndex(0);
  window_->List().SetSelected(0, true);
  ClickButton("btHide");
  EXPECT_EQ(state.Caption(), "[Hidden]");
  EXPECT_EQ(state.Font().Color(), clMaroon);
  // Only ItemIndex moves here, and the label changes with it: it tells of the focused entry, not
  // of the selected ones.
  window_->List().SetItemIndex(1);
  window_->UpdateSelection();
  EXPECT_EQ(state.Caption(), "[Visible]");
  EXPECT_EQ(state.Font().Color(), clNavy);

  window_->DoSelectAll();
  ClickButton("btDelete");
  EXPECT_EQ(state.Caption(), "---");
  EXPECT_EQ(state.Font().Color(), clBlack);
}

TEST_F(HideNonVCWindowTest, DeletesWhatIsSelectedAndForgetsWhatTheDesignerDeletes) {
  SelectEntries({1});
  MarkSaved();
  ClickButton("btDelete");
  EXPECT_EQ(Entries(), std::vector<std::string>{"VUXStopWatch1 [TVUXStopWatch]"});
  EXPECT_TRUE(designer_.IsModified());
  EXPECT_EQ(designer_.Form().FindComponent("VUXStopWatch2"), nullptr);

  // A deletion between a new component's arrival and the designer's next report is not missed.
  auto* added = Create<TVUXStopWatch>(&designer_.Form());
  // From here first_ dangles. The list is empty although added exists, because the new component
  // is entered with the designer's next report.
  first_->Free();
  EXPECT_TRUE(Entries().empty());
  added->SetName("Added");
  designer_.Modified();
  EXPECT_EQ(Entries(), std::vector<std::string>{"Added [TVUXStopWatch]"});

  designer_.SelectComponent(hider_);
  designer_.DeleteSelection();
  test::Pump();
  EXPECT_EQ(VUXHideNonVCfrm(), nullptr);
}

TEST_F(HideNonVCWindowTest, LetsGoOfTheHidingComponentWhenItCloses) {
  // The event is bound while the window is open; left bound after closing, it would call into a
  // window that is gone.
  EXPECT_TRUE(hider_->OnNewComponent);
  ClickButton("CloseButton");
  test::Pump();
  if (VUXHideNonVCfrm() != nullptr) VUXHideNonVCfrm()->Free();
  EXPECT_FALSE(hider_->OnNewComponent);
  Place<TVUXStopWatch>(Bounds(8, 48, 0, 0));  // with the window gone, nothing may call it
}

}  // namespace
}  // namespace vux
