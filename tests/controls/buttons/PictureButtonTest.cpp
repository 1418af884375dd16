// The multimedia button and the 3D button.

#include <tests/controls/buttons/ButtonProbes.h>
#include <tests/support/FormTest.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/ValueType.h>

namespace vux::test {
namespace {

using enum TVUXBitmapStyle;
using enum TVUXButtonState;

// Replaces whatever OnClick handler the button had and leaves it empty afterwards. The handler
// holds a reference to the local flag, so it has to be cleared before the function returns.
bool TakesClickAt(TControl& button, TPoint point) {
  bool clicked = false;
  button.OnClick = [&](TObject*) { clicked = true; };
  Click(button, point);
  button.OnClick = {};
  return clicked;
}

/// The right half of a face is red when up and blue when down; the left half is transparent.
class MMButtonTest : public TFormTest {
 protected:
  MMButtonTest() {
    auto& faces = Add<TVUXBitmapList>();
    for (const TColor color : {clRed, clBlue}) faces.AddItem().SetBitmap(Swatch({20, 20}, color, clFuchsia));
    TVUXButtonFaceIndices table;
    // An index of -1 marks a state as having no face. Only up and down get one below, so the other
    // states must find a substitute.
    table.entries.fill(VUXFaceIndex(-1, 0));
    table[bsUp] = VUXFaceIndex(0, 0);
    table[bsDown] = VUXFaceIndex(1, 0);
    button.SetButtonFaceImageList(&faces);
    button.SetButtonFaceIndices(table);
    button.SetTransCol();
    button.SetAllowMouseOver(true);
    Pump();
  }

  TVUXMMButton& button = Add<TVUXMMButton>(Bounds(20, 20, 60, 40));
};

// The hover state has no face and shows the red one of the up state; a pressed, disabled button
// shows the blue one. The opaque half of a 20 x 20 face is 10 x 20, hence 200 pixels.
TEST_F(MMButtonTest, AStateWithoutAFaceBorrowsOne) {
  button.SetButtonFaceStyle(sbAutosize);
  Pump();
  // Both points lie in the opaque half, columns 10 to 19 of the shrunken button. The second move
  // checks that the state holds while the mouse travels inside it.
  for (const int x : {15, 16}) {
    SCOPED_TRACE(testing::Message() << "x " << x);
    MoveMouse(button, TPoint(x, 10));
    EXPECT_EQ(button.State(), bsMouseOver);
  }
  EXPECT_EQ(CountPixels(CaptureScreen(button), clRed), 200);
  EXPECT_EQ(button.BoundsRect().Size(), TSize(20, 20));
  button.SetGroupIndex(1);
  button.SetPressed(true);
  button.SetEnabled(false);
  EXPECT_EQ(CountPixels(CaptureScreen(button), clBlue), 200);
}

// In a 60 x 40 button, sbNone puts the opaque columns at 10 to 19, so x 35 is beyond the face.
// Centred, the face starts at (60 - 20) / 2 = 20 and is opaque from 30 to 39. Stretched, it is
// opaque from 30 to 59. Tiled, the third copy starts at 40 and is opaque from 50 to 59.
TEST_F(MMButtonTest, OnlyOpaquePixelsTakeAClick) {
  struct TCase {
    TVUXBitmapStyle style;
    TPoint hit;
    TPoint miss;
  };
  for (const TCase& row : {TCase{sbNone, {15, 5}, {35, 5}}, TCase{sbCenter, {35, 20}, {25, 20}},
                           TCase{sbStretch, {35, 35}, {25, 35}}, TCase{sbTile, {55, 35}, {45, 35}}}) {
    button.SetButtonFaceStyle(row.style);
    Pump();
    EXPECT_TRUE(TakesClickAt(button, row.hit)) << Ord(row.style);
    EXPECT_FALSE(TakesClickAt(button, row.miss)) << Ord(row.style);
  }
}

// Alignment and the minimum height of 30 prevent the 20 x 20 size. The face must still be painted,
// and no update region may remain, or the button would keep asking for a size it can't have and
// never finish repainting.
TEST_F(MMButtonTest, PaintsWhenItsAutomaticSizeIsRefused) {
  button.Constraints().SetMinHeight(30);
  button.SetAlign(TAlign::alTop);
  button.SetButtonFaceStyle(sbAutosize);
  EXPECT_EQ(CountPixels(CaptureScreen(button), clRed), 200);
  EXPECT_FALSE(GetUpdateRect(form->Handle(), nullptr, FALSE));
}

TEST(MMButtonStreaming, WritesImageIndexesForwardAndListIndexesBackward) {
  TVUXButtonFaceIndices table{};
  table[bsUp] = VUXFaceIndex('a', 'b');
  table[bsDefaultEd] = VUXFaceIndex('c', 'd');
  TMemoryStream stream;
  VUXWriteFaceTable(stream, table);
  stream.SetPosition(0);
  using TNumbers = std::array<std::int32_t, 18>;
  // The second argument of each face index goes into the first nine numbers in state order, the
  // first argument into the last nine in reverse. So bsUp fills both ends and bsDefaultEd the two
  // middle places.
  EXPECT_EQ(stream.ReadValue<TNumbers>(), (TNumbers{'b', 0, 0, 0, 0, 0, 0, 0, 'd', 'c', 0, 0, 0, 0, 0, 0, 0, 'a'}));
}

// Sixteen numbers cover eight states. The oldest layout stores pairs, so the second state reads 3
// and 4; the older one stores eight first members and then eight second members, so it reads 2 and
// 10. The ninth state, bsDefaultEd, has no number and must come out as zeros.
TEST(MMButtonStreaming, ReadsBothOlderLayouts) {
  using namespace std::string_literals;
  std::string numbers;
  // The s suffix keeps the zero bytes, which a plain literal would lose, so each number takes four
  // bytes with the low one first.
  for (char number = 1; number <= 16; ++number) numbers += number + "\0\0\0"s;
  const std::tuple<const char*, std::string, TVUXButtonFaceIndex> kCases[] = {
      {"oldest", "\021ButtonFaceIndices" + numbers + "\022ButtonFaceTransCol\377\0\0\0"s, {3, 4}},
      {"older", "\024ButtonFaceIndicesNew\012\100\0\0\0"s + numbers, {2, 10}}};
  for (const auto& [layout, properties, disabled_up] : kCases) {
    SCOPED_TRACE(layout);
    TStringStream stream(std::string(kFormSignature) + "\014TVUXMMButton\001B" + properties + "\0\0"s);
    auto button = CreateOwned<TVUXMMButton>();
    ReadComponent(stream, *button);
    auto again = CreateOwned<TVUXMMButton>();
    // A second trip through text shows that the converted table also survives the current writer.
    ReadComponentText(ComponentToText(*button), *again);
    EXPECT_EQ(again->GetButtonFaceIndex(bsDisabledUp), disabled_up);
    EXPECT_EQ(again->GetButtonFaceIndex(bsDefaultEd), VUXFaceIndex(0, 0));
  }
}

/// The shape is the right half of a cell of 40 x 30.
class Button3DTest : public TFormTest {
 protected:
  // Each mask is black where the shape is and white elsewhere, which leaves 20 x 30 = 600 pixels
  // of each picture visible.
  Button3DTest() {
    constexpr TSize kCell(40, 30);
    const TBitmap mask = Swatch(kCell, clBlack, clWhite);
    button.Set3DPics(Swatch(kCell, clRed, clBlack), Swatch(kCell, clBlue, clBlack), Swatch(kCell, clLime, clBlack),
                     mask, mask, mask);
    button.SetColor(clYellow);
  }

