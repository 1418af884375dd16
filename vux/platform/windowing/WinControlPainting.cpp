// TWinControl: painting its client area, its graphic children and its border.

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/WinControl.h>

#include <uxtheme.h>

#include <algorithm>

namespace vux {
namespace {

using enum TBevelCut;
using enum TBevelEdge;
using enum TBevelKind;

/// The DrawEdge flags for the sides and the kind of a bevel.
UINT EdgeFlags(TBevelEdges edges, TBevelKind kind, bool ctl3d) {
  static_assert(BF_LEFT == 1 << Ord(beLeft) && BF_BOTTOM == 1 << Ord(beBottom));
  constexpr UINT kKindFlags[] = {0, 0, BF_SOFT, BF_FLAT};
  return static_cast<UINT>(edges.Bits()) | kKindFlags[Ord(kind)] | (ctl3d ? 0 : BF_MONO) | BF_ADJUST;
}

/// Draws `width` rings and shrinks `rect` by them. A spacing cut only shrinks it.
void DrawCut(HDC dc, TRect& rect, TBevelCut cut, int width, UINT raised, UINT lowered, UINT flags) {
  if (cut == bvNone) return;
  for (int ring = 0; ring < width && !rect.IsEmpty(); ++ring) {
    const TSavedClip clip(dc);
    if (cut == bvSpace) IntersectClipRect(dc, 0, 0, 0, 0);
    DrawEdge(dc, &rect, cut == bvRaised ? raised : lowered, flags);
  }
}

/// The frame that Windows draws for the window's styles.
void DrawSystemFrame(HDC dc, HWND window, TRect rect) {
  const LONG ex_style = GetWindowLongA(window, GWL_EXSTYLE);
  if ((ex_style & WS_EX_STATICEDGE) != 0) DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if ((GetWindowLongA(window, GWL_STYLE) & WS_BORDER) != 0) {
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    rect = rect.Inflated(-1, -1);
  }
  if ((ex_style & WS_EX_CLIENTEDGE) != 0) DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
}

void NarrowClip(HDC dc, const TRect& rect) { IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom); }

void ExcludeFromClip(HDC dc, const TRect& rect) { ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom); }

}  // namespace

void TWinControl::Invalidate() {
  if (handle_ != nullptr) InvalidateRect(handle_, nullptr, !HasStyle(csOpaque));
}

void TWinControl::Update() {
  if (handle_ != nullptr) UpdateWindow(handle_);
}

bool TWinControl::DispatchPainting(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      WMPaint(message);
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(message);
      break;
    case WM_PRINTCLIENT:
      WMPrintClient(message);
      break;
    case WM_NCCALCSIZE:
      WMNCCalcSize(message);
      break;
    case WM_NCPAINT:
      WMNCPaint(message);
      break;
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLORSTATIC:
      CNCtlColor(message);
      break;
    default:
      return false;
  }
  return true;
}

// The client area

void TWinControl::WMPaint(TMessage& message) {
  if (message.WParam != 0) return PaintHandler(message);
  if (double_buffered_) return PaintBuffered();
  if (InState(csCustomPaint) || graphic_count_ > 0) return PaintHandler(message);
  DefaultHandler(message);
}

void TWinControl::PaintBuffered() {
  if (handle_ == nullptr) return;
  const TPaintDC screen(handle_);
  const TRect area = screen.UpdateRect();
  if (area.IsEmpty()) return;

  const TBitmapHandle bitmap(GdiCheck(CreateCompatibleBitmap(screen.Get(), area.Width(), area.Height())));
  const TMemoryDC buffer;
  const TSelection selection(buffer.Get(), bitmap.Get());
  const TOriginShift shift(buffer.Get(), -area.TopLeft());
  PaintClientTo(buffer.Get());
  Blit(screen.Get(), area, buffer.Get(), area);
}

void TWinControl::PaintClientTo(HDC dc) {
  const TLifeGuard alive(this);
  Perform(WM_ERASEBKGND, ToWParam(dc));
  if (alive) Perform(WM_PAINT, ToWParam(dc));
}

void TWinControl::PaintHandler(TMessage& message) {
  if (message.WParam == 0 && handle_ == nullptr) return;
  std::optional<TPaintDC> paint;
  const HDC dc = message.WParam != 0 ? message.WParamAs<HDC>() : paint.emplace(handle_).Get();
  if (graphic_count_ == 0) return PaintWindow(dc);

  const TLifeGuard alive(this);
  {
    const TSavedClip clip(dc);
    for (const TControl* control : GraphicControls()) {
      if (control->IsShownInParent() && control->HasStyle(csOpaque)) ExcludeFromClip(dc, control->BoundsRect());
    }
    PaintWindow(dc);
  }
  if (alive) PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
  if (default_proc_ == DefWindowProcA) return;  // it would paint nothing, but validate the window
  TMessage message{WM_PAINT, ToWParam(dc)};
  DefaultHandler(message);
}

void TWinControl::PaintControls(HDC dc, const TControl* first) {
  const TLifeGuard alive(this);
  const auto graphics = GraphicControls();
  const auto start = first != nullptr ? std::ranges::find(graphics, first) : graphics.begin();
  for (const auto& control : std::vector<TWeakRef<TControl>>(start, graphics.end())) {
    if (alive && control) PaintGraphicControl(dc, *control);
  }
}

