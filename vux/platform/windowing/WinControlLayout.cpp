// TWinControl: the layout of its children.

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/Layout.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>

namespace vux {
namespace {

/// A layout can change the client area, by a scroll bar or by AutoSize, and is then repeated; but not for ever.
constexpr int kMaxLayoutPasses = 4;

bool IsFree(TAlign align) { return IsOneOf(align, TAlign::alNone, TAlign::alCustom); }

}  // namespace

TAlignLock::~TAlignLock() {
  if (control_) TApplication::Attempt(control_, [this] { control_->EnableAlign(); });
}

void TWinControl::EnableAlign() {
  if (align_locks_ > 0 && --align_locks_ == 0 && InState(csAlignmentNeeded)) Realign();
}

void TWinControl::AlignControl(TControl* control) {
  if (handle_ == nullptr || IsDestroying() || IsIconic(handle_)) return;
  if (align_locks_ > 0) return SetControlStateFlag(csAlignmentNeeded, true);

  const TLifeGuard alive(this);
  const TWeakRef<TControl> cause(control);
  ++align_locks_;
  const TScopeExit unlock([&] {
    if (!alive) return;
    --align_locks_;
    SetControlStateFlag(csAlignmentNeeded, false);  // the children that were placed have all asked for more
  });
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    const TRect client = ClientRect();
    TRect area = client;
    AlignControls(cause, area);
    if (!alive || ClientRect() == client) return;
  }
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  const TLifeGuard alive(this);
  const TWeakRef<TControl> cause(control);
  AdjustClientRect(rect);
  const TPoint origin = rect.TopLeft();
  layout_margin_ = {ClientWidth() - rect.Width(), ClientHeight() - rect.Height()};

  for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (const auto& child : AlignmentOrder(align, cause)) {
      if (!child) continue;
      const TRect bounds = AlignedBounds(align, AnchoredBoundsOf(*child).Size(), rect);
      Place(*child, bounds);
      // A child that has chosen another thickness must still touch its edge.
      if (child && child->BoundsRect().Size() != bounds.Size())
        Place(*child, AlignedBounds(align, child->BoundsRect().Size(), rect));
      if (!alive) return;
      if (child) rect = RemainingArea(align, child->BoundsRect().Size(), rect);
    }
  }

  for (const auto& child : Controls()) {
    if (child && IsFree(child->Align()) && child->IsAnchorsStored()) Place(*child, AnchoredBoundsOf(*child));
    if (!alive) return;
  }
  if (AutoSize() && !IsLoading()) FitToChildren(origin);
}

/// The shown children with that alignment, from the edge inwards.
std::vector<TWeakRef<TControl>> TWinControl::AlignmentOrder(TAlign align, TControl* changed) const {
  const auto takes_part = [&](const TControl* control) {
    return control->Parent() == this && control->Align() == align && control->IsShownInParent();
  };
  std::vector<TControl*> order;
  if (changed != nullptr && takes_part(changed)) order.push_back(changed);
  for (TControl* control : controls_) {
    if (control == changed || !takes_part(control)) continue;
    const auto follows = [&](const TControl* other) {
      return AlignsBefore(align, control->BoundsRect(), other->BoundsRect());
    };
    order.insert(std::ranges::find_if(order, follows), control);
  }
  return {order.begin(), order.end()};
}

TRect TWinControl::AnchoredBoundsOf(const TControl& control) const {
  // The children of a control that fits itself to them cannot also follow its size.
  if (!control.IsAnchorsStored() || AutoSize()) return control.BoundsRect();
  return AnchoredBounds(control.anchor_rule_, control.Anchors(), ClientRect().Size());
}

void TWinControl::Place(TControl& control, const TRect& bounds) {
  if (control.BoundsRect() == bounds) return;
  const TScopedMember placing(&control, control.is_being_placed_, true);
  control.SetBoundsRect(bounds);
}

// AutoSize

