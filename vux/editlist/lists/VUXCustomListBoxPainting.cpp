// TVUXCustomListBox: painting its items, its background and its border.

#include <vux/editlist/lists/VUXCustomListBox.h>

#include <vsstyle.h>
#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/GdiHandles.h>

namespace vux {
namespace {

/// Centred on the outline, so wide a pen covers the system's border.
constexpr int kFlatPenWidth = 3;

// Clips out the middle, so that later drawing reaches just the ring along the edge. A 100 by 50
// window with ring 2 keeps (2, 2) to (98, 48) untouched.
void ExcludeInside(HDC dc, const TRect& whole, int ring_width) {
  const TRect inside = whole.Inflated(-ring_width, -ring_width);
  ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
}

}  // namespace

// Items

TRect TVUXCustomListBox::ContentRect(const TRect& item) const {
  // The bottom pixel row is left for the grid line whether or not one is drawn, so switching it
  // does not move the text. With margin 1, (0, 0, 100, 16) becomes (1, 0, 99, 15).
  return {item.left + margin_, item.top, item.right - margin_, item.bottom - 1};
}

UINT TVUXCustomListBox::EllipsisFlag() const {
  if (large_text_options_ == lbltEndEllipsis) return DT_END_ELLIPSIS;
  return large_text_options_ == lbltPathEllipsis ? DT_PATH_ELLIPSIS : 0;
}

TVUXDrawTextStyles TVUXCustomListBox::TextStyle() const {
  return {Enabled() ? TVUXDrawTextStyle::dtEnabled : TVUXDrawTextStyle::dtDisabled};
}

void TVUXCustomListBox::PaintItem(int index, const TRect& rect, TOwnerDrawState state) {
  const TLifeGuard alive(this);
  TCanvas& canvas = Canvas();
  // A disabled box shows no selection, and HideSelection drops it while the focus is elsewhere.
  const bool shows_selection = Enabled() && (!HideSelection() || Focused());
  PaintItemBackground(index, rect, index >= 0 && shows_selection && state.Contains(odSelected));

  TRect line = rect;
  if (index >= 0) {
    // Items wider than the box are drawn to their full extent, for horizontal scrolling. A widest
    // extent of 300 with margin 1 gives a right edge of 302.
    if (widest_extent_ > Width()) line.right = widest_extent_ + 2 * margin_;
    DrawItem(index, line, state);
    // An OnDrawItem handler may have destroyed the box.
    if (!alive) return;
  }
  if (horz_grid_line_) {
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(horz_grid_style_);
    canvas.Pen().SetColor(horz_grid_color_);
    canvas.MoveTo(line.left, line.bottom - 1);
    canvas.LineTo(line.right, line.bottom - 1);
  }
  if (state.Contains(odFocused) && Enabled() && !hide_focus_) {
    // An empty rectangle would show no focus frame, so it gets the height of one item.
    if (line.IsEmpty()) line.bottom = line.top + ItemHeight();
    canvas.DrawFocusRect(line);
  }
}

/// Also gives the canvas the colours for the text.
void TVUXCustomListBox::PaintItemBackground(int index, const TRect& rect, bool highlighted) {
  TCanvas& canvas = Canvas();
  const bool is_see_through = IsSeeThrough();
  if (is_see_through) {
    TRect area = rect;
    // The last item of a single-column list also restores the parent's background in the space
    // below it, down to the client edge.
    if (index == Count() - 1 && Columns() == 0) area.bottom = ClientHeight();
    VUXDrawParentBack(*this, canvas, area);
  }
  if (!Enabled()) canvas.Brush().SetColor(disabled_color_);
  if (highlighted) {
    canvas.Brush().SetColor(selected_color_);
    canvas.Font().SetColor(selected_font_color_);
    canvas.Font().SetStyle(selected_font_style_);
  }
  // A highlighted item is filled even on a transparent box. Otherwise the clear brush keeps the
  // text from painting over the parent's background.
  if (highlighted || !is_see_through) {
    canvas.FillRect(rect);
  } else {
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
  }
}

void TVUXCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // The handler replaces the text drawing alone: PaintItem has already painted the background and
  // draws the grid line and focus frame afterwards.
  if (OnDrawItem) return OnDrawItem(this, index, ContentRect(rect), state);
  const UINT flags =
      DrawTextBiDiModeFlags(DT_VCENTER | DT_NOPREFIX) | (multi_line_ ? DT_WORDBREAK : DT_SINGLELINE) | EllipsisFlag();
  VUXDrawTextExt(Canvas(), GetStringValue(index), &font_3d_, ContentRect(rect), flags, TextStyle());
}

// The background

bool TVUXCustomListBox::IsSeeThrough() const { return transparent_ && VUXFindBackProvider(*this) != nullptr; }

void TVUXCustomListBox::RestoreBackground(HDC dc, const TRect& area) {
  TCanvas canvas(dc);
  VUXDrawParentBack(*this, canvas, area);
}

