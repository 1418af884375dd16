/*
 * Draws a bevel outside the client area and, while transparent, shows the ancestors' back bitmap
 * behind the scrolling children. Dispatch routes the window messages: WMNCCalcSize reserves the
 * room that WMNCPaint draws in, and PaintWindow copies the background and then raises OnPaint.
 * CheckOptimized() decides whether erasing, moving and scrolling get the extra work that the
 * bitmap needs. Scroll messages can be skipped, with the position before them remembered, so that
 * repaints and OnScroll come less often. With SaveResources on, the first paint, sizing and
 * scrolling also destroy the windows of children out of view.
 */
#include <vux/controls/panels/VUXCustomScrollBox.h>

#include <vsstyle.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/stock/ControlBorder.h>
#include <algorithm>

namespace vux {

// The default has to match the mode that the constructor sets, or an untouched bevel would count
// as changed.
void TVUXScrollBoxBevel::Describe(TClassBuilder<Self>& type) { type.Publish("Mode").Default(TVUXBevelMode::bmWindows); }

TVUXScrollBoxBevel::TVUXScrollBoxBevel() {
  SetWindowBorder(true);
  SetMode(TVUXBevelMode::bmWindows);
}

void TVUXCustomScrollBox::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareBevel(type);
  DeclareThemed(type);
  type.Declare("InstantUpdate", &Self::InstantUpdate, &Self::SetInstantUpdate).Default(true);
  type.Declare("MouseWheelSupport", &Self::MouseWheelSupport, &Self::SetMouseWheelSupport).Default(false);
  type.Declare("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Declare("OnPaint", &Self::OnPaint);

  type.Publish("About");
  // Not stored, since the setter ignores its value and the base class keeps the bsNone from the
  // constructor.
  type.Publish("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Stored(false);
  type.Publish("Ctl3D").Default(true);
  type.Publish("ParentCtl3D").Default(false);
  type.Publish("FullRepaint", &Self::FullRepaint, &Self::SetFullRepaint).Default(false);
  type.Publish("OnScroll", &Self::OnScroll);
  type.Publish("SaveResources", &Self::SaveResources, &Self::SetSaveResources).Default(false);
}

TVUXCustomScrollBox::TVUXCustomScrollBox() {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
  Base::SetBorderStyle(TBorderStyle::bsNone);
  SetParentCtl3D(false);
}

void TVUXCustomScrollBox::SetTransparent(bool value) {
  // Never csOpaque: erasing is all the background that an opaque box has.
  if (StoreIfChanged(transparent_, value)) RecreateWnd();
}

void TVUXCustomScrollBox::SetDelta(std::uint8_t value) {
  // A new Delta starts its count afresh, so the next repaint comes after a full run of messages.
  if (value != 0 && StoreIfChanged(delta_, value)) scroll_count_ = 0;
}

void TVUXCustomScrollBox::GetChange(TObject* sender) {
  // The bevel's mode decides the window style in CreateParams, and its width the client area, so
  // the window is made anew.
  if (sender == &Bevel()) return RecreateWnd();
  RedrawBorder();
  Invalidate();
}

void TVUXCustomScrollBox::DoThemeChanged() {
  const TLifeGuard alive(this);
  RecreateWnd();
  if (alive) NotifyControls(CM_VUXTHEMECHANGED);
}

void TVUXCustomScrollBox::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
  // The base class was given bsNone, so the system border is added here, and only in bmWindows
  // mode.
  if (IsWindowsMode()) AddBorderStyle(params, TBorderStyle::bsSingle, Ctl3D());
}

void TVUXCustomScrollBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      return WMNCCalcSize(message);
    case WM_NCPAINT:
      return WMNCPaint(message);
    case WM_NCHITTEST:
      return WMNCHitTest(message);
    case WM_ERASEBKGND:
      return WMEraseBkgnd(message);
    case WM_PAINT:
      return WMPaint(message);
    case WM_SIZE:
      return WMSize(message);
    case WM_MOVE:
      return WMMove(message);
    case WM_HSCROLL:
      return WMScroll(message, HorzScrollBar(), horz_before_skip_);
    case WM_VSCROLL:
      return WMScroll(message, VertScrollBar(), vert_before_skip_);
    case CM_COLORCHANGED:
    case CM_PARENTCOLORCHANGED:
      return CMColorChanged(message);
    case CM_CTL3DCHANGED:
      return CMCtl3DChanged(message);
    case CM_VUXBACKCHANGED:
      return CMVUXBackChanged();
    default:
      return Base::Dispatch(message);
  }
}

// The border

