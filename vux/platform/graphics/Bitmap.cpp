/*
 * Implements copy on write over a shared image, with a canvas that is made on first use. Changes
 * of size or format build a new image and install it through SetImage, which detaches the canvas
 * and reports the change. Writing in place goes through OwnImage, which first clones an image that
 * is shared. A canvas's DC belongs to one image, so it is dropped before that image is shared or
 * replaced, and the canvas takes a new one when it next needs it.
 */
#include <vux/platform/graphics/Bitmap.h>

#include <vux/platform/graphics/BitmapFile.h>
#include <vux/platform/graphics/Palette.h>
#include <vux/platform/runtime/ResourceStream.h>

#include <algorithm>

namespace vux {
namespace {

TBitmapImage::TPtr EmptyImage(TBitmapFormat format = {}) {
  return std::make_shared<TBitmapImage>(TSize(), std::move(format));
}

TSize NotNegative(TSize size) { return {std::max<int>(size.cx, 0), std::max<int>(size.cy, 0)}; }

}  // namespace

class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

  // For reading: gives the image's DC even while the image is shared, without cloning it.
  HDC SourceHandle() const override { return bitmap_.image_->DC(); }

 protected:
  // Unsharing comes first, so drawing on the canvas does not show in copies of the bitmap.
  void CreateHandle() override { SetHandle(bitmap_.OwnImage().DC()); }
  void Changed() override { bitmap_.Changed(); }

 private:
  TBitmap& bitmap_;
};

TBitmap::TBitmap() : image_(EmptyImage()) {}

TBitmap::TBitmap(TSize size, TPixelFormat format)
    : image_(TBitmapImage({}, TBitmapFormat::Of(format)).Resized(NotNegative(size), clWhite)) {}

TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(), image_(other.image_), transparent_color_(other.transparent_color_), transparent_(other.transparent_) {
  // Otherwise the source's canvas would keep its DC to the image that is now shared, and draw into
  // both bitmaps.
  other.DetachCanvas();
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (&other == this) return *this;
  other.DetachCanvas();
  transparent_color_ = other.transparent_color_;
  transparent_ = other.transparent_;
  SetImage(other.image_);
  return *this;
}

// Defined here because destroying the canvas needs its complete class, which the header only
// declares.
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent& source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
  if (bitmap == nullptr) return Base::Assign(source);
  *this = *bitmap;
}

void TBitmap::Clear() { SetImage(EmptyImage()); }

// Sharing

void TBitmap::DetachCanvas() const {
  if (canvas_) canvas_->SetHandle(nullptr);
}

TBitmapImage& TBitmap::OwnImage() const {
  // After one copy the count is 2. The first bitmap to write clones the image, which leaves the
  // other as sole owner, free to write without a clone.
  if (image_.use_count() > 1) image_ = image_->Clone();
  return *image_;
}

void TBitmap::SetImage(TImagePtr image) {
  // The canvas must let go of the old image's DC before the assignment, which may destroy that
  // image.
  DetachCanvas();
  image_ = std::move(image);
  Changed();
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return *canvas_;
}

const TCanvas& TBitmap::Canvas() const { return const_cast<TBitmap*>(this)->Canvas(); }

// Asking for the colour does not create a canvas; without one the answer is white.
TColor TBitmap::BrushColor() const { return canvas_ ? canvas_->Brush().Color() : clWhite; }

// Size and format

TSize TBitmap::Size() const { return image_->Size(); }

void TBitmap::SetSize(TSize size) {
  size = NotNegative(size);
  if (size != Size()) SetImage(image_->Resized(size, ColorToRGB(Monochrome() ? clWhite : BrushColor())));
}

TPixelFormat TBitmap::PixelFormat() const { return image_->Format().pixels; }

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value != PixelFormat()) SetImage(image_->Converted(value));
}

TBitmapHandleType TBitmap::HandleType() const {
  return image_->Format().is_dib ? TBitmapHandleType::bmDIB : TBitmapHandleType::bmDDB;
}

void TBitmap::SetHandleType(TBitmapHandleType value) {
  using enum TPixelFormat;
  if (value == HandleType()) return;
  if (value == TBitmapHandleType::bmDIB) return SetImage(image_->Converted(Monochrome() ? pf1bit : pf32bit));
  // Converting to pfDevice would give a colour bitmap. The mask of white stays monochrome and
  // keeps white as white and black as black.
  SetImage(Monochrome() ? image_->MaskOf(clWhite) : image_->Converted(pfDevice));
}

