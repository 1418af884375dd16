/*
 * Gives a window control a system caret, either a solid block or a picture made from a bitmap.
 * Enable builds the caret when was_enabled_ is not yet set and then shows it, and Disable hides
 * it. The blink time belongs to the system and not to one caret, so it is set on showing and the
 * saved value is put back on hiding and destroying.
 */
#include <vux/controls/bars/VUXCaret.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

using enum TVUXCaretBitmap;
using enum TVUXCaretStyles;

void TVUXCaret::Describe(TClassBuilder<Self>& type) {
  type.Publish("BlinkRate", &Self::BlinkRate, &Self::SetBlinkRate);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(csDefault);
  type.Publish("Width", &Self::Width, &Self::SetWidth).Default(2);
  type.Publish("Height", &Self::Height, &Self::SetHeight).Default(10);
  type.Publish("ImageList", &Self::ImageList, &Self::SetImageList);
  type.Publish("ImageIndex", &Self::ImageIndex, &Self::SetImageIndex);
  type.Publish("ListIndex", &Self::ListIndex, &Self::SetListIndex);
  type.Publish("CaretBmpMode", &Self::CaretBmpMode, &Self::SetCaretBmpMode).Default(cbBmpSize);
  type.Publish("Bitmap", &Self::Bitmap);
}

TVUXCaret::TVUXCaret(TWinControl& owner) : owner_(&owner) {}

TVUXCaret::~TVUXCaret() {
  DestroyCaret();
  // Needed in addition to DestroyCaret, which returns early when the owner has no window.
  SetCaretBlinkTime(saved_blink_time_);
}

void TVUXCaret::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXCaret*>(&source);
  // Another kind of source changes nothing. From a caret only rate, size and style are taken; the
  // image settings stay.
  if (other == nullptr) return;
  blink_rate_ = other->blink_rate_;
  width_ = other->width_;
  height_ = other->height_;
  style_ = other->style_;
}

TVUXCustomImageList* TVUXCaret::ImageList() const { return image_list_; }

void TVUXCaret::SetImageList(TVUXCustomImageList* value) { image_list_ = value; }

void TVUXCaret::GetIMLChange(TObject* /*sender*/) {
  // An index without an image leaves the present bitmap as it is.
  if (image_list_ && image_list_->IsValidItem(list_index_, image_index_)) {
    image_list_->GetBitmapItem(list_index_, image_index_, bitmap_);
  }
}

int TVUXCaret::GetPos(int index) const { return IsOneOf(index, 0, 1) ? positions_[index] : 0; }

void TVUXCaret::SetPos(int index, int value) {
  if (IsOneOf(index, 0, 1)) positions_[index] = value;
}

HWND TVUXCaret::OwnerWindow() const { return owner_ ? owner_->WindowHandle() : nullptr; }

TSize TVUXCaret::SolidSize() const {
  if (style_ == csDefault) return {1, default_height_};
  // With width 8 and height 10, csUnder and csOver give a line of 8 by 1.
  return {width_, IsOneOf(style_, csUnder, csOver) ? 1 : height_};
}

TBitmap TVUXCaret::MakePicture() const {
  if (bitmap_mode_ == cbBmpSize) return bitmap_;
  TBitmap picture(width_, height_);
  const TVUXDrawFlag fit = bitmap_mode_ == cbTile ? TVUXDrawFlag::dsfTile : TVUXDrawFlag::dsfStretch;
  if (!picture.Empty()) VUXBmpDraw(picture.Canvas(), {0, 0, width_, height_}, bitmap_, {fit});
  return picture;
}

void TVUXCaret::BuildCaret() {
  if (!owner_ || !owner_->CanCreateHandle()) return;
  const HWND window = owner_->Handle();
  if (style_ == csBitmap) {
    // The old caret goes before its picture is replaced, and the new picture is a member because
    // the system needs the bitmap for as long as the caret exists.
    DestroyCaret();
    picture_ = MakePicture();
    CreateCaret(window, std::as_const(picture_).Handle(), 0, 0);
  } else {
    const TSize size = SolidSize();
    // CreateCaret itself removes the caret that was there before.
    CreateCaret(window, nullptr, size.cx, size.cy);
  }
  SetCaretBlinkTime(blink_rate_);
}

void TVUXCaret::Enable() {
  if (!owner_ || owner_->IsDesigning()) return;
  shown_ = true;
  if (!std::exchange(was_enabled_, true)) BuildCaret();
  SetCaretBlinkTime(blink_rate_);
  // Without a window the system would show, and below hide, whichever caret there is.
  if (const HWND window = OwnerWindow()) ShowCaret(window);
}

void TVUXCaret::Disable() {
  shown_ = false;
  // The system counts calls of HideCaret: a caret hidden twice must be shown twice to appear
  // again.
  if (const HWND window = OwnerWindow()) HideCaret(window);
  SetCaretBlinkTime(saved_blink_time_);
}

void TVUXCaret::DestroyCaret() {
  const HWND window = OwnerWindow();
  if (window == nullptr) return;
  SetCaretBlinkTime(saved_blink_time_);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  // The thread's windows share one caret, so it is destroyed only while it belongs to this window
  // and not to another control.
  if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.hwndCaret == window) ::DestroyCaret();
}

}  // namespace vux
