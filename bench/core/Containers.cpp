#include <bench/support/Bench.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Files.h>

#include <commctrl.h>

#include <functional>

namespace vux {
namespace {

constexpr int kImageSize = 16;

using TNativeList = THandle<HIMAGELIST, ImageList_Destroy>;

TBitmap Image() {
  TBitmap image(kImageSize, kImageSize);
  image.Canvas().FillRect(image.Rect().Inflated(-3, -3), clNavy);
  return image;
}

TOwned<TVUXImageListItem> StripOf(int count) {
  const TBitmap image = Image();
  auto strip = CreateOwned<TVUXImageListItem>();
  strip->SetMasked(true);
  for (int i = 0; i < count; ++i) strip->AddMasked(image, clWhite);
  return strip;
}

TNativeList NativeListOf(int count) {
  TBitmap image = Image();
  TNativeList list(ImageList_Create(kImageSize, kImageSize, ILC_COLORDDB | ILC_MASK, 0, 4));
  for (int i = 0; i < count; ++i) ImageList_AddMasked(list.Get(), image.Handle(), clWhite);
  return list;
}

/// The pixels that a drawing leaves on a target of another colour.
TBitmap Drawn(const std::function<void(TBitmap& target)>& draw) {
  TBitmap target(kImageSize * 2, kImageSize * 2);
  target.Canvas().FillRect(target.Rect(), clRed);
  draw(target);
  return target;
}

bool SamePixels(const TBitmap& one, const TBitmap& other) {
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      if (one.Canvas().Pixel(x, y) != other.Canvas().Pixel(x, y)) return false;
    }
  }
  return true;
}

double Draw() {
  const auto strip = StripOf(1);
  const TNativeList native = NativeListOf(1);
  const auto ours = [&](TBitmap& target) { strip->Draw(target.Canvas(), 8, 8, 0); };
  const auto yardstick = [&](TBitmap& target) {
    ImageList_Draw(native.Get(), 0, target.Canvas().Handle(), 8, 8, ILD_TRANSPARENT);
  };
  // The yardstick is far slower under Wine, so make sure that ours does all the drawing.
  if (!SamePixels(Drawn(ours), Drawn(yardstick))) throw Exception("The two lists draw different pixels");
  TBitmap target(100, 100);
  return bench::TimeRatio([&] { ours(target); }, [&] { yardstick(target); });
}

double Add() {
  constexpr int kCount = 2000;
  return bench::TimeRatio([] { StripOf(kCount); }, [] { NativeListOf(kCount); });
}

double SecondsToLoad(int count) {
  const std::string file_name = VUXSITempFile();
  const auto list = CreateOwned<TVUXBitmapList>();
  for (int i = 0; i < count; ++i) list->AddItem().SetBitmap(Image());
  list->SaveToFile(file_name);
  list->Clear();
  const double seconds = bench::Seconds([&] { list->LoadFromFile(file_name); });
  DeleteFile(file_name);
  return seconds;
}

double LoadGrowth() {
  return bench::MedianRatio([] { return SecondsToLoad(2000); }, [] { return SecondsToLoad(200); });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  return bench::Run(
      argc, argv,
      {{"containers.draw", 1.1, Draw}, {"containers.add", 1.5, Add}, {"containers.load-growth", 13, LoadGrowth}});
}
