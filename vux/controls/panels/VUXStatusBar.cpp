/*
 * Lays out, paints and hit-tests a status bar inside a window of the system's status bar class,
 * whose own sizing and painting are kept out by Dispatch. PanelBounds is the single source of
 * panel positions, shared by painting, single-panel updates and clicks, so the three agree. Paint
 * goes through PaintBar, which shows the simple text or the panels, and PaintPanelContents then
 * draws text, raises the owner-draw event or places a hosted window. Event handlers may change the
 * panels or destroy the bar, so the painting loop checks for both.
 */
#include <vux/controls/panels/VUXStatusBar.h>

#include <commctrl.h>
#include <vsstyle.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/Form.h>
#include <algorithm>

namespace vux {
namespace {

using enum TVUXStatusPanelStyle;

constexpr int kGripSize = 13;
constexpr int kThemedGripWidth = 19;

/// What aligned children leave free for the grip.
constexpr int kGripMargin = 12;

/// Keeps the sum of any number of panels within the range of a coordinate.
constexpr int kFarAway = 1 << 20;

constexpr char kOldStyleNotice[] =
    "Switching to OldStyle is not recommended. It's only implemented for being compatible to our old VUXStatusBar!";

// Expects `x` within the limits already and keeps it there. Both terms are at most 1048576 in
// size, so their sum cannot overflow an int before the outer clamp: from x = 1048570 a distance of
// 50 ends at 1048576.
int Advanced(int x, int distance) {
  return std::clamp(x + std::clamp(distance, -kFarAway, kFarAway), -kFarAway, kFarAway);
}

// Leaves the pen at `to`, from where a further LineTo can go on.
void DrawLine(TCanvas& canvas, TColor color, int width, TPoint from, TPoint to) {
  canvas.Pen().SetColor(color);
  canvas.Pen().SetWidth(width);
  canvas.MoveTo(from);
  canvas.LineTo(to);
}

/// Three ridges before the corner. `trim` closes the square against a bevel.
void DrawClassicGrip(TCanvas& canvas, TPoint corner, TColor face, bool trim) {
  const auto at = [=](int x, int y) { return corner + TPoint(x, y); };
  canvas.FillRect({at(-kGripSize, -kGripSize), TSize(kGripSize, kGripSize)}, face);
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  // Each step moves the ridge 4 pixels nearer to the corner. The shadow runs from (-2, -12) to
  // (-12, -2) for step 0 and from (-2, -4) to (-4, -2) for step 8.
  for (const int step : {0, 4, 8}) {
    DrawLine(canvas, clBtnShadow, 2, at(-2, step - 12), at(step - 12, -2));
    DrawLine(canvas, clWhite, 1, at(-2, step - 13), at(step - 14, -1));
    DrawLine(canvas, face, 1, at(-1, step - 11), at(step - 11, -1));
  }
  if (!trim) return;
  DrawLine(canvas, clBtnFace, 1, at(-1, -kGripSize), at(-1, -1));
  // Goes on from (-1, -1), where the line before ended, to close the bottom edge.
  canvas.LineTo(at(-kGripSize - 1, -1));
}

}  // namespace

void TVUXStatusBar::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agTopLeft);
  type.Publish("SimpleText", &Self::SimpleText, &Self::SetSimpleText).Default("");
  type.Publish("AutoSizeLastPanel", &Self::AutoSizeLastPanel, &Self::SetAutoSizeLastPanel).Default(true);
  type.Publish("OldStyle", &Self::OldStyle, &Self::SetOldStyle).Default(true);
  type.Publish("SimplePanel", &Self::SimplePanel, &Self::SetSimplePanel).Default(false);
  type.Publish("SizeGrip", &Self::SizeGrip, &Self::SetSizeGrip).Default(true);
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("Panels", &Self::Panels);
  type.Publish("ControlGap", &Self::ControlGap, &Self::SetControlGap).Default(3);
  type.Publish("OnOwnerDrawPanel", &Self::OnOwnerDrawPanel);
  type.Publish("OnPanelClick", &Self::OnPanelClick);

  type.Publish({"About", "Bevel"});
  type.Publish(kLayoutProperties);
  type.Publish("Align").Default(alBottom);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish({"ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDragEvents);
  type.Publish(kMouseEvents);
  type.Publish(kResizeEvents);
}

TVUXStatusBar::TVUXStatusBar() {
  RegisterClasses<TVUXStatusCustomPanel>();  // a form that holds a bar may hold these too
  ExcludeStyle({csAcceptsControls});
  ForwardChangesOf(font_3d_);
  SetAlign(alBottom);
  SetHeight(19);
}

void TVUXStatusBar::SetOldStyle(bool value) {
  // Asked before the value is stored, and only when a designer turns the style on. Loading a form
  // or setting it at run time shows no message.
  if (value && !old_style_ && IsDesigning() && !IsLoading()) ShowMessage(kOldStyleNotice);
  StoreAndNotify(old_style_, value);
}

void TVUXStatusBar::SetSizeGrip(bool value) {
  // The grip is a window style that CreateParams sets, so the window has to be made again.
  if (StoreIfChanged(size_grip_, value)) RecreateWnd();  // which also lays out and paints
}

void TVUXStatusBar::SetControlGap(int value) {
  if (!StoreIfChanged(control_gap_, value)) return;
  GetChange(nullptr);
  NotifyControls(CM_VUXCONTROLGAPCHANGED);
}

void TVUXStatusBar::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  for (TVUXStatusPanel& panel : panels_.Items()) {
    if (panel.Style() != spPanel || panel.HostedPanel() != component) continue;
    // Cleared before SetStyle, which frees the hosted window on leaving spPanel. This one is
    // already being destroyed and must not be freed a second time.
    panel.hosted_panel_ = nullptr;
    return panel.SetStyle(spText);
  }
}

