/*
 * Times a stack of 100,000 items being filled, saved and emptied against one of 10,000, and the
 * unpacking of a compressed stream against a plain memory copy. The data to unpack is made up to
 * resemble a desktop, with long repeats that a compressor can use.
 */
#include <bench/support/Bench.h>
#include <vux/core/buffers/VUXDynLIFOBuffer.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace vux {
namespace {

void FillSaveAndEmpty(int count) {
  constexpr int kItemSize = 16;
  TVUXDynLIFOBuffer stack;
  // The stack is given bare pointers, so this handler supplies the size of an item. The items are
  // freed by hand as they are taken off again.
  stack.OnGetItemSize = [](TObject*, void*, int& size) { size = kItemSize; };
  for (int i = 0; i < count; ++i) stack.Put(std::calloc(1, kItemSize));
  TMemoryStream stream;
  stack.SaveToStream(stream);
  while (!stack.isEmpty()) std::free(stack.Get());
  bench::Keep(stream);
}

double BufferGrowth() {
  return bench::TimeRatio([] { FillSaveAndEmpty(100'000); }, [] { FillSaveAndEmpty(10'000); });
}

/// 24-bit pixels as a desktop has them: stretches of one colour, gradients, and the speckle of text.
TBytes ScreenshotLikePixels(std::size_t size) {
  constexpr std::uint32_t kBackgrounds[] = {0xFFFFFF, 0xD4D0C8, 0x3A6EA5, 0xF0F0F0};
  // Kinds 2 to 4 have no name and stay in one colour, which makes three of the five kinds flat.
  enum TStretch { kGradient, kText, kKinds = 5 };

  // The fixed seed gives the same pixels on each run.
  std::mt19937 random(1);
  TBytes bytes;
  while (bytes.size() < size) {
    const std::uint32_t background = kBackgrounds[random() % std::size(kBackgrounds)];
    const unsigned kind = random() % kKinds;
    for (unsigned x = 0, width = 20 + random() % 400; x < width; ++x) {
      std::uint32_t color = background;
      // Takes 1 from each channel every 4 pixels: at x = 40, 0xFFFFFF has become 0xF5F5F5.
      if (kind == kGradient) color -= x / 4 * 0x010101;
      if (kind == kText && random() % 4 == 0) color = 0;
      for (const int shift : {0, 8, 16}) bytes.push_back(static_cast<std::uint8_t>(color >> shift));
    }
  }
  // The last stretch may run past the size, so the surplus is cut off, even within a pixel.
  bytes.resize(size);
  return bytes;
}

double Decompress() {
  TMemoryStream pixels(ScreenshotLikePixels(16 << 20));
  TMemoryStream packed;
  SaveCompressedStream(pixels, packed, pixels.Size());

  const auto restore = [&] {
    // Both streams are rewound, so each run reads the whole packed data and overwrites the same
    // pixels.
    packed.SetPosition(0);
    pixels.SetPosition(0);
    LoadCompressedStream(packed, pixels);
  };
  // The yardstick: copying the restored bytes, the least that any format can cost.
  TBytes copy(pixels.Size());
  return bench::TimeRatio(restore, [&] {
    std::memcpy(copy.data(), pixels.Bytes().data(), copy.size());
    bench::Keep(copy);
  });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  return vux::bench::Run(argc, argv,
                         {{"core.buffer-growth", 13, vux::BufferGrowth}, {"core.decompress", 1.5, vux::Decompress}});
}
