#pragma once

#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/runtime/Types.h>

#include <string_view>

namespace vux {

class TCanvas;
class TStream;

/// A picture file or stream is damaged or of an unknown kind.
struct EInvalidGraphic : EReadError {
  using EReadError::EReadError;
};

struct EInvalidGraphicOperation : Exception {
  using Exception::Exception;
};

inline constexpr char SInvalidBitmap[] = "Bitmap image is not valid";
inline constexpr char SInvalidIcon[] = "Icon image is not valid";
inline constexpr char SInvalidImageSize[] = "Invalid image size";
inline constexpr char STooManyImages[] = "Too many images in the image list";

/// A picture of any kind, which a canvas can draw and a form can store, in its binary property "Data".
class TGraphic : public TPersistent {
  VUX_CLASS(TGraphic, TPersistent);

 public:
  TNotifyEvent OnChange;

  virtual TSize Size() const = 0;
  int Width() const { return Size().cx; }
  int Height() const { return Size().cy; }
  /// (0, 0, Width, Height)
  TRect Rect() const { return {{}, Size()}; }
  bool Empty() const { return Rect().IsEmpty(); }

  /// Whether drawing leaves parts of the background visible.
  virtual bool Transparent() const = 0;
  virtual void SetTransparent(bool /*value*/) {}

  /// The graphic keeps the palette. Null where it needs none.
  virtual HPALETTE Palette() const { return nullptr; }

  /// Makes the graphic empty.
  virtual void Clear() = 0;

  /// Whether both are of one class and would be saved alike.
  bool Equals(const TGraphic& other) const;

  /// A stream with nothing left gives an empty graphic. A damaged one raises EInvalidGraphic and changes nothing.
  virtual void LoadFromStream(TStream& stream) = 0;
  /// An empty graphic writes nothing.
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const;

  void DefineProperties(TFiler& filer) override;

 protected:
  friend class TCanvas;
  friend class TPicture;

  /// Never called for an empty graphic.
  virtual void Draw(HDC dc, const TRect& rect, DWORD copy_mode) const = 0;

  /// The form of the graphic inside a form file; by default that of its own files.
  virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
  virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

  void Changed() { OnChange(this); }
};

}  // namespace vux