void TWinControl::PaintGraphicControl(HDC dc, TControl& control) {
  const TRect bounds = control.BoundsRect();
  if (!control.IsShownInParent() || !RectVisible(dc, &bounds)) return;
  std::optional<TControlStateScope> copying;
  if (InState(csPaintCopy)) copying.emplace(control, csPaintCopy);
  const TSavedDC saved(dc);
  NarrowClip(dc, bounds);
  OffsetWindowOrgEx(dc, -bounds.left, -bounds.top, nullptr);
  control.Perform(WM_PAINT, ToWParam(dc));
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  const auto dc = message.WParamAs<HDC>();
  message.Result = TRUE;
  if (double_buffered_ && WindowFromDC(dc) == handle_) return;  // the buffer is erased instead
  if (ParentBackground() && Parent() != nullptr && IsAppThemed()) {
    DrawThemeParentBackground(handle_, dc, nullptr);
  } else {
    const TRect client = ClientRect();
    FillRect(dc, &client, brush_.Handle());
  }
}

void TWinControl::WMPrintClient(TMessage& message) {
  if (default_proc_ != DefWindowProcA) return DefaultHandler(message);
  const TSavedDC saved(message.WParamAs<HDC>());
  Perform(WM_PAINT, message.WParam);
}

void TWinControl::CNCtlColor(TMessage& message) {
  SetTextColor(message.WParamAs<HDC>(), ColorToRGB(Font().Color()));
  SetBkColor(message.WParamAs<HDC>(), ColorToRGB(brush_.Color()));
  message.Result = ToLParam(brush_.Handle());
}

bool TWinControl::HasWindowTheme() const {
  if (!has_window_theme_ && handle_ != nullptr) has_window_theme_ = GetWindowTheme(handle_) != nullptr;
  return has_window_theme_;
}

// Painting elsewhere

void TWinControl::PaintTo(TCanvas& canvas, int x, int y) { PaintTo(canvas.Handle(), x, y); }

void TWinControl::PaintTo(HDC dc, int x, int y) {
  const TLifeGuard alive(this);
  HandleNeeded();
  if (!alive) return;
  const TControlStateScope copying(*this, csPaintCopy);
  const TSavedDC saved(dc);
  OffsetWindowOrgEx(dc, -x, -y, nullptr);

  // The frame of a top-level window is the system's alone, so there the client area goes to the corner.
  if (Parent() != nullptr || !IsTopLevel()) {
    const TRect whole(TPoint(), BoundsRect().Size());
    NarrowClip(dc, whole);
    DrawSystemFrame(dc, handle_, whole);
    PaintBorder(dc);
    const TRect client = ClientInWindow();
    OffsetWindowOrgEx(dc, -client.left, -client.top, nullptr);
  }
  NarrowClip(dc, ClientRect());
  PaintClientTo(dc);
  if (!alive) return;
  for (const auto& child : WinControls()) {
    if (child && child->IsShownInParent()) child->PaintTo(dc, child->Left(), child->Top());
  }
}

// The border

/// How much the bevel and the margin take from each side.
TRect TWinControl::BorderInsets() const {
  const int cuts = bevel_kind_ == bkNone ? 0 : (bevel_inner_ != bvNone) + (bevel_outer_ != bvNone);
  const auto inset = [&](TBevelEdge edge) {
    return border_width_ + (bevel_edges_.Contains(edge) ? cuts * bevel_width_ : 0);
  };
  return {inset(beLeft), inset(beTop), inset(beRight), inset(beBottom)};
}

TRect TWinControl::ClientInWindow() const {
  TRect window;
  GetWindowRect(handle_, &window);
  return ClientRect().Moved(ClientOrigin() - window.TopLeft());
}

/// On a device context whose origin is the corner of the window.
void TWinControl::PaintBorder(HDC dc) {
  const TRect insets = BorderInsets();
  if (insets == TRect()) return;
  const TRect client = ClientInWindow();
  TRect ring(client.left - insets.left, client.top - insets.top, client.right + insets.right,
             client.bottom + insets.bottom);
  const TSavedClip clip(dc);
  ExcludeFromClip(dc, client);
  FillRect(dc, &ring, brush_.Handle());
  if (bevel_kind_ == bkNone) return;
  const UINT flags = EdgeFlags(bevel_edges_, bevel_kind_, ctl3d_);
  DrawCut(dc, ring, bevel_outer_, bevel_width_, BDR_RAISEDOUTER, BDR_SUNKENOUTER, flags);
  DrawCut(dc, ring, bevel_inner_, bevel_width_, BDR_RAISEDINNER, BDR_SUNKENINNER, flags);
}

void TWinControl::WMNCCalcSize(TMessage& message) {
  const TRect insets = BorderInsets();
  DefaultHandler(message);
  if (insets == TRect()) return;
  RECT& client = *message.LParamAs<RECT*>();  // both forms of the parameter begin with it
  client.left = std::min(client.left + insets.left, client.right);
  client.top = std::min(client.top + insets.top, client.bottom);
  client.right = std::max(client.right - insets.right, client.left);
  client.bottom = std::max(client.bottom - insets.bottom, client.top);
}

void TWinControl::WMNCPaint(TMessage& message) {
  if (handle_ != nullptr && BorderInsets() != TRect()) PaintBorder(TWindowDC(handle_).Get());
  DefaultHandler(message);
}

void TWinControl::CMBorderChanged() {
  if (handle_ == nullptr) return;
  const TLifeGuard alive(this);
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (alive) Realign();
}

}  // namespace vux
