#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Bitmap.h>

#include <array>
#include <cstdint>

namespace vux {

class TVUXCustomImageList;
class TWinControl;

/// csUnder and csOver are one shape, as are csBlock and csUnderBlock: they differ in where the owner puts them.
VUX_ENUM(TVUXCaretStyles, csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock);

/// Whether a picture gives the caret its size, or is fitted into Width and Height.
VUX_ENUM(TVUXCaretBitmap, cbBmpSize, cbTile, cbStretch);

/// The system's caret on the window of a self-drawn control, which moves it with SetCaretPos.
///
/// Changing a property notifies nobody, and shows the next time the caret is built. The blink time is a setting of the
/// whole system: it is BlinkRate while this caret is built or shown, and otherwise what it was at construction.
class TVUXCaret : public TVUXObject {
  VUX_CLASS(TVUXCaret, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  explicit TVUXCaret(TWinControl& owner);
  ~TVUXCaret() override;

  /// Copies BlinkRate, Width, Height and Style. Ignores a source that is no caret.
  void Assign(const TPersistent& source) override;

  /// In milliseconds.
  std::uint16_t BlinkRate() const { return blink_rate_; }
  void SetBlinkRate(std::uint16_t value) { blink_rate_ = value; }
  TVUXCaretStyles Style() const { return style_; }
  void SetStyle(TVUXCaretStyles value) { style_ = value; }
  std::uint16_t Width() const { return width_; }
  void SetWidth(std::uint16_t value) { width_ = value; }
  std::uint16_t Height() const { return height_; }
  void SetHeight(std::uint16_t value) { height_ = value; }

  /// The height of csDefault, which the owner takes from its font.
  std::uint16_t DefaultHeight() const { return default_height_; }
  void SetDefaultHeight(std::uint16_t value) { default_height_ = value; }

  // The picture of csBitmap

  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }
  void SetBitmap(const TBitmap& value) { bitmap_.Assign(value); }
  TVUXCaretBitmap CaretBmpMode() const { return bitmap_mode_; }
  void SetCaretBmpMode(TVUXCaretBitmap value) { bitmap_mode_ = value; }
  TVUXCustomImageList* ImageList() const;
  void SetImageList(TVUXCustomImageList* value);
  std::uint16_t ImageIndex() const { return image_index_; }
  void SetImageIndex(std::uint16_t value) { image_index_ = value; }
  std::uint16_t ListIndex() const { return list_index_; }
  void SetListIndex(std::uint16_t value) { list_index_ = value; }

  /// Copies the image list's picture, if there is one, into Bitmap. It is for the owner to call this.
  void GetIMLChange(TObject* sender);

  /// Two numbers, 0 and 1, kept for the owner. Any other index reads 0 and stores nothing.
  int GetPos(int index) const;
  void SetPos(int index, int value);

  // The system's caret

  /// Makes it anew, hidden. Does nothing for an owner that cannot have a window yet.
  void BuildCaret();

  /// Shows it, except in the designer. Only the very first call builds it: after DestroyCaret, call BuildCaret.
  void Enable();

  /// Hides it. The system counts: each call takes one Enable to undo.
  void Disable();
  bool Shown() const { return shown_; }

  /// Leaves the caret of another window alone.
  void DestroyCaret();

 private:
  HWND OwnerWindow() const;
  TSize SolidSize() const;
  TBitmap MakePicture() const;

  TWeakRef<TWinControl> owner_;
  TWeakRef<TVUXCustomImageList> image_list_;
  TBitmap bitmap_;
  TBitmap picture_;  // the system uses it for as long as the caret lasts
  std::array<int, 2> positions_{};
  UINT saved_blink_time_ = GetCaretBlinkTime();
  std::uint16_t blink_rate_ = static_cast<std::uint16_t>(saved_blink_time_);
  std::uint16_t width_ = 2;
  std::uint16_t height_ = 10;
  std::uint16_t default_height_ = 0;
  std::uint16_t image_index_ = 0;
  std::uint16_t list_index_ = 0;
  TVUXCaretStyles style_ = TVUXCaretStyles::csDefault;
  TVUXCaretBitmap bitmap_mode_ = TVUXCaretBitmap::cbBmpSize;
  bool was_enabled_ = false;
  bool shown_ = false;
};

}  // namespace vux
