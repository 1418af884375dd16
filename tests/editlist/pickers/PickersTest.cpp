/*
 * Builds picture lists, colour, font, printer and drive pickers on a test form and checks the
 * items they list, the selection they keep and, for some, what they paint. Most tests follow one
 * path: add the control, force its window with HandleNeeded where the items depend on it, change
 * options or the selection, then read back Items, ItemIndex or the typed accessor. Printer and
 * drive tests replace the machine's own lists with fixed names, while font tests use whatever
 * fonts are installed and so compare against the list itself. Several tests free a control that
 * another one still refers to.
 */
#include <tests/support/Faults.h>
#include <tests/support/FormTest.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Printer.h>
#include <vux/platform/stock/PrinterNames.h>
#include <vux/platform/windowing/Mouse.h>

namespace vux {
namespace {

using enum TVUXImageBoxOption;
using enum TVUXColorCBOption;

using PickersTest = test::TFormTest;

// The brackets keep empty and blank items apart: two empty items give "[][]", two single spaces
// give "[ ][ ]".
std::string Lines(const TStrings& items) {
  std::string text;
  for (int index = 0; index < items.Count(); ++index) text += '[' + items[index] + ']';
  return text;
}

// Pictures

class ImagePickersTest : public test::TFormTest {
 protected:
  ImagePickersTest() {
    for (int index = 0; index < 4; ++index) pictures.AddItem().SetBitmap(TBitmap(12, 10));
  }

