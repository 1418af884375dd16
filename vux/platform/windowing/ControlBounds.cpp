// TControl: its place and size.

#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/Layout.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>

namespace vux {
namespace {

bool IsHorizontalBar(TAlign align) { return IsOneOf(align, TAlign::alTop, TAlign::alBottom); }
bool IsVerticalBar(TAlign align) { return IsOneOf(align, TAlign::alLeft, TAlign::alRight); }

}  // namespace

// Position is only clamped, while size is negotiated and may be refused, in which case the
// position stays as it was too. Asking for the present bounds has no effect beyond the
// negotiation.
void TControl::SetBounds(int left, int top, int width, int height) {
  const std::optional<TSize> size = NegotiateSize({width, height});
  if (!size) return;
  const TRect bounds({ClampCoordinate(left), ClampCoordinate(top)}, *size);
  if (bounds != bounds_) ApplyBounds(bounds);
}

/// The size that the control takes when asked for `wanted`. None if it refuses, or has been freed by a handler.
std::optional<TSize> TControl::NegotiateSize(TSize wanted) {
  // During reading no handler, automatic sizing or constraint has a say.
  if (InState(csReadingState)) return ClampSize(wanted);
  const TLifeGuard alive(this);
  int width = ClampSize(wanted).cx;
  int height = ClampSize(wanted).cy;
  // Both numbers go by reference, so a handler can alter the size as well as refuse it.
  if (!CanResize(width, height) || !alive) return std::nullopt;

  TSize size(width, height);
  // A false answer from CanAutoSize discards whatever it wrote to the two numbers, because `size`
  // was copied before the call.
  if (auto_size_ && !IsLoading() && CanAutoSize(width, height)) size = {width, height};
  if (!alive) return std::nullopt;

  // This is a copy: handlers that change it affect this negotiation and not the stored
  // constraints. It is applied last, so the limits override automatic sizing.
  TSizeLimits limits = constraints_.Limits();
  ConstrainedResize(limits);
  if (!alive) return std::nullopt;
  return ClampSize(limits.Clamp(size));
}

void TControl::ApplyBounds(const TRect& bounds) {
  // This has to be read before the bounds are replaced. The first invalidation likewise covers the
  // old area, and the one after the update covers the new area.
  const bool resized = bounds.Size() != bounds_.Size();
  InvalidateInParent(false);
  UpdateBoundsRect(bounds);
  Invalidate();

  const TLifeGuard alive(this);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (resized ? 0 : SWP_NOSIZE);
  // The structure lives on the stack, so a receiver must not keep the pointer after Perform
  // returns.
  WINDOWPOS position{nullptr, nullptr, Left(), Top(), Width(), Height(), flags};
  Perform(WM_WINDOWPOSCHANGED, 0, ToLParam(&position));
  if (alive) RequestAlign();
  if (alive && resized && !IsLoading()) Resize();
}

void TControl::UpdateBoundsRect(const TRect& bounds) {
  if (!StoreIfChanged(bounds_, bounds)) return;
  if (!IsWindowed()) TControlCanvas::FreeHandles(*this);  // its origin and clipping are out of date
  // While the control is being placed, the old rule stays as the reference for its anchors.
  if (!is_being_placed_) UpdateAnchorRule();
}

void TControl::UpdateAnchorRule() {
  if (parent_ != nullptr) anchor_rule_ = {bounds_, parent_->ClientRect().Size()};
}

void TControl::SetClientSize(TSize size) {
  size = ClampSize(size);
  const TRect client = ClientRect();
  // The difference between outer and client size is kept. At width 200 with a client width of 184,
  // asking for 300 gives 316.
  SetSize(Width() - client.Width() + size.cx, Height() - client.Height() + size.cy);
}

TPoint TControl::ClientOrigin() const {
  return bounds_.TopLeft() + (parent_ != nullptr ? parent_->ClientOrigin() : TPoint());
}

void TControl::SetAlign(TAlign value) {
  const TAlign old = std::exchange(align_, value);
  if (old == value) return;
  anchors_ = AnchorsOf(value);
  UpdateAnchorRule();

  // A bar that turns a corner keeps its thickness.
  const bool turns = (IsHorizontalBar(old) && IsVerticalBar(value)) || (IsVerticalBar(old) && IsHorizontalBar(value));
  const TLifeGuard alive(this);
  if (turns && !IsLoading()) {
    // Width and height change places: a top bar of 400 by 30 asks for 30 by 400 at the left.
    SetSize(Height(), Width());
  } else {
    AdjustSize();
  }
  if (alive) RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (StoreIfChanged(anchors_, value)) UpdateAnchorRule();
}

void TControl::SetAutoSize(bool value) {
  if (!StoreIfChanged(auto_size_, value) || !value) return;
  const TLifeGuard alive(this);
  if (IsWindowed()) AsWinControl()->Realign();
  if (alive) AdjustSize();
}

void TControl::AdjustSize() {
  // Asking for the present bounds again runs the negotiation, which is where automatic sizing and
  // constraints take effect.
  if (!IsLoading()) SetBoundsRect(bounds_);
}

void TControl::RequestAlign() {
  if (parent_ != nullptr) parent_->AlignControl(this);
}

void TControl::ChangeScale(int multiplier, int divisor) {
  if (multiplier <= 0 || divisor <= 0) throw ERangeError("A scale must be positive");
  if (multiplier == divisor) return;
  const auto scale = [=](int value) { return MulDiv(value, multiplier, divisor); };

  // Scaling the edges, not the size, keeps neighbours touching.
  const TRect edges(scale(bounds_.left), scale(bounds_.top), scale(bounds_.right), scale(bounds_.bottom));
  // MulDiv rounds to the nearest integer. At 3/2, a control from 3 to 6 gets the edges 5 and 9, so
  // its width is 4, and a neighbour that starts at 6 also lands on 9. A fixed width is kept,
  // though the left edge still moves.
  const int width = HasStyle(csFixedWidth) ? Width() : edges.Width();
  const int height = HasStyle(csFixedHeight) ? Height() : edges.Height();

  const TLifeGuard alive(this);
  const TSizeLimits old = constraints_.Limits();
  // The limits come first because SetBounds negotiates against them. With an old maximum of 100,
  // growth from 100 to 150 would be cut back to 100.
  constraints_.SetLimits({scale(old.min_width), scale(old.min_height), scale(old.max_width), scale(old.max_height)});
  if (alive) SetBounds(edges.left, edges.top, width, height);
  // A font that follows the parent's is left out, since a change made here would end the
  // following.
  if (alive && !parent_font_) font_.SetHeight(scale(font_.Height()));
}

void TControl::Resize() { OnResize(this); }

bool TControl::CanResize(int& new_width, int& new_height) {
  bool resize = true;
  OnCanResize(this, new_width, new_height, resize);
  return resize;
}

bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::ConstrainedResize(TSizeLimits& limits) {
  OnConstrainedResize(this, limits.min_width, limits.min_height, limits.max_width, limits.max_height);
}

}  // namespace vux
