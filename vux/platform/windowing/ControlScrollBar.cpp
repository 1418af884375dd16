/*
 * Keeps one scroll bar of a scrolling control: its range, page and position, and the offset of the
 * children that follows from them. Scroll messages and requests to reveal a stretch end in
 * SetPosition, which clamps the value, moves the window's thumb and shifts the children by the
 * opposite amount. The range is either set by hand, which turns automatic scrolling off, or
 * measured from the children. ApplyPage hands the range, page and position to Windows, and later
 * clamping relies on the page it stored.
 */
#include <vux/platform/windowing/ControlScrollBar.h>
#include <vux/platform/windowing/ScrollingWinControl.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kMaxStep = 32767;
constexpr int kSmoothStepsPerPage = 10;

/// Sums of lengths are 64-bit, since a range may be as large as an `int` allows.
int ClampLength(std::int64_t length) { return static_cast<int>(std::clamp<std::int64_t>(length, 0, INT_MAX)); }

}  // namespace

void TControlScrollBar::Describe(TClassBuilder<Self>& type) {
  type.Publish("ButtonSize", &Self::ButtonSize, &Self::SetButtonSize).Default(0);
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnHighlight);
  type.Publish("Increment", &Self::Increment, &Self::SetIncrement).Range(1, kMaxStep).Default(8);
  type.Publish("Margin", &Self::Margin, &Self::SetMargin).Range(0, kMaxStep).Default(0);
  type.Publish("ParentColor", &Self::ParentColor, &Self::SetParentColor).Default(true);
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(0);
  type.Publish("Range", &Self::Range, &Self::SetRange).Stored(&Self::IsRangeStored).Default(0);
  type.Publish("Smooth", &Self::Smooth, &Self::SetSmooth).Default(false);
  type.Publish("Size", &Self::Size, &Self::SetSize).Default(0);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TScrollBarStyle::ssRegular);
  type.Publish("ThumbSize", &Self::ThumbSize, &Self::SetThumbSize).Default(0);
  type.Publish("Tracking", &Self::Tracking, &Self::SetTracking).Default(false);
  type.Publish("Visible", &Self::Visible, &Self::SetVisible).Default(true);
}

void TControlScrollBar::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TControlScrollBar*>(&source);
  if (other == nullptr) return Base::Assign(source);
  button_size_ = other->button_size_;
  color_ = other->color_;
  increment_ = other->increment_;
  margin_ = other->margin_;
  parent_color_ = other->parent_color_;
  size_ = other->size_;
  smooth_ = other->smooth_;
  style_ = other->style_;
  thumb_size_ = other->thumb_size_;
  tracking_ = other->tracking_;
  SetVisible(other->visible_);
  // SetRange switches automatic scrolling off, so a range is copied only from a source that has it
  // set by hand. The position comes last because it is clamped against the range.
  if (other->IsRangeStored()) SetRange(other->range_);
  SetPosition(other->position_);
}

TPersistent* TControlScrollBar::GetOwner() const { return &control_; }

bool TControlScrollBar::IsRangeStored() const { return !control_.AutoScroll(); }

void TControlScrollBar::SetRange(int value) {
  // Automatic scrolling ends even if the range turns out to be unchanged.
  control_.auto_scroll_ = false;
  if (StoreIfChanged(range_, std::max(value, 0))) control_.RangeChanged();
}

void TControlScrollBar::SetPosition(int value) {
  // The stored places of the children have the stored position in them already.
  if (control_.IsReading()) {
    position_ = std::max(value, 0);
    return;
  }
  // Until there is a window, the client area's length serves as the page.
  const int page = control_.HandleAllocated() ? page_ : Along(control_.ClientRect().BottomRight());
  // The last position still fills the page: a range of 500 with a page of 200 stops at 300. A bar
  // that is switched off allows only 0.
  const int limit = visible_ ? std::max(range_ - page, 0) : 0;
  const int old_position = position_;
  if (!StoreIfChanged(position_, std::clamp(value, 0, limit))) return;
  if (IsScrollBarVisible()) SetScrollPos(control_.WindowHandle(), BarCode(), position_, TRUE);
  // Children move against the position: going from 50 to 80 gives a shift of -30, so they move up
  // or left by 30.
  const int shift = old_position - position_;
  control_.ScrollBy(IsHorizontal() ? shift : 0, IsHorizontal() ? 0 : shift);
}

void TControlScrollBar::SetIncrement(int value) { increment_ = std::clamp(value, 1, kMaxStep); }

void TControlScrollBar::SetMargin(int value) {
  if (StoreIfChanged(margin_, std::clamp(value, 0, kMaxStep))) control_.UpdateAutoRange();
}

