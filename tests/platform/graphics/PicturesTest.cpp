/*
 * Checks image lists, icons and pictures: editing, drawing, change notices, storage in files and
 * forms, and the messages for damaged data. `ListOf` builds a list from a strip of letters and the
 * two `Shown` functions draw a list or a graphic on blue, so a transparent pixel reads as B. Most
 * round trips compare such strings before and after. `TAlbum` gives the form tests a component
 * with a bitmap, a picture and a font to store.
 */
#include <gtest/gtest.h>
#include <tests/support/Sketch.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <functional>

namespace vux::test {
namespace {

/// A list of images of 2 x 1 pixels, in which fuchsia is transparent.
TOwned<TImageList> ListOf(std::string_view strip) {
  TOwned<TImageList> list = CreateOwned<TImageList>();
  list->SetImageSize({2, 1});
  // The strip is cut into images two pixels wide: "RFFG##" becomes RF, FG and ##.
  list->AddMasked(Sketch(strip), clFuchsia);
  return list;
}

/// All images side by side, on blue.
std::string Shown(const TImageList& list) {
  TBitmap sheet(list.Count() * list.Width(), list.Height());
  // The blue ground makes transparency visible, but it also makes a blue pixel look transparent,
  // so the strips here avoid B.
  sheet.Canvas().FillRect(sheet.Rect(), clBlue);
  for (int i = 0; i < list.Count(); ++i) list.Draw(sheet.Canvas(), i * list.Width(), 0, i);
  return SketchOf(sheet);
}

std::string Shown(const TGraphic& graphic) {
  TBitmap sheet(graphic.Size());
  sheet.Canvas().FillRect(sheet.Rect(), clBlue);
  sheet.Canvas().Draw(0, 0, graphic);
  return SketchOf(sheet);
}

// The accessors return references to members, so reading a form fills the existing objects instead
// of replacing them.
class TAlbum : public TComponent {
  VUX_CLASS(TAlbum, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TBitmap& Glyph() { return glyph_; }
  TPicture& Picture() { return picture_; }
  TFont& Font() { return font_; }

 private:
  TBitmap glyph_;
  TPicture picture_;
  TFont font_;
};

// These names become the paths in the form's text, such as `Font.Color`, and also appear in the
// reading errors checked below.
void TAlbum::Describe(TClassBuilder<Self>& type) {
  type.Publish("Glyph", &Self::Glyph);
  type.Publish("Picture", &Self::Picture);
  type.Publish("Font", &Self::Font);
}

TEST(ImageList, EditingKeepsImagesWithTheirMasks) {
  const auto list = ListOf("RFFG##");
  // The bitmap is two images wide and one row too high; the images come from its top row. They are
  // added without a mask, so their white is opaque and shows as dots, not as B.
  list->Insert(1, Sketch("..GG/RRRR"));
  EXPECT_EQ(Shown(*list), "RB..GGBG##");
  // Image RF goes from first to last, then GG, by now at index 1, is deleted. What remains is
  // "..", FG, ## and RF.
  list->Move(0, 4);
  list->Delete(1);
  // No mask colour is named, yet the fuchsia that starts the image turns transparent. The surplus
  // "RR" is ignored, as one image is replaced.
  list->ReplaceMasked(0, Sketch("F#RR"), clDefault);
  EXPECT_EQ(Shown(*list), "B#BG##RB");
  // Source and target are the same list, so the four images must be added once each and not chased
  // as the list grows.
  list->AddImages(*list);
  EXPECT_EQ(Shown(*list), "B#BG##RBB#BG##RB");

  TBitmap image;
  // The transparent pixel of image 3 comes out white. Index 8 is one past the end: `GetBitmap`
  // answers false, whereas `Delete` raises.
  EXPECT_TRUE(list->GetBitmap(3, image));
  EXPECT_EQ(SketchOf(image), "R.");
  EXPECT_FALSE(list->GetBitmap(8, image));
  // One pixel is too narrow to hold an image of two.
  EXPECT_THROW(list->Add(Sketch("R")), EInvalidOperation);
  EXPECT_THROW(list->Delete(8), EListError);
}

TEST(ImageList, DrawsADisabledImageEngraved) {
  // Only black ink is engraved: a dark grey one is as invisible as red.
  const auto list = ListOf("#FRF");
  TBitmap dark_grey = Sketch("RF");
  dark_grey.Canvas().SetPixel(0, 0, RgbColor(0x20, 0x20, 0x20));
  list->AddMasked(dark_grey, clFuchsia);
  TBitmap target = Sketch("BBBBBB");
  for (int i = 0; i < list->Count(); ++i) list->Draw(target.Canvas(), 2 * i, 0, i, /*enabled=*/false);
  // Of the three images only the first has black ink, and its one black pixel is the only one to
  // change the blue target.
  EXPECT_EQ(SketchOf(target), "sBBBBB");
  // Engraving must not leave a brush of its own behind on the caller's canvas.
  EXPECT_EQ(target.Canvas().Brush().Color(), clWhite);
}

TEST(ImageList, LinksAndListMayGoInEitherOrder) {
  auto list = ListOf("RR");
  TChangeLink first;
  auto second = std::make_unique<TChangeLink>();
  int calls = 0;
  first.OnChange = [&](TObject*) {
    ++calls;
    // Frees a link that is still waiting for its turn in the same round of notices, so the list
    // has to cope with links vanishing while it goes through them.
    second.reset();
  };
  second->OnChange = [&](TObject*) { ADD_FAILURE() << "called after it was freed"; };
  list->RegisterChanges(first);
  // A second registration of the same link is without effect; `calls` would otherwise reach 2.
  list->RegisterChanges(first);
  list->RegisterChanges(*second);
  list->Clear();
  EXPECT_EQ(calls, 1);
  // Here the list dies before its link, which must then forget its sender so that its own
  // destruction does not touch a dead list.
  list.Reset();
  EXPECT_EQ(first.Sender(), nullptr);
}

TEST(ImageList, IsStoredInAForm) {
  for (const bool masked : {true, false}) {
    SCOPED_TRACE(masked ? "masked" : "unmasked");
    const auto list = ListOf("RR");
    list->SetMasked(masked);
    list->AddMasked(Sketch("RFFG##..GRF#"), clFuchsia);
    const auto loaded = CreateOwned<TImageList>();
    ReadComponentText(ComponentToText(*list), *loaded);
    EXPECT_EQ(Shown(*loaded), Shown(*list));
    EXPECT_EQ(loaded->Masked(), masked);
  }
  // The data stops after four bytes, too early to make a list.
  EXPECT_THROW(ReadComponentText("object L: TImageList Bitmap = {494C0101} end", *ListOf("RR")), EReadError);
}

TEST(Icon, SurvivesSavingAndRefusesDamage) {
  TIcon icon;
  ListOf("RF")->GetIcon(0, icon);
  TMemoryStream file;
  icon.SaveToStream(file);
  // Saving leaves the position at the end of the stream, so reading needs to go back to the start.
  file.SetPosition(0);
  TIcon loaded;
  loaded.LoadFromStream(file);
  // Tries each shorter length from one byte up. A failed load must leave the icon as it was, which
  // the last line checks after the whole series.
  for (std::size_t size = 1; size < file.Bytes().size(); ++size) {
    TSpanStream cut(file.Bytes().first(size));
    EXPECT_THROW(loaded.LoadFromStream(cut), EInvalidGraphic);
  }
  EXPECT_EQ(Shown(loaded), "RB");
}

/// The message of what `load` raises.
std::string Refusal(const std::function<void()>& load) {
  try {
    load();
  } catch (const EReadError& error) {
    return error.Message();
  }
  return "loaded";
}

TEST(Icon, SaysWhatIsWrong) {
  TIcon icon;
  ListOf("RF")->GetIcon(0, icon);
  TMemoryStream saved;
  icon.SaveToStream(saved);
  const TBytes file(saved.Bytes().begin(), saved.Bytes().end());
  // Works on a copy, so each case differs from the good file in a single byte.
  const auto changed = [&](std::size_t offset, std::uint8_t value) {
    TBytes copy = file;
    copy[offset] = value;
    return copy;
  };
  // The file header takes 6 bytes and a directory entry 16. The image offset is 12 bytes into the
  // first entry, at 6 + 12 = 18. With one image its bitmap header starts at 22, and the bit count
  // is 14 bytes further, at 36.
  constexpr std::size_t kType = 2, kCount = 4, kFirstOffset = 18, kBitCount = 36;  // bytes of the file
  const struct {
    TBytes file;
    const char* reason;
  } cases[] = {
      {{0, 0, 1}, "the file ends within its file header"},
      {changed(0, 1), "no icon file (reserved word 1)"},
      {changed(kType, 2), "no icon file (type 2)"},
      {changed(kCount, 0), "no images"},
      {TBytes(file.begin(), file.begin() + 10), "the file ends within its directory"},
      {changed(kFirstOffset, 0xFF), "image 1 beyond the end of the file"},
      {changed(kBitCount, 7), "bit count 7"},
      {TBytes(file.begin(), file.end() - 1), "image 1 beyond the end of the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(Refusal([&] {
                TSpanStream stream(c.file);
                TIcon().LoadFromStream(stream);
              }),
              std::string("Icon image is not valid: ") + c.reason);
  }
}

TEST(ImageList, SaysWhatIsWrong) {
  // The rows share one layout. The first has a changed second byte, the second a width of zero,
  // and the third is sound up to the point where its image data should begin.
  const struct {
    const char* data;
    const char* reason;
  } cases[] = {
      {"494D010101000400040002000100FFFFFFFF0100FFFFFFFFFFFFFFFF", "no signature \"IL\""},
      {"494C010101000400040000000100FFFFFFFF0100FFFFFFFFFFFFFFFF", "an image size of 0 x 1"},
      {"494C010101000400040002000100FFFFFFFF0100FFFFFFFFFFFFFFFF", "its images hold 0 of 1"},
  };
  for (const auto& c : cases) {
    const std::string form = std::string("object L: TImageList Bitmap = {") + c.data + "} end";
    const std::string message = Refusal([&] { ReadComponentText(form, *ListOf("RR")); });
    // Searches within the message because the form reader puts the place of the error in front of
    // the reason.
    EXPECT_NE(message.find(std::string("The stored image list is not valid: ") + c.reason), std::string::npos)
        << message;
  }
}

TEST(Picture, ChoosesItsKindByTheFileAndPassesChangesOn) {
  const TTempFolder folder;
  Sketch("RG").SaveToFile(folder.Path("a.BMP"));
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  // The kind follows from the extension, whatever its case.
  picture.LoadFromFile(folder.Path("a.BMP"));
  picture.Bitmap().Canvas().SetPixel(0, 0, clBlack);
  EXPECT_THROW(picture.LoadFromFile(folder.Write("a.xyz", "x")), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(folder.Write("a.ico", "x")), EInvalidGraphic);
  // One change for the load and one for the pixel drawn through the inner bitmap's canvas. The two
  // refused files, one of unknown kind and one with bad content, add none and leave the bitmap in
  // place.
  EXPECT_EQ(changes, 2);

  TBitmap copy;
  copy.Assign(picture);
  EXPECT_EQ(SketchOf(copy), "#G");
  EXPECT_THROW(TIcon().Assign(picture), EConvertError);
}

TEST(Picture, GraphicsAndFontsAreStoredInAForm) {
  const auto album = CreateOwned<TAlbum>();
  album->Glyph() = Sketch("RG");
  // Asking for `Icon()` on the empty picture makes it hold one, which `GetIcon` then fills.
  ListOf("FG")->GetIcon(0, album->Picture().Icon());
  album->Font().SetStyle({TFontStyle::fsItalic});
  const std::string text = ComponentToText(*album);
  // Charset and colour are written by name, not as numbers.
  EXPECT_NE(text.find("Font.Charset = DEFAULT_CHARSET"), text.npos);
  EXPECT_NE(text.find("Font.Color = clWindowText"), text.npos);

  const auto loaded = CreateOwned<TAlbum>();
  ReadComponentText(text, *loaded);
  EXPECT_EQ(SketchOf(loaded->Glyph()), "RG");
  EXPECT_EQ(Shown(*loaded->Picture().Graphic()), "BG");
  EXPECT_TRUE(loaded->Font().SameAs(album->Font()));
  try {
    ReadComponentText("object A: TAlbum Glyph.Data = {02000000424D} end", *loaded);
    ADD_FAILURE() << "a damaged bitmap was accepted";
  } catch (const EReadError& error) {
    // The message has to lead to the spot, with component and property.
    EXPECT_NE(error.Message().find("A.Glyph.Data"), std::string::npos) << error.Message();
  }
  try {
    ReadComponentText("object A: TAlbum Picture.Data = {03410042} end", *loaded);  // a class name "A", 0, "B"
    ADD_FAILURE() << "a picture of an unknown class was accepted";
  } catch (const EReadError& error) {
    // Compared in full: path, line and reason. The zero byte inside the class name is spelled #0,
    // so it does not cut the message short.
    EXPECT_EQ(error.Message(), "Error reading A.Picture.Data on line 1: Unknown picture format (A#0B)");
  }
}

}  // namespace
}  // namespace vux::test