void TVUXCustomScrollBox::WMNCCalcSize(TMessage& message) {
  // The base class first takes off the system border and the scroll bars; the bevel comes off what
  // is left.
  Base::Dispatch(message);
  RECT& client = *message.LParamAs<RECT*>();  // both forms of the parameter begin with it
  if (UseXP() && Ctl3D()) {
    client = TRect(client).Inflated(1, 1);  // the themed border is one pixel wide, the client edge two
    return;
  }
  // The clamps keep the rectangle from turning inside out. With left 10, right 13 and 5 pixels on
  // either side, left stops at 13 and right is held at 13, which gives a width of zero.
  client.left = std::min<LONG>(client.left + BevelExt(), client.right);
  client.top = std::min<LONG>(client.top + BevelExt(), client.bottom);
  client.right = std::max<LONG>(client.right - Bevel().BevelExtendRB(), client.left);
  client.bottom = std::max<LONG>(client.bottom - Bevel().BevelExtendRB(), client.top);
}

void TVUXCustomScrollBox::WMNCPaint(TMessage& message) {
  // While loading, a hidden window draws nothing, and a visible one only what the base class
  // draws.
  if (!HandleAllocated() || (IsLoading() && !IsWindowVisible(WindowHandle()))) return;
  Base::Dispatch(message);
  if (IsLoading()) return;
  const TWindowDC dc(WindowHandle());
  TCanvas canvas(dc.Get());
  const TRect window(TPoint(), BoundsRect().Size());
  if (UseXP()) {
    BevelXP(canvas, window);
  } else {
    Bevel().PaintBevel(canvas, window, false);
  }
}

void TVUXCustomScrollBox::RedrawBorder() {
  // WM_NCPAINT takes a region handle here, and 1 stands for the whole frame.
  constexpr WPARAM kWholeFrame = 1;
  Perform(WM_NCPAINT, kWholeFrame);
}

/// Lets the designer take hold of the box by its bevel and by the corner between its scroll bars.
void TVUXCustomScrollBox::WMNCHitTest(TMessage& message) {
  Base::Dispatch(message);
  if (IsDesigning() && (message.Result == HTNOWHERE || message.Result == HTGROWBOX)) message.Result = HTCLIENT;
}

TVUXThemeElement TVUXCustomScrollBox::GetXPBevelParams() const {
  return {L"EDIT", EP_EDITTEXT, !Enabled() ? ETS_DISABLED : Focused() ? ETS_FOCUSED : ETS_NORMAL};
}

TRect TVUXCustomScrollBox::BevelXP(TCanvas& canvas, const TRect& rect) {
  const TVUXThemeElement border = GetXPBevelParams();
  const TVUXTheme theme(*this, border.class_name);
  const HDC dc = canvas.Handle();
  const TSavedClip clip(dc, {TPoint(), BoundsRect().Size()});
  // Leaves a ring one pixel wide: in a window of 100 by 60, columns 0 and 99 and rows 0 and 59.
  // The scroll bars and the client area are not painted over.
  ExcludeClipRect(dc, 1, 1, Width() - 1, Height() - 1);
  theme.DrawBackground(dc, border.part, border.state, rect);
  return theme.ContentRect(dc, border.part, border.state, rect);
}

void TVUXCustomScrollBox::CMCtl3DChanged(TMessage& message) {
  const TLifeGuard alive(this);
  // Ctl3D enters the window style only in bmWindows mode.
  if (IsWindowsMode()) RecreateWnd();
  if (alive) Base::Dispatch(message);
}

void TVUXCustomScrollBox::CMColorChanged(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || transparent_ || IsLoading()) return;
  Invalidate();
  // True only when both bars show; with one bar or none the frame is left alone.
  if (ScrollBarsVisible()) RedrawBorder();
}

// The background

bool TVUXCustomScrollBox::XPSupportsTransparency() const {
  return transparent_ && CtlXP() && VUXThemesInUse() && !BackBitmapCheck();
}

bool TVUXCustomScrollBox::BackBitmapCheck() const { return transparent_ && VUXFindBackProvider(*this) != nullptr; }

TBitmap* TVUXCustomScrollBox::BackBitmap() { return BackBitmapCheck() ? VUXParentBackBitmap(*this) : nullptr; }

TPoint TVUXCustomScrollBox::BackMapPoint(TPoint point) const {
  return BackBitmapCheck() ? VUXMapToParentBack(*this, point) : point;
}

bool TVUXCustomScrollBox::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) {
  const TBitmap* back = IsLoading() || IsDestroying() ? nullptr : BackBitmap();
  // src is first mapped from the box to the ancestor's bitmap, so the copy shows the part that
  // lies behind the box.
  if (back != nullptr) canvas.CopyRect(dest, back->Canvas(), dest.Moved(BackMapPoint(src)));
  return back != nullptr;
}

