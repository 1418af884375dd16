#include <vux/controls/base/VUXCustomControl.h>

#include <vsstyle.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {
namespace {

void FrameInSystemColor(HDC dc, const TRect& rect, int color) { FrameRect(dc, &rect, GetSysColorBrush(color)); }

}  // namespace

void TVUXCustomControl::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareThemed(type);
  DeclareMouseTracking(type);
  DeclarePictured(type);
  type.Declare("BackFXPass", &Self::BackFXPass, &Self::SetPassBackFX).Default(false);
  type.Declare("Flat", &Self::Flat, &Self::SetFlat).Default(false);
  type.Declare("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Declare("OnAfterEnter", &Self::OnAfterEnter);
  type.Declare("OnAfterExit", &Self::OnAfterExit);
}

TVUXCustomControl::TVUXCustomControl() { SetSize(100, 40); }

void TVUXCustomControl::SetTransparent(bool value) {
  if (!StoreIfChanged(transparent_, value)) return;
  SetStyleFlag(csOpaque, !value);
  RecreateWnd();
}

void TVUXCustomControl::SetFlat(bool value) {
  if (!StoreIfChanged(flat_, value)) return;
  DoFlatChanged();
  if (!HandleAllocated()) return;
  if (flat_) {
    RestoreBorderBack();
  } else {
    RestoreBorderFront();
  }
}

void TVUXCustomControl::SetPassBackFX(bool value) {
  if (StoreIfChanged(back_fx_pass_, value)) DoForwardBackFX();
}

void TVUXCustomControl::GetChange(TObject*) {
  if (repaint_on_change_) Invalidate();
}

// The window and its messages

void TVUXCustomControl::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
  if (ShowsParentThrough()) params.ExStyle |= WS_EX_TRANSPARENT;
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVUXCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd(message);
    case WM_SETFOCUS:
      return WMFocusChange(message, CM_VUXAFTERENTER);
    case WM_KILLFOCUS:
      return WMFocusChange(message, CM_VUXAFTEREXIT);
    case WM_SIZE:
      return WMSize(message);
    case WM_MOVE:
      return WMMove(message);
    case CM_SYSCOLORCHANGE:
      if (!transparent_) Invalidate();
      return Base::Dispatch(message);
    case CM_VUXAFTERENTER:
      return OnAfterEnter(this);
    case CM_VUXAFTEREXIT:
      return OnAfterExit(this);
    case CM_VUXBACKCHANGED:
      return CMVUXBackChanged();
    case CM_VUXSCROLLBOXSCROLLEVENT:
      if (CheckOptimized()) NotifyControls(CM_VUXBACKCHANGED);
      return;
    default:
      return Base::Dispatch(message);
  }
}

void TVUXCustomControl::WMEraseBkgnd(TMessage& message) {
  is_erased_by_theme_ = false;
  if (transparent_ && HasThemedBackground()) {
    is_erased_by_theme_ = uxtheme::DrawThemeParentBackground(WindowHandle(), message.WParamAs<HDC>(), nullptr) == S_OK;
  } else if (!ShowsParentThrough() && !CheckOptimized()) {
    return Base::Dispatch(message);
  }
  message.Result = TRUE;
}

void TVUXCustomControl::WMFocusChange(TMessage& message, UINT afterwards) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (alive && HandleAllocated()) PostMessageA(WindowHandle(), afterwards, 0, 0);
}

void TVUXCustomControl::WMSize(TMessage& message) {
  const TLifeGuard alive(this);
  DestroyBackFXBuffer();
  Base::Dispatch(message);
  if (!alive) return;
  if (!ShowsParentThrough() && !CheckOptimized()) return Invalidate();
  Repaint();
  if (alive) NotifyControls(CM_VUXBACKCHANGED);
}

void TVUXCustomControl::WMMove(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || (!ShowsParentThrough() && !CheckOptimized())) return;
  DestroyBackFXBuffer();
  Repaint();
  // The windows of transparent children have taken their old background along.
  if (alive && transparent_) NotifyControls(CM_VUXBACKCHANGED);
}

void TVUXCustomControl::CMVUXBackChanged() {
  if (IsLoading() || IsDestroying()) return;
  DestroyBackFXBuffer();
  if (!CheckOptimized()) return Invalidate();
  const TLifeGuard alive(this);
  Repaint();
  if (alive) NotifyControls(CM_VUXBACKCHANGED);
}

// Mouse and focus

void TVUXCustomControl::MouseEnter() {
  const TLifeGuard alive(this);
  Base::MouseEnter();
  if (alive) mouse_above_ = true;
}

void TVUXCustomControl::MouseExit() {
  mouse_above_ = false;
  if (flat_ && !focus_flag_) RestoreBorderBack();
  Base::MouseExit();
}