  TVUX3DEffectButton& button = Add<TVUX3DEffectButton>(Bounds(40, 20, 70, 40));
};

TEST_F(Button3DTest, ShowsTheFaceOfItsStateOverItsColor) {
  const auto shows = [&](TColor color) {
    const TBitmap shown = CaptureScreen(button);
    // Both counts are needed: the 2200 yellow pixels show that neither the masked half of the cell
    // nor the area outside it was painted over.
    return CountPixels(shown, color) == 600 && CountPixels(shown, clYellow) == 70 * 40 - 600;
  };
  EXPECT_TRUE(shows(clRed));
  MoveMouse(button, TPoint(30, 10));
  MouseDown();
  EXPECT_TRUE(shows(clBlue));
  button.SetEnabled(false);
  EXPECT_TRUE(shows(clLime));
}

TEST_F(Button3DTest, OnlyTheUpMaskTakesAClick) {
  EXPECT_TRUE(TakesClickAt(button, {30, 10}));
  EXPECT_FALSE(TakesClickAt(button, {10, 10}));
  // Column 65 lies beyond the 40 pixels of the first cell. Read from the whole strip, it would be
  // column 25 of the second cell, which is in the black half.
  EXPECT_FALSE(TakesClickAt(button, {65, 10}));  // black in the next cell
}

// Three pictures and three masks make six cells, and the strip must come back pixel for pixel in
// either storage form.
TEST_F(Button3DTest, TheCellsAreStored) {
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    button.SetCompressed(compressed);
    auto loaded = CreateOwned<TVUX3DEffectButton>();
    ReadComponentText(ComponentToText(button), *loaded);
    EXPECT_EQ(loaded->Cells().Count(), 6);
    EXPECT_EQ(loaded->Cells().CellWidth(), 40);
    EXPECT_TRUE(SamePixels(*loaded->Cells().Bitmap(), *button.Cells().Bitmap()));
  }
}

}  // namespace
}  // namespace vux::test