  // As a member initialiser this runs before the constructor body, which relies on the list being
  // there to fill. The four pictures make 0 to 3 the valid indexes.
  TVUXBitmapList& pictures = Add<TVUXBitmapList>();
};

TEST_F(ImagePickersTest, FindThePictureThatAnItemNames) {
  auto& box = Add<TVUXImageListBox>(Bounds(8, 8, 150, 100));
  box.SetImageList(&pictures);
  for (const char* item : {"Save|12", "Save", "Save|x", "Save|", "Open|3"}) box.Items().Add(item);
  const auto indexes = [&] {
    std::string text;
    for (int index = 0; index < box.Count(); ++index) text += std::to_string(box.GetImageIndex(index)) + ' ';
    return text;
  };
  // Without lboCheckImageNr the text after the bar is ignored and each item takes the picture at
  // its own position. The fifth item finds only four pictures and gets -1.
  EXPECT_EQ(indexes(), "0 1 2 3 -1 ");
  box.SetOptions({lboCheckImageNr});
  // Now the number after the bar decides, and 12 is reported even though the source has only four
  // pictures. A missing, unreadable or empty number gives -1.
  EXPECT_EQ(indexes(), "12 -1 -1 -1 3 ");
  box.SetDefaultItem(2);
  // The default serves only the item with no bar at all; "Save|x" and "Save|" stay at -1.
  EXPECT_EQ(indexes(), "12 2 -1 -1 3 ");
  EXPECT_EQ(box.GetStringValue(0), "Save");

  box.SetImageIndex(0, 5);
  box.SetImageIndex(1, 5);
  // Position 9 is past the last of the five items, so this call has nothing to change. The two
  // before it show both forms of the edit: "Save|12" has its number replaced, plain "Save" gains a
  // bar and a number.
  box.SetImageIndex(9, 5);
  EXPECT_EQ(box.Items()[0], "Save|5");
  EXPECT_EQ(box.Items()[1], "Save|5");

  // Pictures that the source lacks are left out, not drawn.
  EXPECT_NO_THROW(test::PaintToBitmap(box));
  pictures.Free();
  EXPECT_EQ(box.ImageList(), nullptr);
  // Even "Save|5" and "Open|3" report -1 here, because without a picture source the numbers in the
  // items no longer count.
  EXPECT_EQ(indexes(), "-1 -1 -1 -1 -1 ");
}

TEST_F(ImagePickersTest, KeepOneItemForEachPictureOfImagesOnly) {
  auto& list = Add<TVUXImageListBox>(Bounds(8, 8, 150, 100));
  auto& combo = Add<TVUXImageComboBox>(Bounds(170, 8, 150, 21));
  // The item added first shows that switching to images only replaces what was there instead of
  // appending to it.
  for (auto* box : std::initializer_list<TCustomListControl*>{&list, &combo}) box->Items().Add("gone");
  list.SetImageList(&pictures);
  combo.SetImageList(&pictures);
  list.SetImagesOnly(true);
  combo.SetImagesOnly(true);
  EXPECT_EQ(Lines(list.Items()), "[][][][]");
  EXPECT_EQ(Lines(combo.Items()), "[ ][ ][ ][ ]");
  // Items made from the pictures must not be written to the stream. The search cannot trip over
  // ItemIndex, which does not contain "Items".
  EXPECT_EQ(ComponentToText(combo).find("Items"), std::string::npos);
  combo.SetImagesOnly(false);
  EXPECT_EQ(combo.Count(), 0);
}

TEST_F(ImagePickersTest, TakeTheStoredItemIndexOnceTheItemsAreRead) {
  RegisterClasses<TVUXImageComboBox, TVUXImageListBox>();
  for (const char* type : {"TVUXImageComboBox", "TVUXImageListBox"}) {
    SCOPED_TRACE(type);
    const TOwned<TForm> owner = CreateOwned<TForm>();
    // ItemIndex comes before the strings in this text, so when it is read there is no item 1 to
    // select. The control has to hold the value until the items have arrived.
    ReadComponentText(
        std::string("object F: TForm object Box: ") + type + " ItemIndex = 1 Items.Strings = ('a' 'b' 'c') end end",
        *owner);
    EXPECT_EQ(owner->Get<TCustomListControl>("Box").ItemIndex(), 1);
  }
}

// Colours

TEST_F(PickersTest, ColourPickersFillThemselvesWhenMadeInCode) {
  auto& combo = Add<TVUXColorComboBox>(Bounds(8, 8, 150, 21));
  auto& list = Add<TVUXColorListBox>(Bounds(8, 40, 150, 100));
  combo.HandleNeeded();
  list.HandleNeeded();
  EXPECT_EQ(combo.Count(), 16);
  EXPECT_EQ(list.Count(), 16);
  EXPECT_EQ(combo.Items()[0], "clBlack");
  EXPECT_EQ(combo.Items().IndexOf("clNone"), -1);

  list.SetOptions({coDefaultColors, coSystemColors});
  EXPECT_GT(list.Count(), 16);
  EXPECT_EQ(list.Items().IndexOf("clNone"), -1);
}

TEST_F(PickersTest, AColourComboIsAsHighAsItsStyleAsks) {
  auto& combo = Add<TVUXColorComboBox>(Bounds(8, 8, 150, 21));
  const auto item_height = [&](int index) { return static_cast<int>(combo.Perform(CB_GETITEMHEIGHT, index)); };
  const int line = VUXGetFontHeight(combo.Font()) + 2;
  // The height follows from the font and replaces the 21 given in the bounds, already before the
  // window exists. Creating the window must not change it again.
  EXPECT_EQ(combo.Height(), line + 9);
  combo.HandleNeeded();
  EXPECT_EQ(combo.Height(), line + 9);
  EXPECT_EQ(item_height(0), line);

  combo.SetDisplayStyle(TVUXColorCBStyle::csColor);
  // With csColor the heights are fixed numbers that do not come from the font's line height.
  EXPECT_EQ(combo.Height(), 25);
  EXPECT_EQ(item_height(0), 15);

  combo.SetDisplayStyle(TVUXColorCBStyle::csText);
  // A font change while the window exists has to reach both the control's height and the item
  // height that the system's combo box holds.
  combo.Font().SetSize(combo.Font().Size() * 2);
  const int taller = VUXGetFontHeight(combo.Font()) + 2;
  EXPECT_GT(taller, line);
  EXPECT_EQ(combo.Height(), taller + 9);
  EXPECT_EQ(item_height(0), taller);
}

TEST_F(PickersTest, ColourPickersTakeWellFormedCustomColours) {
  auto& combo = Add<TVUXColorComboBox>(Bounds(8, 8, 150, 21));
  combo.SetOptions({coCustomColors});
  combo.SetCustomColors(TStringList{"ColorA=FFFFFFFF", "ColorB=80FF", "ColorC=abcdef", "ColorD=xyz", "ColorE=1"});
  // Values here are hexadecimal without a prefix, so only "xyz" is refused. ColorA stays in
  // CustomColors but gets no item, and the others are padded to eight digits: 80FF becomes
  // $000080FF.
  EXPECT_EQ(combo.CustomColors().CommaText(), "ColorA=FFFFFFFF,ColorB=80FF,ColorC=abcdef,ColorE=1");
  EXPECT_EQ(Lines(combo.Items()), "[$000080FF][$00abcdef][$00000001]");

  combo.SetOptions({coDefaultColors, coAllowAnyColor});
  combo.SetSelectedColor(static_cast<TColor>(0x123456));
  EXPECT_EQ(combo.ItemText(), "$00123456");
  EXPECT_EQ(combo.SelectedColor(), static_cast<TColor>(0x123456));
  combo.SetOptions({coDefaultColors});
  combo.SetSelectedColor(static_cast<TColor>(0x654321));
  // Without coAllowAnyColor a colour that is not listed clears the selection, whereas above it
  // became an item text of its own.
  EXPECT_EQ(combo.ItemIndex(), -1);
  combo.SetSelectedColor(clRed);
  EXPECT_EQ(combo.SelectedColorName(), "clRed");
}

TEST_F(PickersTest, ColourPickersInCustomModeShowTheValueOfEachLine) {
  auto& combo = Add<TVUXColorComboBox>(Bounds(8, 8, 150, 21));
  combo.SetCustomMode(true);
  combo.SetCustomColors(TStringList{"Sky=$00FF8000", "Circle=255", "Bad=zz"});
  EXPECT_EQ(combo.GetColor(0), static_cast<TColor>(0xFF8000));
  EXPECT_EQ(combo.GetColorName(1), "Circle");
  EXPECT_EQ(combo.GetColor(2), kUnknownColor);
  // In custom mode a plain number is decimal and a "$" marks hexadecimal. 255 is therefore
  // 0x0000FF, the value of the "Circle" line, and also pure red, since a TColor keeps red in its
  // lowest byte.
  combo.SetSelectedColor(static_cast<TColor>(255));
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_FALSE(combo.Execute());

  // A name with "cl" in it does not make the value a colour's name; an unreadable value paints black.
  combo.SetDisplayStyle(TVUXColorCBStyle::csColor);
  combo.SetItemIndex(1);
  EXPECT_GT(test::CountPixels(test::CaptureScreen(combo), clRed), 20);
  combo.SetItemIndex(2);
  EXPECT_GT(test::CountPixels(test::CaptureScreen(combo), clBlack), 20);
}

// Fonts

/// The name of a scalable font that the machine has.
std::string ScalableFont() {
  // Returns on the first pass; the empty string comes back only when no face is listed.
  for (const TVUXFontFace& face : VUXListFontFaces({TVUXFontCBOption::foScreenFonts, TVUXFontCBOption::foTrueTypeOnly}))
    return face.name;
  return "";
}

TEST_F(PickersTest, FontSizesAreThoseOfTheFont) {
  const TPrinterNamesOverride no_printers({});
  auto& sizes = Add<TVUXFontSizeComboBox>(Bounds(8, 8, 60, 21));
  sizes.SetFontName(ScalableFont());
  EXPECT_EQ(sizes.Items().CommaText(), "8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72");
  // A size such as 7 is taken although the list lacks it. Zero, negative and too large sizes
  // become 10, not the size chosen before: the row for 0 follows one that left 7.
  const struct { int asked, taken; } rows[] = {{12, 12}, {7, 7}, {0, 10}, {1000, 10}, {-3, 10}};
  for (const auto& row : rows) {
    sizes.SetSelected(row.asked);
    EXPECT_EQ(sizes.Selected(), row.taken) << row.asked;
  }

  // An unknown font, with no printer to ask, has no sizes and keeps the one chosen.
  sizes.SetSelected(14);
  EXPECT_NO_THROW(sizes.SetFontName("No Such Font"));
  EXPECT_EQ(sizes.Count(), 0);
  EXPECT_EQ(sizes.Selected(), 14);
  sizes.SetUseNearestSize(true);
  // With no sizes listed there is no nearest one to choose, so 20 is taken as it is.
  EXPECT_NO_THROW(sizes.SetSelected(20));
  EXPECT_EQ(sizes.Selected(), 20);
}

TEST_F(PickersTest, AFontSizeComboFollowsItsFontPicker) {
  const TPrinterNamesOverride no_printers({});
  auto& fonts = Add<TVUXFontComboBox>(Bounds(8, 8, 150, 21));
  auto& list = Add<TVUXSpecialFontListBox>(Bounds(8, 40, 150, 100));
  TWeakRef<TVUXFontSizeComboBox> sizes = &Add<TVUXFontSizeComboBox>(Bounds(170, 8, 60, 21));
  fonts.HandleNeeded();
  list.HandleNeeded();
  ASSERT_GE(fonts.Count(), 3);
  const std::string first = fonts.Items()[0], second = fonts.Items()[1], third = fonts.Items()[2];
  sizes->SetFontCombo(&fonts);
  fonts.SetSelectedFont(AnsiUpperCase(first));
  // The name is matched without regard to case, and the picker reports the spelling in its list,
  // not the one asked for.
  EXPECT_EQ(fonts.SelectedFont(), first);
  EXPECT_EQ(sizes->FontName(), first);

  sizes->SetFontList(&list);
  // The size combo follows one picker at a time: taking the list lets go of the combo, whose later
  // change to the third font must not get through.
  EXPECT_EQ(sizes->FontCombo(), nullptr);
  list.SetSelectedFont(second);
  EXPECT_EQ(sizes->FontName(), second);
  fonts.SetSelectedFont(third);
  EXPECT_EQ(sizes->FontName(), second);

  sizes->Free();
  // Both pickers outlive the size combo. One that still held a link to it would now call into a
  // destroyed object.
  EXPECT_NO_THROW(list.SetSelectedFont(third));
  EXPECT_NO_THROW(fonts.SetSelectedFont(second));
}

TEST_F(PickersTest, AFontSizeComboForgetsAFontPickerOfAnotherOwner) {
  auto& sizes = Add<TVUXFontSizeComboBox>(Bounds(170, 8, 60, 21));
  // This picker does not belong to the form, so it can be destroyed on its own while the size
  // combo lives on.
  TOwned<TVUXFontComboBox> fonts = CreateOwned<TVUXFontComboBox>();
  sizes.SetFontCombo(fonts.Get());
  fonts.Reset();
  EXPECT_EQ(sizes.FontCombo(), nullptr);
}

TEST_F(PickersTest, FontPickersListOnlyTrueTypeFontsWhenAsked) {
  auto& list = Add<TVUXFontListBox>(Bounds(8, 8, 150, 100));
  list.HandleNeeded();
  const int all = list.Count();
  list.SetOptions({TVUXFontCBOption::foScreenFonts, TVUXFontCBOption::foTrueTypeOnly});
  EXPECT_GT(list.Count(), 0);
  EXPECT_LE(list.Count(), all);
  for (int index = 0; index < list.Count(); ++index) {
    EXPECT_NE(list.Items().Objects(index) & TRUETYPE_FONTTYPE, 0) << list.Items()[index];
    // IndexOf gives the first match, so it equals the position only if no earlier item has the
    // same name.
    EXPECT_EQ(list.Items().IndexOf(list.Items()[index]), index);
  }
}

TEST_F(PickersTest, AFontListShowsTheExampleOfEachItemThatTheMouseReaches) {
  using enum TVUXFontListExampleAlign;
  for (const TVUXFontListExampleAlign align : {eaListRightTop, eaMousePos, eaRow}) {
    SCOPED_TRACE(static_cast<int>(align));
    TWeakRef<TVUXFontListBox> list = &Add<TVUXFontListBox>(Bounds(8, 8, 150, 100));
    list->SetShowExample(true);
    list->SetExampleAlign(align);
    list->HandleNeeded();
    ASSERT_GE(list->Count(), 3);
    test::Pump();  // the first paint
    const auto example_shows = [&] {
      test::Pump();
      return list->ExampleWindow() != nullptr && list->ExampleWindow()->IsHintShown();
    };
    const auto centre_of = [&](int index) { return list->ItemRect(index).CenterPoint(); };

    test::MoveMouse(*list, centre_of(0));
    EXPECT_TRUE(example_shows());
    // Moving on uncovers items that the example lay over; their repaint must not take it away again.
    test::MoveMouse(*list, centre_of(1));
    EXPECT_TRUE(example_shows());
    test::MoveMouseAway();
    // The mouse leaving is noticed only as messages are handled, so the test waits for it before
    // it expects the example to be gone.
    EXPECT_TRUE(test::PumpUntil([] { return MouseControl() == nullptr; }));
    EXPECT_FALSE(example_shows());
    // The item last shown is remembered: coming back onto it shows nothing, another item does.
    test::MoveMouse(*list, centre_of(1));
    EXPECT_FALSE(example_shows());
    test::MoveMouse(*list, centre_of(2));
    EXPECT_TRUE(example_shows());
    list->Free();
  }
}

// Printers and drives

TEST_F(PickersTest, APrinterComboListsThePrintersInOrder) {
  const TPrinterNamesOverride printers({"Zeta", "alpha", "Beta"});
  // Index 0 is "Zeta" in the printers' own order but the last item in the sorted box, so a box
  // that mixed up the two indexes would select "alpha".
  SetPrinterIndex(0);
  auto& box = *Create<TVUXPrinterComboBox>(form.Get());
  // The options are set before the parent, so that poStartWithActive already holds when the box
  // joins the form.
  box.SetOptions({TVUXPrinterCBOption::poStartWithActive, TVUXPrinterCBOption::poActivatePrinter});
  box.SetParent(form.Get());
  EXPECT_EQ(Lines(box.Items()), "[alpha][Beta][Zeta]");
  EXPECT_EQ(box.SelectedPrinter(), "Zeta");
  box.SetSelectedPrinter("BETA");
  EXPECT_EQ(box.SelectedPrinter(), "Beta");
  // Sends the notification of a user's choice, on which poActivatePrinter makes the selected
  // printer the active one.
  box.Perform(CN_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE));
  EXPECT_EQ(ActivePrinterName(), "Beta");
  // The active printer is state outside the box, so the choice is cleared before the next list of
  // names takes over.
  SetPrinterIndex(-1);