bool TBitmap::Monochrome() const { return image_->Format().IsMonochrome(); }

void TBitmap::SetMonochrome(bool value) {
  if (value == Monochrome()) return;
  SetImage(value ? image_->MaskOf(ColorToRGB(BrushColor())) : image_->Converted(TPixelFormat::pfDevice));
}

void TBitmap::Mask(TColor transparent) { SetImage(image_->MaskOf(ColorToRGB(transparent))); }

// Pixels

TBitmap::TRawRows TBitmap::WritableRows(TPixelFormat format) {
  if (format != PixelFormat()) {
    // The new image is stored directly, not through SetImage, so no change is reported. The canvas
    // still has to give up the old DC.
    DetachCanvas();
    image_ = image_->Converted(format);
  }
  OwnImage();
  return ReadableRows(format);
}

TBitmap::TRawRows TBitmap::ReadableRows(TPixelFormat format) const {
  if (Empty()) return {};
  // The result holds the converted image too, since its row pointer would dangle without it.
  const TImagePtr converted = format != PixelFormat() ? image_->Converted(format) : nullptr;
  TBitmapImage& image = converted ? *converted : *image_;
  // GDI may still have drawing queued, which must reach the pixels before they are accessed
  // directly.
  GdiFlush();
  // Rows lie bottom up in memory, hence the negative stride: three 24-bit pixels take 9 bytes,
  // padded to 12, so row 2 starts 24 bytes before row 0.
  return {image.Row(0).data(), -image.Stride(), converted};
}

std::span<std::byte> TBitmap::ScanLine(int row) {
  // Checked first, so that a bad index does not convert the bitmap.
  if (Empty() || row < 0 || row >= Height()) throw EInvalidGraphicOperation("Scan line index out of range");
  SetHandleType(TBitmapHandleType::bmDIB);
  GdiFlush();
  return OwnImage().Row(row);
}

// Transparency

void TBitmap::SetTransparent(bool value) {
  if (StoreIfChanged(transparent_, value)) Changed();
}

TColor TBitmap::TransparentColor() const {
  if (transparent_color_) return *transparent_color_;
  if (Empty() || Monochrome()) return clWhite;
  const TSavedDC saved(image_->DC());
  SelectClipRgn(saved.Get(), nullptr);  // a clipped pixel cannot be read
  return ToColor(GetPixel(saved.Get(), 0, Height() - 1));
}

void TBitmap::SetTransparentColor(TColor value) {
  // clDefault is stored as no colour at all, so TransparentColor reads the corner pixel anew at
  // each call and follows later drawing.
  if (StoreIfChanged(transparent_color_, value == clDefault ? std::nullopt : std::optional(value))) Changed();
}

// Handles

HPALETTE TBitmap::Palette() const { return image_->Palette(); }

void TBitmap::SetPalette(HPALETTE palette) {
  TBitmapFormat format = image_->Format();
  // A device-dependent bitmap of one bit has no colour table to change.
  if (format.pixels == TPixelFormat::pf1bit && !format.is_dib) return;

  format.colors = PaletteColors(palette);
  if (format.IsIndexed()) {
    if (format.colors.empty()) return;
    // An indexed format needs a full table: at 4 bits, a palette of 10 colours is filled up to 16
    // with its first, and a longer one is cut.
    format.colors.resize(std::size_t{1} << format.BitCount(), format.colors.front());
  }
  if (format.colors != image_->Format().colors) SetImage(image_->Converted(std::move(format)));
}

HBITMAP TBitmap::Handle() {
  DetachCanvas();
  return OwnImage().Handle();
}

HBITMAP TBitmap::Handle() const {
  DetachCanvas();
  return image_->Handle();
}

