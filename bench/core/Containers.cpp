/*
 * Times image containers in three ways: drawing a masked image against bare GDI blits, filling a
 * strip against filling a system image list, and loading 2,000 bitmaps from a file against loading
 * 200. The drawing benchmark first compares the pixels of both sides, so that its two times stand
 * for the same result.
 */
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

// Inflating by -3 leaves a navy square from 3 to 13 on both axes, with a border of 3 pixels around
// it.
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
  // The list starts with no room and grows by 4 images at a time, so growing is part of the cost.
  TNativeList list(ImageList_Create(kImageSize, kImageSize, ILC_COLORDDB | ILC_MASK, 0, 4));
  for (int i = 0; i < count; ++i) ImageList_AddMasked(list.Get(), image.Handle(), clWhite);
  return list;
}

/// The pixels that a drawing leaves on a target of another colour.
TBitmap Drawn(const std::function<void(TBitmap& target)>& draw) {
  // The target is 32 pixels square and the image is drawn at (8, 8), so a margin of 8 shows up any
  // stray pixel.
  TBitmap target(kImageSize * 2, kImageSize * 2);
  target.Canvas().FillRect(target.Rect(), clRed);
  draw(target);
  return target;
}

// The loops take their size from the first bitmap, so the other must be at least as large.
bool SamePixels(const TBitmap& one, const TBitmap& other) {
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      if (one.Canvas().Pixel(x, y) != other.Canvas().Pixel(x, y)) return false;
    }
  }
  return true;
}

/// What our list does to draw a masked image, on plain GDI objects made for it: a mask and an image on black,
/// blitted in turn.
class TPlainMaskedImage {
 public:
  TPlainMaskedImage(const TBitmap& image, TColor transparent) {
    const HDC screen = GetDC(nullptr);
    image_dc_ = CreateCompatibleDC(screen);
    mask_dc_ = CreateCompatibleDC(screen);
    image_ = CreateCompatibleBitmap(screen, kImageSize, kImageSize);
    ReleaseDC(nullptr, screen);
    mask_ = CreateBitmap(kImageSize, kImageSize, 1, 1, nullptr);
    // The previous bitmaps are kept because they must go back into the contexts before ours can be
    // deleted.
    old_image_ = SelectObject(image_dc_, image_);
    old_mask_ = SelectObject(mask_dc_, mask_);
    BitBlt(image_dc_, 0, 0, kImageSize, kImageSize, image.Canvas().SourceHandle(), 0, 0, SRCCOPY);
    // In a blit from colour to monochrome, pixels of the source's background colour become white
    // and the others black.
    SetBkColor(image_dc_, ColorToRGB(transparent));
    BitBlt(mask_dc_, 0, 0, kImageSize, kImageSize, image_dc_, 0, 0, SRCCOPY);  // the transparent colour is white
    SetBkColor(image_dc_, RGB(255, 255, 255));
    SetTextColor(image_dc_, RGB(0, 0, 0));
    constexpr DWORD kDestinationAndNotSource = 0x00220326;
    // The result is destination AND NOT mask. Where the mask is white the image turns black, and
    // where it is black the image keeps its colour. Draw relies on this when it ORs the image in.
    BitBlt(image_dc_, 0, 0, kImageSize, kImageSize, mask_dc_, 0, 0, kDestinationAndNotSource);
  }
  // A copy would delete the same handles a second time.
  TPlainMaskedImage(const TPlainMaskedImage&) = delete;
  TPlainMaskedImage& operator=(const TPlainMaskedImage&) = delete;
  ~TPlainMaskedImage() {
    // GDI does not delete a bitmap that is still selected into a context, so the old ones go back
    // first.
    SelectObject(image_dc_, old_image_);
    SelectObject(mask_dc_, old_mask_);
    DeleteObject(image_);
    DeleteObject(mask_);
    DeleteDC(image_dc_);
    DeleteDC(mask_dc_);
  }

  void Draw(HDC target, int x, int y) const {
    // A monochrome source takes its two colours from the target: 0 bits the text colour, 1 bits
    // the background. They must be black and white for the AND to work, and the caller's colours
    // are restored afterwards.
    const COLORREF text = SetTextColor(target, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(target, RGB(255, 255, 255));
    // On a red target, a transparent pixel stays red: red AND white, then OR black. A navy one
    // becomes black, then navy.
    BitBlt(target, x, y, kImageSize, kImageSize, mask_dc_, 0, 0, SRCAND);
    BitBlt(target, x, y, kImageSize, kImageSize, image_dc_, 0, 0, SRCPAINT);
    SetBkColor(target, back);
    SetTextColor(target, text);
  }

 private:
  HDC image_dc_ = nullptr;
  HDC mask_dc_ = nullptr;
  HBITMAP image_ = nullptr;
  HBITMAP mask_ = nullptr;
  HGDIOBJ old_image_ = nullptr;
  HGDIOBJ old_mask_ = nullptr;
};

double Draw() {
  const auto strip = StripOf(1);
  const TPlainMaskedImage plain(Image(), clWhite);
  const auto ours = [&](TBitmap& target) { strip->Draw(target.Canvas(), 8, 8, 0); };
  const auto yardstick = [&](TBitmap& target) { plain.Draw(target.Canvas().Handle(), 8, 8); };
  if (!SamePixels(Drawn(ours), Drawn(yardstick))) throw Exception("The two draw different pixels");
  TBitmap target(100, 100);
  return bench::TimeRatio([&] { ours(target); }, [&] { yardstick(target); });
}

double Add() {
  constexpr int kCount = 2000;
  // Both results are dropped inside the closures, so freeing them is timed too.
  return bench::TimeRatio([] { StripOf(kCount); }, [] { NativeListOf(kCount); });
}

double SecondsToLoad(int count) {
  const std::string file_name = VUXSITempFile();
  const auto list = CreateOwned<TVUXBitmapList>();
  for (int i = 0; i < count; ++i) list->AddItem().SetBitmap(Image());
  list->SaveToFile(file_name);
  // The list is emptied so that loading starts from nothing; saving and clearing stay outside the
  // timed part.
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