  const TPrinterNamesOverride none({});
  auto& empty = *Create<TVUXPrinterComboBox>(form.Get());
  empty.SetOptions({TVUXPrinterCBOption::poStartWithActive});
  empty.SetParent(form.Get());
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.ItemIndex(), -1);
}

class TFakeDrives : public TVUXDriveComboBox {
  VUX_CLASS(TFakeDrives, TVUXDriveComboBox);

 protected:
  // The entries cover a label that is present, empty or absent, and a network drive with a share
  // path or with only a label.
  std::vector<TVUXDriveEntry> ListDrives() const override {
    return {{'a', DRIVE_REMOVABLE},
            {'c', DRIVE_FIXED, "SYSTEM"},
            {'d', DRIVE_CDROM, ""},
            {'e', DRIVE_CDROM},  // without a disc, its label cannot be read
            {'z', DRIVE_REMOTE, {}, "\\\\Server\\Share"},
            {'y', DRIVE_REMOTE, "Data"},
            {'q', DRIVE_UNKNOWN}};
  }
};

TEST_F(PickersTest, ADriveComboNamesEachDrive) {
  auto& box = Add<TFakeDrives>(Bounds(8, 8, 200, 21));
  box.HandleNeeded();
  // An empty label still shows its brackets, an absent one on the CD drive leaves only "e: ", and
  // a share path stands without brackets. Labels and paths are put in lower case, and the drive of
  // unknown type is left out.
  EXPECT_EQ(Lines(box.Items()), "[a:][c: [system]][d: []][e: ][z: \\\\server\\share][y: [data]]");
  EXPECT_EQ(box.Items().Objects(0), 0);
  EXPECT_NE(box.Items().Objects(2), 0);
  box.SetDrive('C');
  EXPECT_EQ(box.Drive(), 'c');
  EXPECT_EQ(box.ItemIndex(), 1);
  box.SetDrive(0);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_NO_THROW(test::PaintToBitmap(box));
}

TEST_F(PickersTest, AColourListMayBeFreedByTheOnEnterOfAClick) {
  // The system's list box takes the focus while it handles the press, and goes on with the window afterwards.
  const TWeakRef list = &Add<TVUXColorListBox>(Bounds(8, 8, 150, 120));
  // The list destroys itself inside its own event, while the press that raised the event is still
  // being handled further up the call stack.
  list->OnEnter = [&](TObject*) { list->Free(); };
  test::Click(*list, TPoint(40, 30));
  EXPECT_FALSE(list);
  test::Pump();
  // Checked after the pump, so that messages still queued for the destroyed window have been
  // handled and any damage they did to the heap would show.
  EXPECT_TRUE(test::HeapsAreSound());
}

}  // namespace
}  // namespace vux