void TControlScrollBar::SetVisible(bool value) {
  if (StoreIfChanged(visible_, value)) control_.RangeChanged();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  if (!control_.HandleAllocated()) return false;
  // The window's style tells whether the bar is there at present, which `visible_` alone does not.
  return (GetWindowLongA(control_.WindowHandle(), GWL_STYLE) & (IsHorizontal() ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

int TControlScrollBar::Thickness() const { return GetSystemMetrics(IsHorizontal() ? SM_CYHSCROLL : SM_CXVSCROLL); }

/// The length that the children need. Those that stretch along the bar, or move with the far edge, need none.
int TControlScrollBar::RangeOfChildren() const {
  using enum TAlign;
  using enum TAnchorKind;
  const TAlign near_align = IsHorizontal() ? alLeft : alTop;
  const TAlign far_align = IsHorizontal() ? alRight : alBottom;
  const TAnchorKind near_anchor = IsHorizontal() ? akLeft : akTop;
  const TAnchorKind far_anchor = IsHorizontal() ? akRight : akBottom;

  // Aligned children lie one after another, so their lengths add up. Freely placed ones may
  // overlap, so the farthest edge counts.
  std::int64_t near_stack = 0;
  std::int64_t far_stack = 0;
  std::int64_t free_extent = 0;
  for (int index = 0; index < control_.ControlCount(); ++index) {
    const TControl& child = *control_.Controls(index);
    if (!child.IsShownInParent()) continue;
    const int length = Along({child.Width(), child.Height()});
    if (child.Align() == near_align) {
      near_stack += length;
    } else if (child.Align() == far_align) {
      far_stack += length;
    } else if (child.Align() == alNone &&
               child.Anchors() * TAnchors{near_anchor, far_anchor} == TAnchors{near_anchor}) {
      // The child's bounds are already shifted by scrolling, so the position is added back: an
      // edge at 150 with position 40 is really at 190.
      free_extent = std::max(free_extent, std::int64_t{position_} + Along(child.BoundsRect().BottomRight()));
    }
  }
  // The near stack and the free children share the same space, while the far stack comes after
  // both. With 100, 190, 30 and a margin of 5, the result is 225.
  return ClampLength(std::max(near_stack, free_extent) + far_stack + margin_);
}

/// Gives the window's bar the range and `page`; Windows shows or hides it accordingly.
void TControlScrollBar::ApplyPage(int page) {
  page_ = std::max(page, 0);
  const bool needed = IsNeededFor(page_);
  // A bar that is neither needed nor shown is left untouched.
  if (!needed && !IsScrollBarVisible()) return;
  // The maximum is inclusive, so a range of 500 is given as 0 to 499.
  const SCROLLINFO info{.cbSize = sizeof info,
                        .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                        .nMin = 0,
                        .nMax = needed ? range_ - 1 : 0,
                        .nPage = static_cast<UINT>(page_),
                        .nPos = position_,
                        .nTrackPos = 0};
  SetScrollInfo(control_.WindowHandle(), BarCode(), &info, TRUE);
}

/// The message has only the low 16 bits of it.
int TControlScrollBar::ThumbPosition(const TMessage& message) const {
  // A larger range does not fit the message: position 70000 would arrive as 4464. In that case
  // Windows is asked for the full value.
  if (range_ <= UINT16_MAX) return message.WParamHi();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(control_.WindowHandle(), BarCode(), &info);
  return info.nTrackPos;
}

void TControlScrollBar::HandleScroll(const TMessage& message) {
  // Smooth scrolling ignores the increment and takes a tenth of the page, 20 for a page of 200.
  // The minimum of 1 keeps very small pages moving.
  const int line = smooth_ ? std::max(page_ / kSmoothStepsPerPage, 1) : increment_;
  switch (message.WParamLo()) {
    case SB_LINEUP:
      return MoveBy(-line);
    case SB_LINEDOWN:
      return MoveBy(line);
    case SB_PAGEUP:
      return MoveBy(-page_);
    case SB_PAGEDOWN:
      return MoveBy(page_);
    case SB_TOP:
      return SetPosition(0);
    case SB_BOTTOM:
      // This is beyond the last position on purpose; SetPosition cuts it back to the limit.
      return SetPosition(range_);
    case SB_THUMBTRACK:
      // Without tracking, the contents wait for SB_THUMBPOSITION, when the thumb is let go.
      if (tracking_) SetPosition(ThumbPosition(message));
      return;
    case SB_THUMBPOSITION:
      return SetPosition(ThumbPosition(message));
  }
}

// The sum is made in 64 bits, so it cannot overflow near the ends of `int`. A negative result
// becomes 0, and SetPosition applies the upper limit.
void TControlScrollBar::MoveBy(int distance) { SetPosition(ClampLength(std::int64_t{position_} + distance)); }

/// Brings a stretch of client coordinates into view; of one that is too long, its start.
void TControlScrollBar::Reveal(int start, int end) {
  start -= margin_;
  end += margin_;
  if (start < 0) {
    // The start is checked first, so it wins when both ends are out of view.
    MoveBy(start);
  } else if (end > page_) {
    // With a page of 200, a stretch from 180 to 260 moves by 60, just enough to show its end. One
    // from 50 to 400 would need 200, but moves by 50 so that its start stays in view.
    MoveBy(std::min(end - page_, start));
  }
}

}  // namespace vux
