#pragma once

#include <vux/platform/graphics/Graphic.h>

#include <memory>

namespace vux {

class TBitmap;
class TIcon;

/// Holds a graphic of any kind, or none. A form stores it, with the name of its class, in the property "Data".
class TPicture : public TPersistent {
  VUX_CLASS(TPicture, TPersistent);

 public:
  /// Fires when the graphic changes or is replaced.
  TNotifyEvent OnChange;

  /// From a picture or a graphic.
  void Assign(const TPersistent& source) override;

  TGraphic* Graphic() { return graphic_.get(); }
  const TGraphic* Graphic() const { return graphic_.get(); }
  /// Takes a copy; null clears.
  void SetGraphic(const TGraphic* value);

  /// The graphic as a bitmap or an icon. A graphic of another kind is first replaced with an empty one of this kind.
  TBitmap& Bitmap();
  TIcon& Icon();

  bool Empty() const { return !graphic_ || graphic_->Empty(); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  /// The extension, "bmp" or "ico", tells the kind. Any other, or a damaged file, raises EInvalidGraphic and changes
  /// nothing.
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const;

  void DefineProperties(TFiler& filer) override;

 protected:
  void AssignTo(TPersistent& dest) const override;

 private:
  template <class Kind>
  Kind& GraphicAs();

  /// Both replace the graphic; Adopt also notifies.
  void Hold(std::unique_ptr<TGraphic> graphic);
  void Adopt(std::unique_ptr<TGraphic> graphic);
  bool Equals(const TPicture& other) const;
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace vux
