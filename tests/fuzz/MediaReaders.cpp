// Pictures, sounds and compressed streams.

#include <tests/fuzz/Fuzz.h>
#include <tests/fuzz/Samples.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/streams/VUXLZRW.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <exception>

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
    {"IconFile", IconFileSample, ReadIconFile, kRefused},
    {"PictureFile", PictureFileSample, ReadPictureFile, kRefused},
    {"BitmapSection", PlainBitmapSample, ReadPlainBitmaps, kRefused},
    {"CompressedBitmap", CompressedBitmapSample, ReadCompressedBitmaps, kRefused},
    {"CompressedStream", CompressedStreamSample, ReadCompressedStream, kRefused},
    {"CompressedBlock", LZRWBlockSample, ReadLZRWBlock},
    {"WaveFile", WaveFileSample, ReadWaveFile, kRefused},
    {"WaveSection", WaveSectionSample, ReadWaveSections, kRefused},
};

}  // namespace

std::span<const TFuzzReader> MediaReaders() { return kReaders; }

}  // namespace vux::fuzz
