/*
 * Runs a bitmap through the chosen effects and can keep the result for later draws. The drawing
 * methods hand their work to ThroughBuffer, which either runs it and keeps a copy of the
 * destination, or copies the kept result back. The kept result carries no note of the source, area
 * or size it came from, so drawing another picture needs DestroyBuffer first. Change drops it
 * whenever a setting reports a change.
 */
#include <vux/core/appearance/VUXBitmapEffectObject.h>

#include <vux/core/drawing/VUXBitmapEffects.h>

namespace vux {
namespace {

/// Copies `source_rect` in its own size.
void CopyArea(const TBitmap& source, const TRect& source_rect, TBitmap& dest, TPoint at = {}) {
  if (source.Empty() || dest.Empty() || source_rect.IsEmpty()) return;
  dest.Canvas().CopyRect({at, source_rect.Size()}, source.Canvas(), source_rect);
}

}  // namespace

void TVUXBitmapEffectObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("AlphaBlend", &Self::AlphaBlend);
  type.Publish("FlipVertical", &Self::FlipVertical, &Self::SetFlipVertical).Default(false);
  type.Publish("FlipHorizontal", &Self::FlipHorizontal, &Self::SetFlipHorizontal).Default(false);
  type.Publish("GrayScale", &Self::GrayScale, &Self::SetGrayScale).Default(false);
  type.Publish("Invert", &Self::Invert, &Self::SetInvert).Default(false);
  type.Publish("Buffered", &Self::Buffered, &Self::SetBuffered).Default(false);
  type.Publish("Brightness", &Self::Brightness, &Self::SetBrightness).As(kBrightnessType).Default(0);
}

void TVUXBitmapEffectObject::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXBitmapEffectObject*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // SetBuffered notifies when the switch differs, and a handler may destroy this object, so the
  // last step is guarded. The effects are stored silently because the alpha blend's notification
  // covers them.
  const TLifeGuard alive(this);
  effects_ = other->effects_;
  SetBuffered(other->Buffered());
  if (alive) SetAlphaBlend(other->alpha_blend_);  // which always notifies
}

void TVUXBitmapEffectObject::Change() {
  // Comes before the notification, so that a handler that redraws at once does not get the old
  // result.
  DestroyBuffer();
  Base::Change();
}

std::string TVUXBitmapEffectObject::GetSetStr() const {
  const std::pair<bool, const char*> effects[] = {{alpha_blend_.HasFill(), "alpha"},
                                                  {FlipVertical(), "FV"},
                                                  {FlipHorizontal(), "FH"},
                                                  {GrayScale(), "GS"},
                                                  {Invert(), "INV"},
                                                  {Brightness() != 0, "B"}};
  std::string summary;
  for (const auto& [is_on, name] : effects) {
    // The first name brings the opening brace and later ones a comma: a vertical flip with
    // brightness 10 gives {FV,B}. Monochrome is not listed.
    if (is_on) summary.append(summary.empty() ? "{" : ",").append(name);
  }
  return summary.empty() ? "{Disabled}" : summary + "}";
}

void TVUXBitmapEffectObject::SetBuffered(bool value) {
  if (value == Buffered()) return;
  if (value) {
    buffer_.emplace();
  } else {
    buffer_.reset();
  }
  // Needed for more than the notification: Change clears buffer_valid_, without which
  // ThroughBuffer would read a buffer that was just removed.
  Change();
}

bool TVUXBitmapEffectObject::Enabled() const { return effects_ != TEffects() || alpha_blend_.Enabled(); }

void TVUXBitmapEffectObject::ApplySwitches(TBitmap& bitmap, const TRect& area) const {
  // Source and target are the same area of the same bitmap, so each effect works on the result of
  // the one before.
  const TPoint at = area.TopLeft();
  // The routines are named after the axis, the properties after the direction.
  if (FlipVertical()) VUXBMPFlipHorizonzal(bitmap, area, bitmap, at);
  if (FlipHorizontal()) VUXBMPFlipVertical(bitmap, area, bitmap, at);
  if (GrayScale()) VUXBMPGrayScale(bitmap, area, bitmap, at);
  if (Invert()) VUXBMPInvert(bitmap, area, bitmap, at);
}

void TVUXBitmapEffectObject::ApplyBrightness(TBitmap& bitmap, const TRect& area) const {
  if (Brightness() != 0) VUXBMPBrightness(bitmap, area, bitmap, area.TopLeft(), Brightness());
}

void TVUXBitmapEffectObject::ThroughBuffer(TBitmap& dest, TFunctionRef<void()> process) {
  if (dest.Empty()) return;
  // The kept result goes to the top left in its own size, and `process` does not run at all.
  if (buffer_valid_) return CopyArea(*buffer_, buffer_->Rect(), dest);
  process();
  if (!buffer_) return;
  buffer_->SetSize(dest.Size());
  // Keeps all of `dest`, including what lies outside the area that `process` worked on.
  CopyArea(dest, dest.Rect(), *buffer_);
  buffer_valid_ = true;
}

void TVUXBitmapEffectObject::Draw(TBitmap& bitmap) { DrawPart(bitmap, bitmap.Rect(), bitmap.Size()); }

void TVUXBitmapEffectObject::DrawPart(TBitmap& bitmap, const TRect& part, TSize whole) {
  ThroughBuffer(bitmap, [&] {
    ApplySwitches(bitmap, bitmap.Rect());
    // Sits between the two helpers because it converts the whole bitmap; the methods that work on
    // an area leave it out.
    if (monochrome_) bitmap.SetMonochrome(true);
    ApplyBrightness(bitmap, bitmap.Rect());
    alpha_blend_.BlendPart(bitmap, part, whole);
  });
}

void TVUXBitmapEffectObject::DrawCopyFromRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest) {
  CopyArea(source, source_rect, dest);
  Draw(dest);
}

void TVUXBitmapEffectObject::DrawCopyRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest,
                                          TPoint dest_point) {
  ThroughBuffer(dest, [&] {
    const TRect area(dest_point, source_rect.Size());
    CopyArea(source, source_rect, dest, dest_point);
    ApplySwitches(dest, area);
    ApplyBrightness(dest, area);
  });
}

void TVUXBitmapEffectObject::DrawCutRect(const TBitmap& source, const TRect& source_rect, TBitmap& dest,
                                         const TRect& dest_rect) {
  if (source.Empty() || dest.Empty() || source_rect.IsEmpty()) return;
  TBitmap processed(source_rect.Size(), TPixelFormat::pf24bit);
  // Here the buffer holds the processed copy, not `dest`, which is painted anew each time.
  DrawCopyFromRect(source, source_rect, processed);
  TCanvas& canvas = dest.Canvas();
  canvas.CopyRect(canvas.ClipRect(), source.Canvas(), source_rect);
  CopyArea(processed, dest_rect, dest, dest_rect.TopLeft());
}

void TVUXBitmapEffectObject::DrawCutRect2(const TBitmap& source, const TRect& source_rect, TBitmap& dest,
                                          const TRect& dest_rect) {
  ThroughBuffer(dest, [&] {
    CopyArea(source, source_rect, dest);
    ApplySwitches(dest, dest_rect);
    ApplyBrightness(dest, dest_rect);
    // The blend is given a size one pixel larger on every side: a source of 100 by 20 counts as
    // 102 by 22.
    alpha_blend_.BlendArea(dest, dest_rect, source_rect.Inflated(1, 1).Size());
  });
}

}  // namespace vux