/// True when the message needs no more handling.
bool TVUXCustomListBox::DispatchBackground(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      WMPaint(message);
      return true;
    case WM_NCPAINT:
      Base::Dispatch(message);
      // The base draws its border first, and this one goes over it.
      if (flat_ || (UseXP() && Ctl3D())) DrawBorder();
      return true;
    case WM_ERASEBKGND:
      if (!IsSeeThrough()) return false;
      RestoreBackground(message.WParamAs<HDC>(), ClientRect());
      message.Result = TRUE;
      return true;
    case LB_GETTOPINDEX:
      // Scrolling has moved the background along with the items.
      DefaultHandler(message);
      // WMPaint asks for the top index on each painting, so invalidating must depend on a change.
      // Going from 0 to 3 repaints once; the next answer of 3 does nothing.
      if (transparent_ && StoreIfChanged(last_top_index_, static_cast<int>(message.Result))) Invalidate();
      return true;
    case WM_HSCROLL:
    case WM_MOVE:
    case CM_VUXBACKCHANGED:
    case CM_VUXSCROLLBOXSCROLLEVENT:
      if (transparent_ && HandleAllocated() && !IsLoading() && !IsDestroying()) {
        // The parent's background now lies differently under the box, so items, background and
        // frame are all redrawn. The message itself still needs its usual handling, hence false.
        RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      }
      return false;
    default:
      return false;
  }
}

void TVUXCustomListBox::WMPaint(TMessage& message) {
  const TLifeGuard alive(this);
  // Sent for its side effect in DispatchBackground, which notices scrolling before the painting
  // starts.
  if (transparent_) Perform(LB_GETTOPINDEX);
  Base::Dispatch(message);
  if (!alive) return;
  // The system clears the place of an empty list's focus frame itself, in the window's colour.
  if (Count() == 0 && IsSeeThrough()) {
    // A nonzero WParam carries the device context to paint on; without one, the window's own is
    // used.
    if (message.WParam != 0) {
      RestoreBackground(message.WParamAs<HDC>(), ClientRect());
    } else {
      RestoreBackground(TClientDC(WindowHandle()).Get(), ClientRect());
    }
  }
  // DrawBorder draws on the window itself, so it is left out when the painting goes to a given
  // device context.
  if (flat_ && message.WParam == 0) DrawBorder();
}

// The border

/// The mouse or the focus has come or gone; `is_held` when the other of the two keeps a flat border as it is.
void TVUXCustomListBox::FlatBorderChanged(bool is_held) {
  // A themed border looks different for mouse and focus, so either change redraws it. The unthemed
  // flat frame is the same for both, and nothing changes while the other one holds it.
  if (UseXP() ? flat_ || Ctl3D() : flat_ && !is_held) DrawBorder();
}

void TVUXCustomListBox::DrawBorder() {
  if (BorderStyle() == TBorderStyle::bsNone || !HandleAllocated()) return;
  const TWindowDC dc(WindowHandle());
  TRect whole(0, 0, Width(), Height());
  if (UseXP()) return DrawThemedBorder(dc.Get(), whole);

  const int width = VUXGetCtrlBorderWidth(Ctl3D(), BorderStyle(), false);
  // The frame drawing below must not touch the items.
  ExcludeInside(dc.Get(), whole, width);
  TCanvas canvas(dc.Get());
  if (Focused() || is_mouse_in_control_) {
    VUXDrawStdFrame(canvas, whole, TVUXBorderStyle::lsLoweredExt);
  } else if (IsSeeThrough()) {
    // The parent's background is drawn in client coordinates, while this context starts at the
    // window's corner. With width 2 the origin moves by 2 and the rectangle to (-2, -2), so the
    // two cancel out on screen.
    const TOriginShift to_client(dc.Get(), {width, width});
    VUXDrawParentBack(*this, canvas, whole.Moved(-width, -width));
  } else {
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Pen().SetWidth(kFlatPenWidth);
    // Neither hovered nor focused, the border is painted over in the box's own colour and so
    // disappears.
    canvas.Pen().SetColor(Enabled() ? Color() : disabled_color_);
    canvas.Rectangle(whole);
  }
}

int VUXListBoxBorderState(bool enabled, bool hot, bool focused) {
  return !enabled ? ETS_DISABLED : hot ? ETS_HOT : focused ? ETS_FOCUSED : ETS_NORMAL;
}

void TVUXCustomListBox::DrawThemedBorder(HDC dc, const TRect& whole) {
  const int state = VUXListBoxBorderState(Enabled(), is_mouse_in_control_, Focused());
  // Just the outermost pixel ring is drawn; the theme part would otherwise fill the area of the
  // items too.
  ExcludeInside(dc, whole, 1);
  TVUXTheme(*this, L"EDIT").DrawBackground(dc, EP_EDITTEXT, state, whole);
}

}  // namespace vux