// The window and its messages

void TVUXStatusBar::CreateParams(TCreateParams& params) {
  // The system's class has to be registered before CreateSubClass can build on it.
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  Base::CreateParams(params);
  CreateSubClass(params, STATUSCLASSNAMEA);
  if (size_grip_) {
    params.Style |= SBARS_SIZEGRIP;
    params.WindowClass.style &= ~CS_HREDRAW;
  } else {
    params.Style |= CCS_TOP;  // or the system would add a grip of its own accord
  }
}

void TVUXStatusBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      return WMSize();
    case WM_LBUTTONDOWN:
      return WMLButtonDown(message);
    case WM_PRINTCLIENT:  // the system's class would paint its own look
      // WParam holds the device context to print on, and the paint message takes it over.
      Perform(WM_PAINT, message.WParam);
      return;
    default:
      return Base::Dispatch(message);
  }
}

/// Kept from the system's class, which would place the bar as it sees fit.
void TVUXStatusBar::WMSize() {
  const TLifeGuard alive(this);
  // While the bar is loading or its window is being created, the size is not final, so only the
  // repaint is done.
  if (!IsLoading() && !InState(csCreating)) {
    Resize();
    if (alive) Realign();
  }
  if (alive) Repaint();
}

void TVUXStatusBar::WMLButtonDown(const TMessage& message) {
  if (!ShowsPanels()) return;
  const std::vector<TRect> bounds = PanelBounds();
  const int x = message.Pos().x;
  // Where panels overlap, the later one is painted on top.
  for (int index = panels_.Count() - 1; index >= 0; --index) {
    // The left edge belongs to a panel and the right one does not, so of two panels that touch
    // only one gets the click. The height needs no test, as panels span the whole bar. A press in
    // a gap raises nothing.
    if (x >= bounds[index].left && x < bounds[index].right) return OnPanelClick(this, index);
  }
}

// Layout

void TVUXStatusBar::AlignControls(TControl* control, TRect& rect) {
  if (size_grip_) rect.right -= kGripMargin;
  Base::AlignControls(control, rect);
}

// Each panel starts its Left after the end of the one before. With the defaults of 3 and 50 the
// first covers 3 to 53 and the second 56 to 106. A negative Left makes panels overlap.
std::vector<TRect> TVUXStatusBar::PanelBounds() const {
  const TRect client = ClientRect();
  std::vector<TRect> bounds;
  int right = client.left;
  for (const TVUXStatusPanel& panel : panels_.Items()) {
    const int left = Advanced(right, panel.Left());
    right = Advanced(left, panel.Size());
    bounds.emplace_back(left, client.top, right, client.bottom);
  }
  // Only ever widens the last panel: one that ends at 106 reaches to 200 in a bar of 200, but
  // stays at 106 in a bar of 100.
  if (auto_size_last_panel_ && !bounds.empty()) bounds.back().right = std::max<int>(right, client.right);
  return bounds;
}