void TBitmap::CopyFromHandle(HBITMAP handle) {
  using enum TPixelFormat;
  if (handle == nullptr) return Clear();
  BITMAP about{};
  if (GetObjectA(handle, sizeof about, &about) == 0) throw EInvalidGraphicOperation(SInvalidBitmap);

  // GetObject reports a pixel address only for a DIB section.
  const bool is_dib = about.bmBits != nullptr;
  // A DIB section of 32 bits keeps its depth; any other becomes 24 bits, even one of a single bit,
  // whose two colours need not be black and white.
  const TPixelFormat color_format = !is_dib ? pfDevice : about.bmBitsPixel == 32 ? pf32bit : pf24bit;
  const bool is_monochrome = !is_dib && about.bmBitsPixel == 1;
  // Filled apart and installed last, so an exception on the way leaves the present picture in
  // place.
  auto image = std::make_shared<TBitmapImage>(
      TSize(about.bmWidth, about.bmHeight),
      is_monochrome ? TBitmapFormat::DeviceMonochrome() : TBitmapFormat::Of(color_format));
  {
    const TMemoryDC source;
    const TSelection selection(source.Get(), handle);
    Blit(image->DC(), image->Rect(), source.Get(), image->Rect());
  }
  SetImage(std::move(image));
}

TBitmapHandle TBitmap::ReleaseHandle() {
  DetachCanvas();
  // Unsharing first means that copies keep their picture when the handle is given away.
  TBitmapHandle handle = OwnImage().TakeHandle();
  Changed();
  return handle;
}

// Drawing

void TBitmap::Draw(HDC dc, const TRect& rect, DWORD copy_mode) const {
  // Only a device that works with a palette, such as a 256-colour display, needs the bitmap's
  // colours selected.
  const bool needs_palette = !image_->Format().colors.empty() && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
  const TPaletteSelection palette(dc, needs_palette ? Palette() : nullptr, /*background=*/true);
  // GDI paints a monochrome source in the target's text and background colours, so these must be
  // black and white for the picture to keep its own.
  const TDCColors black_on_white(dc, clBlack, clWhite);
  // A transparent bitmap ignores copy_mode.
  if (transparent_) return BlitTransparent(dc, rect, image_->DC(), Rect(), TransparentColor());
  Blit(dc, rect, image_->DC(), Rect(), copy_mode);
}

void DrawEngraved(TCanvas& canvas, TPoint at, const TBitmap& picture) {
  constexpr DWORD kBrushWhereWhite = 0x00E20746;

  TBitmap stencil(picture);  // white where the picture is black, and black elsewhere
  stencil.Canvas().Brush().SetColor(clBlack);
  stencil.SetMonochrome(true);

  const auto stamp = [&](TPoint corner, TColor color) {
    canvas.Brush().SetColor(color);
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    const TDCColors black_on_white(canvas.Handle(), clBlack, clWhite);
    Blit(canvas.Handle(), {corner, stencil.Size()}, stencil.Canvas().SourceHandle(), stencil.Rect(), kBrushWhereWhite);
  };
  // The order matters where shapes touch: black pixels at (4, 4) and (5, 5) both put shadow in
  // place, and the second covers the highlight of the first.
  stamp(at + TPoint(1, 1), clBtnHighlight);
  stamp(at, clBtnShadow);
}

// Streams

void TBitmap::LoadFromStream(TStream& stream) {
  // An empty stream means an empty bitmap, which matches SaveToStream writing nothing for one.
  SetImage(stream.Remaining() > 0 ? ReadBitmapFile(stream) : EmptyImage());
}

void TBitmap::SaveToStream(TStream& stream) const {
  if (!Empty()) WriteBitmapFile(stream, *image_);
}

void TBitmap::LoadFromResourceID(HINSTANCE module, int id) { LoadFromResource(module, MAKEINTRESOURCEA(id)); }

void TBitmap::LoadFromResource(HINSTANCE module, const char* id) {
  TResourceStream resource(module, id, reinterpret_cast<const char*>(RT_BITMAP));
  // A bitmap resource lacks the header that starts a BMP file, so it takes a reader of its own.
  SetImage(ReadPackedDib(resource));
}

void TBitmap::ReadData(TStream& stream) {
  // The length bounds what LoadFromStream sees, so it cannot read into the data that follows. A
  // length of 0 gives an empty bitmap.
  TMemoryStream file(stream.ReadBytes(stream.ReadValue<std::int32_t>()));
  LoadFromStream(file);
}

void TBitmap::WriteData(TStream& stream) const {
  // Written to memory first, because the length has to precede the data.
  TMemoryStream file;
  SaveToStream(file);
  stream.WriteValue<std::int32_t>(static_cast<std::int32_t>(file.Size()));
  file.SaveToStream(stream);
}

}  // namespace vux
