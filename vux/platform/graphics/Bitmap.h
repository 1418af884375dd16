#pragma once

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Graphic.h>
#include <vux/platform/graphics/Pixels.h>

#include <memory>
#include <optional>

namespace vux {

class TBitmapImage;

VUX_ENUM(TBitmapHandleType, bmDIB, bmDDB);

/// A raster picture to draw on and to draw with. Copies share their pixels until one of them is written to, so
/// assigning and returning bitmaps is cheap. A handle, DC or row that was taken for writing must therefore be taken
/// anew after the bitmap has been copied.
class TBitmap : public TGraphic {
  VUX_CLASS(TBitmap, TGraphic);

 public:
  TBitmap();
  /// A white bitmap.
  explicit TBitmap(TSize size, TPixelFormat format = TPixelFormat::pfDevice);
  TBitmap(int width, int height, TPixelFormat format = TPixelFormat::pfDevice) : TBitmap({width, height}, format) {}
  /// A copy has the picture and its transparency, but neither OnChange nor the canvas's pen, brush and font.
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap() override;

  /// From a bitmap or a TPicture.
  void Assign(const TPersistent& source) override;

  /// Also returns to pfDevice, without a palette.
  void Clear() override;

  TSize Size() const override;
  /// Keeps the pixels that still fit and fills the rest with the colour of the canvas's brush (a monochrome bitmap
  /// with white). Negative sizes count as 0. Raises EOutOfResources for more than the system can hold.
  void SetSize(TSize size);
  void SetSize(int width, int height) { SetSize({width, height}); }
  void SetWidth(int value) { SetSize(value, Height()); }
  void SetHeight(int value) { SetSize(Width(), value); }

  /// The canvas lasts as long as the bitmap; its DC only until the bitmap is resized, converted, copied or asked
  /// for its handle.
  TCanvas& Canvas();
  const TCanvas& Canvas() const;

  TPixelFormat PixelFormat() const;
  /// Converts the pixels. A picture that has no more colours than the new format can hold keeps them exactly.
  void SetPixelFormat(TPixelFormat value);
  TBitmapHandleType HandleType() const;
  void SetHandleType(TBitmapHandleType value);

  /// Whether it has one bit a pixel, for black and white.
  bool Monochrome() const;
  /// In turning monochrome, pixels of the colour of the canvas's brush become white and all others black.
  void SetMonochrome(bool value);
  /// Turns the bitmap into its own monochrome mask: pixels of `transparent` become white and all others black.
  /// No pixel is of the colour clNone.
  void Mask(TColor transparent);

  /// The pixels for writing, after converting the bitmap to the format of `Pixel`. OnChange does not fire.
  template <class Pixel>
  TPixelRows<Pixel> Rows() {
    const TRawRows raw = WritableRows(Pixel::kFormat);
    return {raw.top_row, raw.stride, Size()};
  }

  /// The pixels for reading. The bitmap stays as it is: if its format is another, the view holds a converted copy.
  template <class Pixel>
  TPixelRows<const Pixel> ReadRows() const {
    TRawRows raw = ReadableRows(Pixel::kFormat);
    return {raw.top_row, raw.stride, Size(), std::move(raw.converted)};
  }

  /// The bytes of one row in the present format, padding included; makes the bitmap device-independent. Raises
  /// EInvalidGraphicOperation for a row that it does not have.
  std::span<std::byte> ScanLine(int row);

  bool Transparent() const override { return transparent_; }
  void SetTransparent(bool value) override;
  /// The colour that was set, or else that of the bottom left pixel; white for an empty or monochrome bitmap.
  TColor TransparentColor() const;
  /// clDefault returns to that of the bottom left pixel.
  void SetTransparentColor(TColor value);

  /// The colours of a device-independent bitmap of up to 8 bits, or those that were set.
  HPALETTE Palette() const override;
  /// Copies the palette's colours. A bitmap of up to 8 bits maps its pixels to them.
  void SetPalette(HPALETTE palette);

  /// Null for an empty bitmap. The handle is selected into no DC, and the bitmap keeps it. That of a const bitmap
  /// may be shared with copies and must only be read.
  HBITMAP Handle();
  HBITMAP Handle() const;
  /// Copies the picture of a GDI bitmap that is selected into no DC; null clears.
  void CopyFromHandle(HBITMAP handle);
  /// Gives the picture away and leaves the bitmap empty.
  TBitmapHandle ReleaseHandle();

  /// Reads a BMP file of 1, 4, 8, 16, 24 or 32 bits, plain, run-length coded or with bit fields.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  /// Raises EResNotFound if the module has no such bitmap.
  void LoadFromResourceID(HINSTANCE module, int id);

 protected:
  void Draw(HDC dc, const TRect& rect, DWORD copy_mode) const override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 private:
  class TBitmapCanvas;
  using TImagePtr = std::shared_ptr<TBitmapImage>;

  struct TRawRows {
    std::byte* top_row = nullptr;
    std::ptrdiff_t stride = 0;
    std::shared_ptr<const void> converted;
  };

  TRawRows WritableRows(TPixelFormat format);
  TRawRows ReadableRows(TPixelFormat format) const;

  /// The image, after making sure that no other bitmap shares it.
  TBitmapImage& OwnImage() const;
  void SetImage(TImagePtr image);
  void DetachCanvas() const;
  TColor BrushColor() const;
  void LoadFromResource(HINSTANCE module, const char* id);

  mutable TImagePtr image_;  ///< Never null. While it is shared, the canvas has no DC.
  mutable std::unique_ptr<TBitmapCanvas> canvas_;
  std::optional<TColor> transparent_color_;
  bool transparent_ = false;
};

/// Draws the pure black pixels of `picture` engraved in the button colours, the highlight one pixel right and down
/// and the shadow over it: the look of a disabled glyph. Every other pixel leaves the canvas as it is, so a picture
/// is drawn for this with black ink wherever its shape should show. Leaves the canvas's brush solid and in the
/// shadow colour.
void DrawEngraved(TCanvas& canvas, TPoint at, const TBitmap& picture);

}  // namespace vux