void TVUXCustomScrollBox::WMEraseBkgnd(TMessage& message) {
  if (!CheckOptimized()) return Base::Dispatch(message);
  // TRUE tells Windows that the erasing is done. With two or more children the background waits
  // for WM_PAINT; with fewer it is drawn here as well, which also raises OnPaint.
  message.Result = TRUE;
  if (ControlCount() < 2) PaintWindow(message.WParamAs<HDC>());
}

void TVUXCustomScrollBox::WMPaint(TMessage& message) {
  const TLifeGuard alive(this);
  {
    const TControlStateScope painting(*this, csCustomPaint);
    Base::Dispatch(message);
  }
  // The flag is stored even with SaveResources off, so only the very first paint can take windows
  // away here.
  if (alive && StoreIfChanged(has_painted_, true) && save_resources_) DestroyHandleForInvisibleControls();
}

void TVUXCustomScrollBox::PaintWindow(HDC dc) {
  if (IsLoading() || dc == nullptr) return;
  const TCanvasLoan loan(canvas_, dc);
  BackDrawArea(canvas_, ClientRect(), {});
  OnPaint(this);
}

void TVUXCustomScrollBox::WMSize(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  if (full_repaint_) {
    // nullptr is not the bevel, so this redraws the border and invalidates without recreating the
    // window.
    GetChange(nullptr);
  } else {
    RedrawBorder();
  }
  if (alive && save_resources_ && !InState(csCreating)) DestroyHandleForInvisibleControls();
}

void TVUXCustomScrollBox::WMMove(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || !CheckOptimized()) return;
  // The background belongs to the ancestor, so after a move the box and its children lie over
  // another part of it.
  Repaint();
  if (alive) NotifyControls(CM_VUXBACKCHANGED);
}

void TVUXCustomScrollBox::CMVUXBackChanged() {
  Invalidate();
  if (CheckOptimized()) NotifyControls(CM_VUXBACKCHANGED);
}

// Scrolling

void TVUXCustomScrollBox::WMScroll(TMessage& message, const TControlScrollBar& bar, std::optional<int>& before_skip) {
  const TLifeGuard alive(this);
  // Takes up the position from before any skipped messages. If Delta is 3 and the bar goes from 40
  // to 50, 60 and 70, two messages are skipped while 40 is kept, and the third repaints and raises
  // OnScroll once.
  const int before = std::exchange(before_skip, std::nullopt).value_or(bar.Position());
  Base::Dispatch(message);
  if (!alive) return;

  if (CheckOptimized()) {
    if (SkipsScrollMessage(message)) {
      before_skip = before;
      return;
    }
    RepaintAfterScrolling();
  }
  if (alive && save_resources_) DestroyHandleForInvisibleControls();
  if (alive && bar.Position() != before) OnScroll(this);
}

bool TVUXCustomScrollBox::SkipsScrollMessage(const TMessage& message) {
  // The end of scrolling is never skipped, so the last position gets painted. Both bars share the
  // counter; with Delta 1 it reaches 1 at once and nothing is skipped.
  if (message.WParamLo() == SB_ENDSCROLL) return false;
  return !instant_update_ || ++scroll_count_ < delta_;
}

/// Scrolling has moved the background along with the children, whose windows have taken theirs with them too.
void TVUXCustomScrollBox::RepaintAfterScrolling() {
  scroll_count_ = 0;
  if (HandleAllocated()) RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  NotifyControls(CM_VUXSCROLLBOXSCROLLEVENT);
}

// The children's windows

void TVUXCustomScrollBox::SetSaveResources(bool value) {
  // Setting true again takes windows away anew; setting false acts only on a change, and then no
  // child loses its window.
  if (StoreIfChanged(save_resources_, value) || value) RefreshChildWindows(!value);
}

void TVUXCustomScrollBox::DestroyHandleForInvisibleControls() { RefreshChildWindows(false); }

void TVUXCustomScrollBox::RefreshChildWindows(bool keep_all) {
  if (!HandleAllocated() || IsDestroying()) return;
  const TLifeGuard alive(this);
  // Both bars are set back to these positions at the end, in case the work on the child windows
  // has moved them.
  const TPoint position(HorzScrollBar().Position(), VertScrollBar().Position());
  for (const auto& control : Controls()) {
    if (!alive) return;
    TWinControl* child = control ? control->AsWinControl() : nullptr;
    if (child == nullptr) continue;
    // A child's bounds move as the box scrolls. In a client area of 200 by 100, a child from 150
    // to 170 down loses its window; scrolled up by 60 it lies at 90 to 110 and gets one again.
    if (!keep_all && !child->BoundsRect().Intersects(ClientRect())) {
      child->DestroyHandle();
    } else if (!child->HandleAllocated()) {
      child->UpdateControlState();
    }
  }
  if (alive) HorzScrollBar().SetPosition(position.x);
  if (alive) VertScrollBar().SetPosition(position.y);
}

}  // namespace vux
