/*
 * Checks a strip that keeps equally sized images side by side in one bitmap, with an optional
 * mask. Pictures are one pixel high and spelled in letters: Row turns letters into a bitmap, Strip
 * cuts it into images two pixels wide, and Drawn paints the strip on yellow and reads the letters
 * back. An edit is then checked by comparing strings, where '_' marks a pixel that stayed
 * transparent. The later tests cover refused arguments, growth and damaged records.
 */
#include <gtest/gtest.h>
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <map>

namespace vux {
namespace {

const std::map<char, TColor> kColors = {{'r', clRed},    {'g', clLime},  {'b', clBlue},  {'.', clFuchsia},
                                        {'_', clYellow}, {'k', clBlack}, {'w', clWhite}, {'n', clNavy}};

/// A picture one pixel high, spelled with a letter for each pixel.
TBitmap Row(std::string_view pixels) {
  TBitmap bitmap(static_cast<int>(pixels.size()), 1);
  for (int x = 0; x < bitmap.Width(); ++x) bitmap.Canvas().SetPixel(x, 0, kColors.at(pixels[x]));
  return bitmap;
}

/// All images of a strip, drawn side by side on yellow.
std::string Drawn(const TVUXImageListItem& strip) {
  TBitmap target = Row(std::string(strip.UsedWidth(), '_'));
  target.Canvas().Font().SetColor(clLime);  // must not tint the mask
  target.Canvas().Brush().SetColor(clNavy);
  for (int i = 0; i < strip.Count(); ++i) strip.Draw(target.Canvas(), i * strip.Width(), 0, i);
  std::string pixels(target.Width(), '?');
  for (int x = 0; x < target.Width(); ++x) {
    for (const auto& [letter, color] : kColors) {
      if (target.Canvas().Pixel(x, 0) == color) pixels[x] = letter;
    }
  }
  return pixels;
}

// The second argument of ConvertBmpToIML is the number of images, not their width: ".rg..b" makes
// three images, .r, g. and .b. In the masked strips built here, fuchsia becomes transparent.
TOwned<TVUXImageListItem> Strip(std::string_view pixels, bool masked) {
  auto strip = CreateOwned<TVUXImageListItem>();
  strip->ConvertBmpToIML(Row(pixels), static_cast<int>(pixels.size() / 2), masked);
  return strip;
}

TEST(ImageStrip, EditsKeepImagesAndMasksTogether) {
  using TItem = TVUXImageListItem;
  // The starting images draw as _r, g_ and _b. Moving image 2 to 0 gives _b, _r, g_, and a target
  // past the end means the last place. Plain Add leaves fuchsia opaque, so it reads '.'. Of a
  // replacement picture four pixels wide, the first two count. Inserting an unmasked strip makes
  // the colour of an image's left pixel transparent, so wn and rg draw as _n and _g, while
  // AddImages keeps wn opaque.
  const struct {
    const char* name;
    void (*edit)(TItem&);
    const char* expected;
  } rows[] = {
      {"add", [](TItem& s) { s.Add(Row(".n")); }, "_rg__b.n"},
      {"insert masked", [](TItem& s) { s.InsertMasked(1, Row("nw"), clWhite); }, "_rn_g__b"},
      {"replace", [](TItem& s) { s.ReplaceMasked(2, Row("wnrr"), clWhite); }, "_rg__n"},
      {"delete", [](TItem& s) { s.Delete(0); }, "g__b"},
      {"delete beyond", [](TItem& s) { s.Delete(3); }, "_rg__b"},
      {"move back", [](TItem& s) { s.Move(2, 0); }, "_b_rg_"},
      {"move beyond", [](TItem& s) { s.Move(0, 9); }, "g__b_r"},
      {"add itself", [](TItem& s) { s.AddImages(s); }, "_rg__b_rg__b"},
      {"insert itself", [](TItem& s) { s.InsertImages(1, s); }, "_r_rg__bg__b"},
      {"add unmasked", [](TItem& s) { s.AddImages(*Strip("wn", false)); }, "_rg__bwn"},
      {"insert unmasked beyond", [](TItem& s) { s.InsertImages(7, *Strip("wnrg", false)); }, "_rg__b_n_g"},
      {"mask anew", [](TItem& s) { s.SetMasked(false), s.SetMasked(true); }, "krgkkb"},
      {"back colour", [](TItem& s) { s.SetBkColor(clNavy); }, "nrgnnb"},
      {"mask itself", [](TItem& s) { s.SetImageType(TImageType::itMask); }, "wkkwwk"},
      {"selected",
       [](TItem& s) {
         // The selected style puts the blend colour on alternate pixels, background included: w r
         // g w w b turns into w n g n w n.
         s.SetBkColor(clWhite);
         s.SetBlendColor(clNavy);
         s.SetDrawingStyle(TDrawingStyle::dsSelected);
       },
       "wngnwn"},
      {"saved and loaded",
       [](TItem& s) {
         TMemoryStream stream;
         s.SaveToStream(stream);
         stream.SetPosition(0);
         // The width is disturbed before loading, so the record has to bring back the width of two
         // along with the pixels.
         s.SetWidth(5);
         s.LoadFromStream(stream);
         s.AddMasked(Row("n."), clFuchsia);
       },
       "_rg__bn_"},
  };
  for (const auto& row : rows) {
    const auto strip = Strip(".rg..b", true);
    row.edit(*strip);
    EXPECT_EQ(Drawn(*strip), row.expected) << row.name;
  }
}

TEST(ImageStrip, RefusedCallsChangeNothing) {
  const auto strip = Strip(".rg.", true);
  EXPECT_THROW(strip->Add(Row("rgb")), EInvalidGraphicOperation);
  EXPECT_THROW(strip->ConvertBmpToIML(Row("rg"), 0, false), EInvalidGraphicOperation);
  EXPECT_THROW(strip->ConvertBmpToIML(Row("rg"), 3, false), EInvalidGraphicOperation);
  EXPECT_THROW(strip->Move(0, -1), EListError);
  EXPECT_THROW(strip->Insert(-1, Row("rg")), EListError);
  EXPECT_EQ(Drawn(*strip), "_rg_");
}

TEST(ImageStrip, GrowsByAllocByUpToItsLimit) {
  // The first Add reserves room for four images of 4096 pixels. With AllocBy at 0 the strip still
  // grows, up to eight images: 8 * 4096 = 32768, which the last check ties to kMaxWidth.
  const auto strip = CreateOwned<TVUXImageListItem>(nullptr, 4096, 1);
  strip->Add();
  EXPECT_EQ(strip->GetImageBitmap().Width(), 4 * 4096);
  strip->SetAllocBy(0);
  while (strip->Count() < 8) strip->Add();
  EXPECT_THROW(strip->Add(), EInvalidGraphicOperation);
  EXPECT_EQ(strip->UsedWidth(), TVUXImageListItem::kMaxWidth);
}

TEST(ImageStrip, RefusesARecordThatClaimsMoreThanItHolds) {
  // These are byte offsets into the saved record, not sizes, and must follow the layout that
  // SaveToStream writes.
  constexpr int kHeight = 1;
  constexpr int kWidth = 5;
  constexpr int kCount = 14;
  const struct {
    int offset;
    std::int32_t value;
    const char* reason;
  } rows[] = {
      {kHeight, 0, "an image size of 2 x 0"},
      {kHeight, 2, "its bitmap of 4 x 1 holds fewer than 2 images of 2 x 2"},
      {kWidth, -1, "an image size of -1 x 1"},
      {kCount, -1, "a count of -1"},
      {kCount, 5, "its bitmap of 4 x 1 holds fewer than 5 images of 2 x 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reason);
    // The untouched record holds two images of 2 x 1. One field is overwritten per row, so the
    // message has a single cause: a count of 5 would need ten pixels, and the bitmap has four.
    const auto strip = Strip(".rg.", true);
    TMemoryStream record;
    strip->SaveToStream(record);
    record.SetPosition(row.offset);
    record.WriteValue<std::int32_t>(row.value);
    record.SetPosition(0);
    try {
      strip->LoadFromStream(record);
      ADD_FAILURE() << row.reason;
    } catch (const EReadError& error) {
      EXPECT_EQ(error.Message(), std::string("The image strip is damaged: ") + row.reason);
    }
  }
}

}  // namespace
}  // namespace vux