TRect TWinControl::ChildExtent() const {
  TRect extent;
  for (const TControl* control : controls_) {
    if (control->IsShownInParent()) extent = extent.Union(control->BoundsRect());
  }
  return extent;
}

void TWinControl::FitToChildren(TPoint origin) {
  const TLifeGuard alive(this);
  const TPoint shift = origin - ChildExtent().TopLeft();
  if (!ChildExtent().IsEmpty() && shift != TPoint()) {
    for (const auto& child : Controls()) {
      if (child && IsFree(child->Align())) child->SetBoundsRect(child->BoundsRect().Moved(shift));
    }
  }
  if (alive) AdjustSize();
}

bool TWinControl::CanAutoSize(int& new_width, int& new_height) {
  const TRect extent = ChildExtent();
  if (handle_ == nullptr || extent.IsEmpty()) return false;

  // Along an axis on which the parent stretches this control, or this control a child, the size is given.
  const auto stretches = [](const TControl* control, TAlign first, TAlign second) {
    return control->IsShownInParent() && IsOneOf(control->Align(), first, second, alClient);
  };
  const auto is_given = [&](TAlign first, TAlign second) {
    return IsOneOf(Align(), first, second, alClient) ||
           std::ranges::any_of(controls_, [&](const TControl* child) { return stretches(child, first, second); });
  };
  if (!is_given(alTop, alBottom)) new_width = extent.Width() + layout_margin_.cx + Width() - ClientWidth();
  if (!is_given(alLeft, alRight)) new_height = extent.Height() + layout_margin_.cy + Height() - ClientHeight();
  return true;
}

// Scaling and scrolling

void TWinControl::ChangeScale(int multiplier, int divisor) {
  const TLifeGuard alive(this);
  const TAlignLock lock(*this);
  ScaleControls(multiplier, divisor);
  if (alive) Base::ChangeScale(multiplier, divisor);
}

void TWinControl::ScaleControls(int multiplier, int divisor) {
  const TAlignLock lock(*this);
  // The children are anchored to the size that this control is about to get.
  const TSize scaled_client(MulDiv(ClientWidth(), multiplier, divisor), MulDiv(ClientHeight(), multiplier, divisor));
  for (const auto& child : Controls()) {
    if (child) child->ChangeScale(multiplier, divisor);
    if (child) child->anchor_rule_ = {child->BoundsRect(), scaled_client};
  }
}

void TWinControl::ScaleBy(int multiplier, int divisor) {
  const TLifeGuard alive(this);
  const TPoint corner = BoundsRect().TopLeft();
  ChangeScale(multiplier, divisor);
  if (alive) SetBounds(corner.x, corner.y, Width(), Height());
}

void TWinControl::ScrollBy(int dx, int dy) {
  const TLifeGuard alive(this);
  const TAlignLock lock(*this);
  TControlCanvas::FreeHandles(*this);
  // The bounds go first, so that the windows are found to be where they belong when they report their move.
  // A place is held to the system's range, as where bounds are set; the anchor rule moves as far as the place did.
  for (TControl* control : controls_) {
    const TPoint place(ClampCoordinate(std::int64_t{control->Left()} + dx),
                       ClampCoordinate(std::int64_t{control->Top()} + dy));
    const TPoint moved = place - control->bounds_.TopLeft();
    control->bounds_ = control->bounds_.Moved(moved.x, moved.y);
    control->anchor_rule_.bounds = control->anchor_rule_.bounds.Moved(moved.x, moved.y);
  }
  // The system moves the child windows too, and stops them at the ends of the range as their bounds were.
  if (handle_ != nullptr) ScrollWindow(handle_, ClampOffset(dx), ClampOffset(dy), nullptr, nullptr);
  if (!alive) return;
  // Windows leaves out children that it need not redraw.
  for (const auto& child : WinControls()) {
    if (!child || child->handle_ == nullptr) continue;
    SetWindowPos(child->handle_, nullptr, child->Left(), child->Top(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (alive) Realign();
}

}  // namespace vux