void TVUXCustomControl::DoEnter() {
  const TLifeGuard alive(this);
  Base::DoEnter();
  if (!alive) return;
  focus_flag_ = true;
  if (flat_) RestoreBorderFront();
}

void TVUXCustomControl::DoExit() {
  focus_flag_ = false;
  RestoreBorderBack();
  Base::DoExit();
}

void TVUXCustomControl::SetFocusFlag(bool value) {
  if (StoreIfChanged(focus_flag_, value) && !focus_flag_ && flat_) RestoreBorderBack();
}

// The background

bool TVUXCustomControl::BackDrawArea(TCanvas&, const TRect&, TPoint) { return false; }

HPALETTE TVUXCustomControl::BackBitmapPalette() {
  auto* parent = dynamic_cast<TVUXCustomControl*>(Parent());
  const TBitmap* bitmap = parent != nullptr && !BackBitmapCheck() ? parent->BackBitmap() : nullptr;
  return bitmap != nullptr ? bitmap->Palette() : nullptr;
}

bool TVUXCustomControl::XPSupportsTransparency() const {
  return transparent_ && CtlXP() && VUXThemesInUse() && !BackBitmapCheck();
}

void TVUXCustomControl::Paint() {
  if (IsLoading()) return;
  FillControl();
  if (!IsDesigning()) return RestoreBorderBack();
  if (GetEmpty()) DrawDashedFrame();
}

void TVUXCustomControl::FillControl() {
  if (is_erased_by_theme_) return;
  if (ShowsParentThrough()) return RedrawParentUnderClip();
  if (!HasThemedBackground()) PaintBackground(Canvas(), ClientRect());
}

void TVUXCustomControl::RedrawParentUnderClip() {
  if (Parent() == nullptr || !Parent()->HandleAllocated()) return;
  const TRect area = Canvas().ClipRect().Moved(Left(), Top());
  RedrawWindow(Parent()->WindowHandle(), &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void TVUXCustomControl::PaintBackground(TCanvas& canvas, const TRect& area) {
  if (!CheckOptimized() || !BackDrawArea(canvas, area, {})) VUXFillWithBrush(canvas, area, Color());
}

void TVUXCustomControl::RepBack(const TRect& area) {
  if (!UseXP() && HandleAllocated()) PaintBackground(Canvas(), area);
}

void TVUXCustomControl::DrawDashedFrame() { VUXDrawDashedFrame(Canvas(), BoundsRect().Size()); }

// The border

void TVUXCustomControl::RestoreBorderFront() {
  if (!HandleAllocated()) return;
  if (UseXP()) return BevelXP(Canvas(), ClientRect());

  const TWindowDC dc(WindowHandle());
  TRect frame(TPoint(), BoundsRect().Size());
  if (!Ctl3D()) return FrameInSystemColor(dc.Get(), frame, COLOR_WINDOWFRAME);
  FrameInSystemColor(dc.Get(), {1, 1, frame.right, frame.bottom}, COLOR_WINDOWFRAME);
  FrameInSystemColor(dc.Get(), {0, 0, frame.right - 1, frame.bottom - 1}, COLOR_BTNFACE);
  DrawEdge(dc.Get(), &frame, BDR_SUNKENOUTER, BF_RECT);
}

void TVUXCustomControl::RestoreBorderBack() {
  if (!HandleAllocated() || !IsFlatAtRest()) return;
  if (UseXP()) return BevelXP(Canvas(), ClientRect());

  const TWindowDC dc(WindowHandle());
  const TRect frame(TPoint(), BoundsRect().Size());
  FrameInSystemColor(dc.Get(), frame, COLOR_BTNFACE);
  if (Ctl3D()) FrameInSystemColor(dc.Get(), frame.Inflated(-1, -1), COLOR_BTNFACE);
}

TVUXThemeElement TVUXCustomControl::GetXPBevelParams() const {
  const int state = !Enabled()      ? ETS_DISABLED
                    : GetReadOnly() ? ETS_READONLY
                    : mouse_above_  ? ETS_HOT
                    : Focused()     ? ETS_FOCUSED
                                    : ETS_NORMAL;
  return {L"EDIT", EP_EDITTEXT, state};
}

void TVUXCustomControl::BevelXP(TCanvas& canvas, const TRect& rect) {
  if (!HandleAllocated()) return;
  const TVUXThemeElement border = GetXPBevelParams();
  TVUXTheme(*this, border.class_name).DrawBackground(canvas.Handle(), border.part, border.state, rect);
}

void TVUXCustomControl::InvalidateFrame() {
  if (Parent() == nullptr || !Parent()->HandleAllocated()) return;
  const TRect bounds = BoundsRect();
  InvalidateRect(Parent()->WindowHandle(), &bounds, TRUE);
}

}  // namespace vux