// A maximized form cannot be dragged by its corner, and an owner that is no form has none to drag.
bool TVUXStatusBar::IsOwnerResizable() const {
  const auto* form = dynamic_cast<const TCustomForm*>(Owner());
  return form != nullptr && !IsZoomed(form->WindowHandle());
}

// Painting

void TVUXStatusBar::Paint() {
  try {
    PaintBar();
  } catch (const std::exception&) {
    // An error message would uncover the bar when it closes, and so bring the same error again.
  }
}

void TVUXStatusBar::PaintBar() {
  FillControl();
  TRect area = ClientRect();
  Bevel().PaintBevel(Canvas(), area, CheckOptimized());
  if (old_style_) {
    if (size_grip_) {
      DrawSizeGrip();
      area.right -= kGripSize;
    }
    // `area` matters only to the simple text below. In a bar of 200 by 19 with a grip it is now 1
    // to 186 across and 1 to 18 down.
    area = area.Inflated(-1, -1);
  }

  if (simple_panel_) {
    Canvas().SetFont(Font());
    DrawBarText(simple_text_, font_3d_, alignment_, area);
  } else if (!old_style_) {
    PaintPanels();
  }
}

void TVUXStatusBar::PaintPanels() {
  const TLifeGuard alive(this);
  const std::vector<TRect> bounds = PanelBounds();
  // An owner-draw handler may add or remove panels, so the count is read anew each time and held
  // within the bounds taken before the loop.
  for (int index = 0; index < std::min<int>(panels_.Count(), std::ssize(bounds)); ++index) {
    PaintPanelContents(index, panels_[index].Bevel().PaintBevel(Canvas(), bounds[index], CheckOptimized()));
    if (!alive) return;
  }
  // Drawn last, since it lies on top of the last panel.
  if (size_grip_ && IsOwnerResizable()) DrawSizeGrip();
}

void TVUXStatusBar::UpdatePanel(int index) {
  TVUXStatusPanel& panel = panels_[index];
  if (!ShowsPanels() || !HandleAllocated() || IsDestroying()) return;
  if (index == panels_.Count() - 1) return Repaint();  // the grip lies on it

  const TControlCanvas::TBorrowingScope borrowing;
  const TRect inside = panel.Bevel().PaintBevel(Canvas(), PanelBounds()[index], false);
  // New text would otherwise be drawn over the old.
  if (panel.Style() == spText) PaintBackground(Canvas(), inside);
  PaintPanelContents(index, inside);
}

void TVUXStatusBar::PaintPanelContents(int index, TRect inside) {
  const TVUXStatusPanel& panel = panels_[index];
  Canvas().SetFont(panel.Font());
  if (panel.Style() == spText) return DrawBarText(panel.Text(), panel.Font3D(), panel.Alignment(), inside);
  if (panel.Style() == spOwnerDraw) return OnOwnerDrawPanel(this, index, inside, Canvas());

  // Moving or showing the window can run code that frees it, hence the weak reference and a test
  // before each call.
  const TWeakRef<TControl> hosted = panel.HostedPanel();
  if (index == panels_.Count() - 1) inside.right -= kGripSize;
  if (hosted) hosted->SetBoundsRect(inside);
  // CreateHostedPanel leaves the window hidden, and it appears only here, once it has its place.
  if (hosted) hosted->SetVisible(true);
}

void TVUXStatusBar::DrawBarText(std::string_view text, const TVUX3DCaption& effects, TVUXAlignment alignment,
                                const TRect& rect) {
  // DT_NOPREFIX shows an ampersand as it is, since a status text has no accelerator.
  const UINT flags = TVUXALIGNFLAGS[alignment] | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;
  const TSavedClip clip(Canvas().Handle(), rect);
  VUXDrawTextExt(Canvas(), text, &effects, rect, flags, VUXTextStyleOf(*this));
}

void TVUXStatusBar::DrawSizeGrip() {
  const TRect client = ClientRect();
  if (!UseXP()) return DrawClassicGrip(Canvas(), client.BottomRight(), Color(), BevelExt() != 0);
  const TRect grip(client.right - kThemedGripWidth, client.top, client.right, client.bottom - 1);
  TVUXTheme(*this, L"STATUS").DrawBackground(Canvas().Handle(), SP_GRIPPER, 1, grip);
}

}  // namespace vux
