// Pictures, sounds and compressed streams.

#include <tests/fuzz/Fuzz.h>
#include <tests/fuzz/Samples.h>
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/streams/VUXLZRW.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <exception>
#include <initializer_list>
#include <utility>

namespace vux::fuzz {
namespace {

TBytes ContentOf(const TMemoryStream& stream) {
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

/// Shows a picture that has loaded, as a control would paint it.
void Show(const TGraphic& graphic) {
  TBitmap canvas(16, 16, TPixelFormat::pf24bit);
  canvas.Canvas().Draw(0, 0, graphic);
  canvas.Canvas().StretchDraw({0, 0, 16, 16}, graphic);
}

// Bitmap files, of each depth that a file can have.

TBytes BitmapFileSample() {
  TMemoryStream stream;
  for (const TPixelFormat format : {TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf8bit,
                                    TPixelFormat::pf16bit, TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    SamplePicture(5, 3, format).SaveToStream(stream);
  }
  return ContentOf(stream);
}

/// The sample holds several files one after another, as a stream of pictures would.
void ReadBitmapFiles(TInput input) {
  TSpanStream stream(input);
  while (stream.Remaining() > 0) {
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    Show(bitmap);
  }
}

TBytes IconFileSample() {
  TIcon icon;
  icon.CopyFromHandle(LoadIconA(nullptr, IDI_WARNING));
  TMemoryStream stream;
  icon.SaveToStream(stream);
  return ContentOf(stream);
}

void ReadIconFile(TInput input) {
  TSpanStream stream(input);
  TIcon icon;
  icon.LoadFromStream(stream);
  Show(icon);
  TMemoryStream again;
  icon.SaveToStream(again);
}

/// A picture told by its file's extension; the seed's input is tried as both kinds, and refused if neither loads.
void ReadPictureFile(TInput input) {
  std::exception_ptr error;
  for (const std::string_view extension : {"bmp", "ico"}) {
    TPicture picture;
    try {
      picture.LoadFromFile(WriteInputFile(extension, input));
    } catch (const Exception&) {
      error = std::current_exception();
      continue;
    }
    if (picture.Graphic() != nullptr) Show(*picture.Graphic());
    return;
  }
  std::rethrow_exception(error);
}

TBytes PictureFileSample() {
  TMemoryStream stream;
  SamplePicture(6, 4, TPixelFormat::pf8bit).SaveToStream(stream);
  return ContentOf(stream);
}

// Files made byte by byte, in the forms that the library never writes: run-length coding, the old core header, icons
// of several images.

/// Appends integers of `width` bytes, least significant first.
void Put(TBytes& bytes, int width, std::int64_t value) {
  for (int index = 0; index < width; ++index) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

void Put(TBytes& bytes, std::initializer_list<std::uint8_t> values) { bytes.insert(bytes.end(), values); }

/// A run of integers, each a pair of its width in bytes and its value.
TBytes Fields(std::initializer_list<std::pair<int, std::int64_t>> fields) {
  TBytes bytes;
  for (const auto [width, value] : fields) Put(bytes, width, value);
  return bytes;
}

constexpr int kFileHeadSize = 14;
constexpr int kInfoHeadSize = 40;
constexpr int kCoreHeadSize = 12;

/// A palette of `count` colours of `entry_size` bytes each (3 in a core file, else 4).
TBytes Palette(int count, int entry_size) {
  TBytes palette;
  for (int index = 0; index < count; ++index) {
    Put(palette, {static_cast<std::uint8_t>(index * 37), static_cast<std::uint8_t>(255 - index * 11),
                  static_cast<std::uint8_t>(index * 91)});
    if (entry_size == 4) palette.push_back(0);
  }
  return palette;
}

/// A bitmap file of a head, a palette and pixel data.
TBytes BitmapFile(const TBytes& head, const TBytes& palette, const TBytes& pixels) {
  TBytes file = {'B', 'M'};
  const std::int64_t offset = kFileHeadSize + std::ssize(head) + std::ssize(palette);
  Put(file, 4, offset + std::ssize(pixels));
  Put(file, 4, 0);
  Put(file, 4, offset);
  for (const TBytes* part : {&head, &palette, &pixels}) file.insert(file.end(), part->begin(), part->end());
  return file;
}

TBytes InfoHead(int width, int height, int bit_count, int compression, std::size_t image_size, int colors) {
  return Fields({{4, kInfoHeadSize},
                 {4, width},
                 {4, height},
                 {2, 1},
                 {2, bit_count},
                 {4, compression},
                 {4, static_cast<std::int64_t>(image_size)},
                 {4, 2835},
                 {4, 2835},
                 {4, colors},
                 {4, 0}});
}

/// Pixel rows of a pattern, each padded to 4 bytes.
TBytes PatternRows(int width, int height, int bit_count) {
  const int stride = (width * bit_count + 31) / 32 * 4;
  TBytes rows;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < stride; ++column) rows.push_back(static_cast<std::uint8_t>(row * 29 + column * 53));
  }
  return rows;
}

/// Run-length files of both depths, with runs, absolute runs, a move, ends of lines and the end of the image.
TBytes RunLengthBitmapSample() {
  // 8 x 4 pixels of 8 bits: a run of 3, an absolute run of 3 padded to a word, a run of 2; a run of 8; a move right
  // by 1, then 7; a row cut short by the end of the image.
  const TBytes rle8 = {3, 1, 0, 3, 2, 3, 4, 0, 2, 5, 0, 0, 8, 6, 0, 0, 0, 2, 1, 0, 7, 2, 0, 0, 4, 7, 0, 1};
  // 8 x 3 pixels of 4 bits: a run of 4 alternating, an absolute run of 4; a run of 8; a move by 2 and a run of 3.
  const TBytes rle4 = {4, 0x12, 0, 4, 0x34, 0x56, 0, 0, 8, 0x77, 0, 0, 0, 2, 2, 0, 3, 0xAB, 0, 1};
  TBytes files = BitmapFile(InfoHead(8, 4, 8, BI_RLE8, rle8.size(), 8), Palette(8, 4), rle8);
  const TBytes second = BitmapFile(InfoHead(8, 3, 4, BI_RLE4, rle4.size(), 16), Palette(16, 4), rle4);
  files.insert(files.end(), second.begin(), second.end());
  return files;
}

TBytes CoreHead(int width, int height, int bit_count) {
  return Fields({{4, kCoreHeadSize}, {2, width}, {2, height}, {2, 1}, {2, bit_count}});
}

/// Files with the old core header, whose palette has three bytes an entry, of each depth that it can have.
TBytes CoreBitmapSample() {
  TBytes files;
  for (const int bit_count : {1, 4, 8, 24}) {
    const int colors = bit_count <= 8 ? 1 << bit_count : 0;
    const TBytes file = BitmapFile(CoreHead(5, 3, bit_count), Palette(colors, 3), PatternRows(5, 3, bit_count));
    files.insert(files.end(), file.begin(), file.end());
  }
  return files;
}

/// One image of an icon file: its head of twice the height, palette, colour rows and mask rows.
TBytes IconImage(int size, int bit_count) {
  const int colors = bit_count <= 8 ? 1 << bit_count : 0;
  TBytes image = InfoHead(size, 2 * size, bit_count, BI_RGB, 0, 0);
  const TBytes palette = Palette(colors, 4);
  const TBytes pixels = PatternRows(size, size, bit_count);
  const TBytes mask = PatternRows(size, size, 1);
  for (const TBytes* part : {&palette, &pixels, &mask}) image.insert(image.end(), part->begin(), part->end());
  return image;
}

/// An icon file of four images of different sizes and depths, one of them with alpha.
TBytes IconImagesSample() {
  constexpr std::pair<int, int> kImages[] = {{16, 4}, {32, 8}, {16, 32}, {24, 24}};
  constexpr int kDirectoryHeadSize = 6;
  constexpr int kEntrySize = 16;
  TBytes file;
  Put(file, 2, 0);
  Put(file, 2, 1);
  Put(file, 2, std::ssize(kImages));
  TBytes images;
  std::int64_t offset = kDirectoryHeadSize + kEntrySize * std::ssize(kImages);
  for (const auto [size, bit_count] : kImages) {
    const TBytes image = IconImage(size, bit_count);
    Put(file, {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size),
               static_cast<std::uint8_t>(bit_count == 4 ? 16 : 0), 0});
    Put(file, 2, 1);
    Put(file, 2, bit_count);
    Put(file, 4, std::ssize(image));
    Put(file, 4, offset + std::ssize(images));
    images.insert(images.end(), image.begin(), image.end());
  }
  file.insert(file.end(), images.begin(), images.end());
  return file;
}

// A strip of images cut from a bitmap file, as the image list editor imports one.

TBytes StripBitmapSample() {
  TMemoryStream stream;
  SamplePicture(12, 5, TPixelFormat::pf24bit).SaveToStream(stream);
  return ContentOf(stream);
}

/// The count of images and whether they are masked come from the input's size, so that mutations try each.
void ReadStripBitmap(TInput input) {
  const auto item = CreateOwned<TVUXImageListItem>();
  item->LoadFromBitmap(WriteInputFile("bmp", input), 1 + static_cast<int>(input.size() % 4), input.size() % 3 == 0);
  TBitmap canvas(16, 16, TPixelFormat::pf24bit);
  for (int index = 0; index < item->Count(); ++index) {
    item->Draw(canvas.Canvas(), 0, 0, index);
    TBitmap image;
    item->GetBitmap(index, image);
  }
  TMemoryStream again;
  item->SaveToStream(again);
}

// Bitmaps inside the library's streams.

TBytes BitmapSectionSample(bool compressed) {
  TMemoryStream stream;
  stWriteBitmap(stream, SamplePicture(6, 5, TPixelFormat::pf24bit), compressed, 0);
  stWriteBitmap(stream, SamplePicture(9, 3, TPixelFormat::pf8bit), compressed, 256);
  stWriteBitmap(stream, SamplePicture(4, 4, TPixelFormat::pf1bit), compressed, 2);
  return ContentOf(stream);
}

void ReadBitmapSections(TInput input, bool compressed) {
  TSpanStream stream(input);
  for (int index = 0; index < 3; ++index) {
    TBitmap bitmap;
    stReadBitmap(stream, bitmap, compressed);
    if (!bitmap.Empty()) Show(bitmap);
  }
}

TBytes PlainBitmapSample() { return BitmapSectionSample(false); }
TBytes CompressedBitmapSample() { return BitmapSectionSample(true); }
void ReadPlainBitmaps(TInput input) { ReadBitmapSections(input, false); }
void ReadCompressedBitmaps(TInput input) { ReadBitmapSections(input, true); }

// Compressed streams and their blocks.

/// Long enough for two blocks, with runs and repeats for both kinds of copy item.
std::string CompressibleText() {
  std::string text;
  for (int line = 0; text.size() < kLZRWMaxInput + 2000; ++line) {
    text += "line " + std::to_string(line) + ": " + std::string(line % 40, 'x') + " the same words again\r\n";
  }
  return text;
}

TBytes CompressedStreamSample() {
  TStringStream source(CompressibleText());
  TMemoryStream packed;
  SaveCompressedStream(source, packed, source.Size());
  return ContentOf(packed);
}

void ReadCompressedStream(TInput input) {
  TSpanStream stream(input);
  TMemoryStream unpacked;
  LoadCompressedStream(stream, unpacked);
}

TBytes LZRWBlockSample() {
  const std::string text = CompressibleText().substr(0, 3000);
  TBytes block(text.size() + kLZRWOvershoot);
  const std::size_t size = VUXLZRWCompress({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, block);
  block.resize(size);
  return block;
}

void ReadLZRWBlock(TInput input) {
  TBytes dest(kLZRWMaxInput);
  VUXLZRWDecompress(input, dest);
  // Too small a target is refused, not overrun.
  TBytes small(64);
  try {
    VUXLZRWDecompress(input, small);
  } catch (const EReadError&) {
  }
}

// Sounds.

TBytes WaveFileSample() { return BytesOf(SampleWave()); }

void ReadWaveFile(TInput input) {
  TSpanStream stream(input);
  TVUXWave wave;
  wave.LoadFromStream(stream);
  wave.GetInfo();
  TMemoryStream again;
  wave.SaveToStream(again);
}

TBytes WaveSectionSample() {
  TStringStream image(SampleWave());
  TVUXWave wave;
  wave.LoadFromStream(image);
  TMemoryStream stream;
  wave.SaveToStreamEx(stream);
  wave.SaveCompressedToStream(stream);
  return ContentOf(stream);
}

void ReadWaveSections(TInput input) {
  TSpanStream stream(input);
  TVUXWave plain;
  plain.LoadFromStreamEx(stream);
  plain.GetInfo();
  TVUXWave compressed;
  compressed.LoadCompressedFromStream(stream);
  compressed.GetInfo();
}

constexpr TFuzzReader kReaders[] = {
    {"BitmapFile", BitmapFileSample, ReadBitmapFiles},
    {"RunLengthBitmap", RunLengthBitmapSample, ReadBitmapFiles},
    {"CoreBitmap", CoreBitmapSample, ReadBitmapFiles},
    {"IconImages", IconImagesSample, ReadIconFile, kRefused},
    {"StripBitmap", StripBitmapSample, ReadStripBitmap, kRefused},
    {"IconFile", IconFileSample, ReadIconFile, kRefused},
    {"PictureFile", PictureFileSample, ReadPictureFile, kRefused},
    {"BitmapSection", PlainBitmapSample, ReadPlainBitmaps, kRefused},
    {"CompressedBitmap", CompressedBitmapSample, ReadCompressedBitmaps, kRefused},
    {"CompressedStream", CompressedStreamSample, ReadCompressedStream, kRefused},
    {"CompressedBlock", LZRWBlockSample, ReadLZRWBlock},
    // A wave whose data is cut short is kept and plays what it holds, as a recording that was broken off does.
    {"WaveFile", WaveFileSample, ReadWaveFile},
    {"WaveSection", WaveSectionSample, ReadWaveSections, kRefused},
};

}  // namespace

std::span<const TFuzzReader> MediaReaders() { return kReaders; }

}  // namespace vux::fuzz
