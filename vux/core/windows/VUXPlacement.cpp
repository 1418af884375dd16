#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {
namespace {

TRect ScreenRect() { return {0, 0, Screen().Width(), Screen().Height()}; }

TRect BoundsOrScreen(const TControl* form) { return form != nullptr ? form->BoundsRect() : ScreenRect(); }

TPoint PlaceIn(const TRect& area, TSize size, TVUXDlgPosition position) {
  // From bpTopLeft on, the positions are a grid of three by three: 0, 1 or 2 halves of the free space lie before.
  const int cell = std::max(Ord(position) - Ord(TVUXDlgPosition::bpTopLeft), 0);
  return area.TopLeft() + TPoint((area.Width() - size.cx) * (cell % 3) / 2, (area.Height() - size.cy) * (cell / 3) / 2);
}

TPoint CenterIn(const TRect& area, TSize size) { return PlaceIn(area, size, TVUXDlgPosition::bpCenter); }

/// Pulls a window back from beyond the screen's right and bottom edges.
TPoint PulledBack(TPoint origin, TSize size) {
  return {std::min<int>(origin.x, Screen().Width() - size.cx), std::min<int>(origin.y, Screen().Height() - size.cy)};
}

TPoint NotNegative(TPoint origin) { return {std::max<int>(origin.x, 0), std::max<int>(origin.y, 0)}; }

void MoveTo(HWND window, TPoint origin) {
  SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveTo(TForm& form, TPoint origin) { form.SetBounds(origin.x, origin.y, form.Width(), form.Height()); }

}  // namespace

void VUXCenterForm(TForm* form) {
  if (form != nullptr) MoveTo(*form, CenterIn(ScreenRect(), form->BoundsRect().Size()));
}

int VUXCenterChild(TForm* parent, TForm* child, bool show) {
  if (parent == nullptr || child == nullptr) return 0;
  child->HandleNeeded();  // A window made under poDefault would get its size from the system.
  child->SetPosition(TPosition::poDefault);
  const TSize size = child->BoundsRect().Size();
  MoveTo(*child, NotNegative(PulledBack(CenterIn(parent->BoundsRect(), size), size)));
  return show ? child->ShowModal() : 0;
}

void VUXCenterChildWindow(HWND parent, HWND child, bool) {
  if (child == nullptr) return;
  const TSize size = VUXWindowRect(child).Size();
  const TPoint origin = PulledBack(CenterIn(VUXWindowRect(parent), size), size);
  MoveTo(child, {origin.x, NotNegative(origin).y});
}

void VUXCenterWindow(HWND window, bool upper) {
  const TSize size = VUXWindowRect(window).Size();
  TPoint origin = CenterIn(ScreenRect(), size);
  if (upper) origin.y = (Screen().Height() - size.cy) / 3;
  MoveTo(window, NotNegative(origin));
}

void VUXPositionWindow(HWND window, const TRect& area, TVUXDlgPosition position, bool) {
  const TSize size = VUXWindowRect(window).Size();
  TPoint origin = PlaceIn(area, size, position);
  if (origin.x + size.cx > Screen().Width()) origin.x = area.right - size.cx;
  if (origin.y + size.cy > Screen().Height()) origin.y = area.bottom - size.cy;
  MoveTo(window, NotNegative(origin));
}

TRect VUXDlgGetTargetRect(TVUXDlgPosRel relation) {
  using enum TVUXDlgPosRel;
  if (relation == brMainForm) return BoundsOrScreen(Application().MainForm());
  if (relation == brActiveWindow) return BoundsOrScreen(Screen().ActiveForm());
  TRect area = ScreenRect();
  if (relation == brScreenWorkArea) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace vux
