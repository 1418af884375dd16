#pragma once

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Graphic.h>

#include <memory>

namespace vux {

/// An icon. Of the images in an ICO file it shows the one that is closest to the system's icon size, and it keeps
/// them all for saving. Copies share the icon.
class TIcon : public TGraphic {
  VUX_CLASS(TIcon, TGraphic);

 public:
  /// From an icon or a TPicture.
  void Assign(const TPersistent& source) override;
  void Clear() override;

  TSize Size() const override;
  bool Transparent() const override { return true; }

  /// Null for an empty icon. Valid until the icon changes.
  HICON Handle() const;
  /// The image that suits a title bar or the notification area.
  HICON SmallHandle() const;
  void SetHandle(TIconHandle handle);
  /// Shows a copy of an icon that stays the caller's or the system's; null clears.
  void CopyFromHandle(HICON icon);

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

 protected:
  void Draw(HDC dc, const TRect& rect, DWORD copy_mode) const override;

 private:
  struct TImage;

  void SetImage(std::shared_ptr<TImage> image);

  std::shared_ptr<TImage> image_;
};

}  // namespace vux
