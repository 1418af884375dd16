#pragma once

#include <vux/core/appearance/VUXAlphaObject.h>
#include <vux/core/base/VUXPropertyTypes.h>

#include <optional>

namespace vux {

using TVUXBrightness = int;
inline constexpr TTypeInfo kBrightnessType = IntegerRangeType("TVUXBrightness", -255, 255);

/// The effects that a control applies to its background or its picture, in this order: the flips, grey, inversion,
/// monochrome, brightness and an alpha blend. A bitmap that an effect works on gets 24 bits a pixel.
class TVUXBitmapEffectObject : public TVUXObject {
  VUX_CLASS(TVUXBitmapEffectObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBitmapEffectObject() { ForwardChangesOf(alpha_blend_); }

  /// Copies everything but Monochrome.
  void Assign(const TPersistent& source) override;
  void Change() override;
  std::string GetSetStr() const override;

  TVUXAlphaObject& AlphaBlend() { return alpha_blend_; }
  const TVUXAlphaObject& AlphaBlend() const { return alpha_blend_; }
  void SetAlphaBlend(const TVUXAlphaObject& value) { alpha_blend_.Assign(value); }

  /// Turns the picture upside down.
  bool FlipVertical() const { return effects_.flip_vertical; }
  void SetFlipVertical(bool value) { StoreAndNotify(effects_.flip_vertical, value); }
  /// Mirrors left and right.
  bool FlipHorizontal() const { return effects_.flip_horizontal; }
  void SetFlipHorizontal(bool value) { StoreAndNotify(effects_.flip_horizontal, value); }
  bool GrayScale() const { return effects_.gray_scale; }
  void SetGrayScale(bool value) { StoreAndNotify(effects_.gray_scale, value); }
  bool Invert() const { return effects_.invert; }
  void SetInvert(bool value) { StoreAndNotify(effects_.invert, value); }
  TVUXBrightness Brightness() const { return effects_.brightness; }
  void SetBrightness(TVUXBrightness value) { StoreAndNotify(effects_.brightness, value); }
  /// Not saved with a form.
  bool Monochrome() const { return monochrome_; }
  void SetMonochrome(bool value) { StoreAndNotify(monochrome_, value); }

  /// Whether the last result is kept, and drawn in place of any picture until a setting changes or the owner calls
  /// DestroyBuffer.
  bool Buffered() const { return buffer_.has_value(); }
  void SetBuffered(bool value);
  bool BufferValid() const { return buffer_valid_; }
  /// The kept result, or null.
  const TBitmap* ValidBuffer() const { return buffer_valid_ && buffer_ ? &*buffer_ : nullptr; }
  void DestroyBuffer() { buffer_valid_ = false; }

  /// Whether any effect other than Monochrome is on.
  bool Enabled() const;

  /// Applies the effects to the whole bitmap.
  void Draw(TBitmap& bitmap);

  /// The same for a bitmap that holds only the part `part` of a picture of the size `whole`, as Draw of that picture
  /// would show there. A flip turns the part round within itself, so with a flip the bitmap holds the part that lies
  /// across the middle from `part`.
  void DrawPart(TBitmap& bitmap, const TRect& part, TSize whole);

  /// These copy the source, or part of it, to the top left of `dest`, and Draw that.
  void DrawCopy(const TBitmap& source, TBitmap& dest) { DrawCopyFromRect(source, source.Rect(), dest); }
  void DrawCopyFromRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest);

  /// Copies `source_rect` to `dest_point`, and applies to that area all but Monochrome and the alpha blend.
  void DrawCopyRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest, TPoint dest_point);

  /// Stretches `source_rect` over all of `dest`, but takes `dest_rect` from a copy that has gone through Draw.
  void DrawCutRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest, const TRect& dest_rect);

  /// Copies `source_rect` to the top left of `dest`, and applies all but Monochrome to `dest_rect` alone.
  void DrawCutRect2(const TBitmap& source, const TRect& source_rect, TBitmap& dest, const TRect& dest_rect);

 private:
  struct TEffects {
    bool flip_vertical = false;
    bool flip_horizontal = false;
    bool gray_scale = false;
    bool invert = false;
    TVUXBrightness brightness = 0;

    bool operator==(const TEffects&) const = default;
  };

  void ApplySwitches(TBitmap& bitmap, const TRect& area) const;
  void ApplyBrightness(TBitmap& bitmap, const TRect& area) const;

  /// Has `process` make `dest`, unless the buffer holds the result.
  void ThroughBuffer(TBitmap& dest, TFunctionRef<void()> process);

  TVUXAlphaObject alpha_blend_;
  TEffects effects_;
  bool monochrome_ = false;
  std::optional<TBitmap> buffer_;
  bool buffer_valid_ = false;
};

}  // namespace vux
