/*
 * Exercises the dialog that turns a bitmap into a region and paints borders along it, mostly by
 * calling its methods without showing it. Cover and Picture write regions and bitmaps as rows of
 * '#' and '.', so the expected results can be read as drawings. The first tests call the region
 * and border methods on their own. The later ones follow the path of a user: load a picture, pick
 * the transparent colours, build, and then read the region and the faces from Mask().
 */
#include <tests/design/appearance/EditorTest.h>
#include <tests/support/TempFolder.h>
#include <vux/design/images/VUXBmpRegionEditorDlg.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/PageControl.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

using RegionEditorTest = test::TFormTest;

/// White, with a black 4 x 4 square at (2, 2).
TBitmap Square(int size = 10) {
  // Only the square is painted; the white around it is the ground of a new bitmap. Right and
  // bottom are exclusive, so columns and rows 2 to 5 are black.
  TBitmap bitmap(size, size, TPixelFormat::pf24bit);
  bitmap.Canvas().Brush().SetColor(clBlack);
  bitmap.Canvas().FillRect({2, 2, 6, 6});
  return bitmap;
}

/// '#' for each pixel in the region, row by row.
std::string Cover(HRGN region, TSize size) {
  std::string text;
  for (int y = 0; y < size.cy; ++y) {
    // A null region reads as all dots, the same as a region without pixels.
    for (int x = 0; x < size.cx; ++x) text += region != nullptr && PtInRegion(region, x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

std::string Picture(const TBitmap& bitmap, TColor ink) {
  std::string text;
  const auto rows = bitmap.ReadRows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    // Only an exact match with the ink counts, so a border of two colours needs one drawing for
    // each.
    for (int x = 0; x < rows.Width(); ++x) text += rows[y][x].Color() == ink ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST_F(RegionEditorTest, TheRegionHoldsEveryPixelThatIsNotTransparentUpToTheLastColumn) {
  struct Case {
    const char* name;
    std::vector<TColor> transparent;
    const char* cover;
  };
  const Case cases[] = {
      {"white clear",
       {clWhite},
       "..........\n..........\n..####....\n..####....\n..####....\n..####....\n"
       "..........\n..........\n..........\n..........\n"},
      {"black clear",
       {clBlack},
       "##########\n##########\n##....####\n##....####\n##....####\n##....####\n"
       "##########\n##########\n##########\n##########\n"},
      {"nothing clear",
       {clRed},
       "##########\n##########\n##########\n##########\n##########\n##########\n"
       "##########\n##########\n##########\n##########\n"},
  };
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  for (const Case& row : cases) {
    TBitmap bitmap = Square();
    // Both variants must give the same region. The first takes a named bitmap, the second is
    // handed a temporary one.
    TRegionHandle region = dialog.CreateRgnFromBitmap2(bitmap, row.transparent, 1);
    EXPECT_EQ(Cover(region.Get(), bitmap.Size()), row.cover) << row.name;
    region = dialog.CreateRgnFromBitmap(Square(), row.transparent, 1);
    EXPECT_EQ(Cover(region.Get(), bitmap.Size()), row.cover) << row.name;
  }
  TBitmap bitmap = Square();
  const std::vector<TColor> both{clWhite, clBlack};
  // With white and black both transparent no pixel is left, and the result is a null handle
  // instead of an empty region.
  EXPECT_EQ(dialog.CreateRgnFromBitmap2(bitmap, both, 2).Get(), nullptr);
  // Only the first `count` colours count.
  EXPECT_NE(dialog.CreateRgnFromBitmap2(bitmap, both, 1).Get(), nullptr);
}

TEST_F(RegionEditorTest, TheBorderStylesPaintTheOutlineOfTheSquare) {
  struct Case {
    const char* name;
    int style;
    TColor ink;
    const char* picture;
  };
  // Each picture is ten rows of ten pixels. Style 2 shows how the two colours share the corners:
  // white takes the top and left sides, but the top right and bottom left corners belong to the
  // grey of the other two sides.
  const Case cases[] = {
      {"single", 1, clBlack,
       "..........\n..........\n..####....\n..#..#....\n..#..#....\n..####....\n"
       "..........\n..........\n..........\n..........\n"},
      {"raised light", 2, clWhite,
       "..........\n..........\n..###.....\n..#.......\n..#.......\n..........\n"
       "..........\n..........\n..........\n..........\n"},
      {"raised dark", 2, clGray,
       "..........\n..........\n.....#....\n.....#....\n.....#....\n..####....\n"
       "..........\n..........\n..........\n..........\n"},
      {"single-lowered dark", 5, clWhite,
       "..........\n..........\n....#.....\n....#.....\n..###.....\n....#.....\n"
       "..........\n..........\n..........\n..........\n"},
      {"none", 0, clBlack,
       "..........\n..........\n..####....\n..####....\n..####....\n..####....\n"
       "..........\n..........\n..........\n..........\n"},
  };
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  TBitmap source = Square();
  const TRegionHandle region = dialog.CreateRgnFromBitmap2(source, std::vector<TColor>{clWhite}, 1);
  for (const Case& row : cases) {
    // The square is black: paint on grey so that neither black nor white outline pixels hide.
    TBitmap canvas_painted(10, 10, TPixelFormat::pf24bit);
    // The ground is the opposite of the ink, so every '#' in the result was put there by the
    // border.
    canvas_painted.Canvas().Brush().SetColor(row.ink == clBlack ? clWhite : clBlack);
    canvas_painted.Canvas().FillRect({0, 0, 10, 10});
    // Style 0 paints nothing. This case starts from the square itself, which must come through
    // unchanged.
    if (row.ink == clBlack && row.style == 0) canvas_painted = Square();
    // Copied before any painting, so that both border methods start from the same pixels and can
    // be held to one drawing.
    TBitmap rows_painted = canvas_painted;
    dialog.PaintRGNBorder2(canvas_painted, region.Get(), row.style);
    dialog.PaintRGNBorder3(rows_painted, region.Get(), row.style);
    EXPECT_EQ(Picture(canvas_painted, row.ink), row.picture) << row.name;
    EXPECT_EQ(Picture(rows_painted, row.ink), row.picture) << row.name;
  }
}

TEST_F(RegionEditorTest, TheDeviceVariantPaintsOutsideTheRegionInItsOwnColours) {
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  TBitmap source = Square();
  const TRegionHandle region = owned->CreateRgnFromBitmap2(source, std::vector<TColor>{clWhite}, 1);
  TBitmap target(10, 10, TPixelFormat::pf24bit);
  owned->PaintRGNBorder(target.Canvas().Handle(), region.Get(), 4);
  EXPECT_EQ(target.Canvas().Pixel(2, 2), clBlack);
  // The region covers columns and rows 2 to 5, so this pixel and (2, 6) lie just past its right
  // and bottom edges.
  EXPECT_EQ(target.Canvas().Pixel(6, 3), clBlack);
  EXPECT_EQ(target.Canvas().Pixel(2, 6), clBlack);
  EXPECT_EQ(target.Canvas().Pixel(4, 3), clLime);
  EXPECT_EQ(target.Canvas().Pixel(5, 3), clWhite);
}

TEST_F(RegionEditorTest, PicksColoursOnceAndZoomsInsideThePicture) {
  const test::TTempFolder folder;
  TBitmap bitmap(100, 100, TPixelFormat::pf24bit);
  // Red is where the zoomed view should start, and blue is its diagonal neighbour: a view that
  // began one pixel too early would show blue at (0, 0).
  bitmap.Canvas().SetPixel(80, 80, clRed);
  bitmap.Canvas().SetPixel(79, 79, clBlue);
  const std::string file = folder.Path("picture.bmp");
  bitmap.SaveToFile(file);

  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  dialog.LoadPicture(file);
  EXPECT_EQ(dialog.Get<TLabel>("DimLabel").Caption(), "Bitmap size: 100x100");
  EXPECT_TRUE(dialog.Get<TButton>("Build").Enabled());
  dialog.PickColor(clWhite);
  // Picking a colour again adds no second entry, so the list below holds white once.
  dialog.PickColor(clWhite);
  dialog.PickColor(clRed);
  EXPECT_EQ(dialog.Get<TListBox>("cl").Items().Text(), "clWhite\r\nclRed\r\n");

  // The point is too near the corner for a full view to start there, so the start moves back to
  // (80, 80).
  dialog.ZoomAt(95, 95);
  EXPECT_EQ(dialog.Get<TLabel>("ViewLabel").Caption(), "(80x80)");
  TCanvas& zoom = dialog.Get<TImage>("zoom").Picture().Bitmap().Canvas();
  EXPECT_EQ(zoom.Pixel(0, 0), clRed);
  // One picture pixel fills a block of 4 x 4 in the zoom: red reaches (3, 3), and (4, 4) already
  // shows the next pixel.
  EXPECT_EQ(zoom.Pixel(3, 3), clRed);
  EXPECT_EQ(zoom.Pixel(4, 4), clWhite);

  // The Delete key takes a colour off the list.
  dialog.Show();
  // The list must be on the visible page before it can take the focus, and it needs the focus to
  // receive the key.
  dialog.Get<TPageControl>("Pages").SetActivePageIndex(0);
  auto& colors = dialog.Get<TListBox>("cl");
  colors.SetItemIndex(0);
  colors.SetFocus();
  test::PressKey(VK_DELETE);
  EXPECT_EQ(colors.Items().Text(), "clRed\r\n");
}

TEST_F(RegionEditorTest, BuildStoresTheRegionAndTheFaceAndOKTakesThem) {
  const test::TTempFolder folder;
  const std::string file = folder.Path("square.bmp");
  Square().SaveToFile(file);
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  dialog.LoadPicture(file);
  {
    // Building without a transparent colour brings up a message, which this closes. The inner
    // scope ends the answer before the later builds, and the title shows that the message really
    // came.
    const test::TModalAnswer answer("OK");
    dialog.BuildRegion();
    EXPECT_FALSE(answer.Title().empty());
  }
  EXPECT_FALSE(dialog.Get<TButton>("Ok").Enabled());
  EXPECT_EQ(dialog.Mask().RegionDataSize(), 0);

  dialog.PickColor(clWhite);
  dialog.Get<TComboBox>("cb").SetItemIndex(1);
  dialog.BuildRegion();
  EXPECT_TRUE(dialog.Get<TButton>("Ok").Enabled());
  // A finished build swaps the two buttons: OK becomes available and Build does not stay so.
  EXPECT_FALSE(dialog.Get<TButton>("Build").Enabled());
  const TRegionHandle region = dialog.Mask().MakeRegion();
  // The bounds are those of the black square, with right and bottom exclusive.
  EXPECT_EQ(RegionBounds(region.Get()), TRect(2, 2, 6, 6));
  EXPECT_EQ(dialog.Mask().BorderBmp().Canvas().Pixel(5, 3), clBlack);

  // A picture that is all transparent leaves no region, and the build still ends.
  dialog.PickColor(clBlack);
  dialog.BuildRegion();
  EXPECT_EQ(dialog.Mask().RegionDataSize(), 0);
  // OK stays enabled although the mask now holds no region data.
  EXPECT_TRUE(dialog.Get<TButton>("Ok").Enabled());

  const auto answer = test::AnswerDialog<TVUXfrmRegionFromBMPdlg>([](TVUXfrmRegionFromBMPdlg&) {}, "Cancel");
  EXPECT_FALSE(dialog.Execute());
}

TEST_F(RegionEditorTest, WithoutAPictureBuildLeavesNoRegion) {
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  // A colour is picked, so the lack of a picture is the only reason for the build to yield
  // nothing.
  dialog.PickColor(clWhite);
  dialog.BuildRegion();
  EXPECT_EQ(dialog.Mask().RegionDataSize(), 0);
  EXPECT_TRUE(dialog.Mask().BorderBmp().Empty());
}

TEST_F(RegionEditorTest, ButtonModeMakesAnUpAndADownFace) {
  const test::TTempFolder folder;
  const std::string file = folder.Path("square.bmp");
  Square().SaveToFile(file);
  const auto owned = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  auto& dialog = *owned;
  // The mode is set before the build, because it decides that the up and down faces are made.
  dialog.SetButtonMode(true);
  dialog.LoadPicture(file);
  dialog.PickColor(clWhite);
  dialog.BuildRegion();  // Win31: single-raised up, single-lowered down
  const TBitmap& up = dialog.Mask().BorderUpBmp();
  const TBitmap& down = dialog.Mask().BorderDnBmp();
  // The up face is light towards the top left and grey further in; the down face has grey at (3,
  // 3) instead, which makes it look pressed.
  EXPECT_EQ(up.Canvas().Pixel(3, 3), clWhite);
  EXPECT_EQ(up.Canvas().Pixel(4, 4), clGray);
  EXPECT_EQ(down.Canvas().Pixel(3, 3), clGray);
  EXPECT_EQ(down.Canvas().Pixel(2, 2), clBlack);
  // The down face is the picture moved by one pixel.
  EXPECT_EQ(down.Canvas().Pixel(6, 6), clBlack);
  // The plain face carries none of the shading of the button faces, so the black of the square
  // remains here.
  EXPECT_EQ(dialog.Mask().BorderBmp().Canvas().Pixel(3, 3), clBlack);
}

}  // namespace
}  // namespace vux
