/*
 * Turns mouse and keyboard messages of a form under design into selecting, placing, moving and
 * resizing its components. HandleMessage sorts the messages; a press goes through Press and Begin,
 * moves through Drag, and the release through Drop, while Cancel puts the old bounds back. The
 * gesture's state is shared by these methods and cleared by End, so whatever depends on it has to
 * be read before End. Points are kept in the form's client coordinates. Update redraws the marks
 * from the designer's selection.
 */
#include <designer/DesignSurface.h>

#include <commctrl.h>
#include <designer/FormDesigner.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Mouse.h>

#include <algorithm>

namespace vux::designer {
namespace {

using enum TShiftKey;

/// How far the mouse must go before a click becomes a drag.
constexpr int kDragThreshold = 4;

// Goes to the nearest grid line, not the one before: with a step of 8, 13 / 8 is 1.625, which
// rounds to 2 and gives 16.
int Snapped(int coordinate) { return Round(1.0 * coordinate / kGridStep) * kGridStep; }

TPoint Snapped(TPoint point) { return {Snapped(point.x), Snapped(point.y)}; }

/// In the parent's client area for a control, and in the form's for an icon.
TRect BoundsOf(const TComponent& component) {
  const auto* control = dynamic_cast<const TControl*>(&component);
  return control != nullptr ? control->BoundsRect() : IconBounds(component);
}

void SetBoundsOf(TComponent& component, const TRect& bounds) {
  if (auto* control = dynamic_cast<TControl*>(&component)) return control->SetBoundsRect(bounds);
  // An icon has a position but no size of its own to set, so only the corner counts.
  SetIconPosition(component, bounds.TopLeft());
}

// Moves just the edges that the handle names and snaps those alone. The opposite edge stays, and
// at least one pixel remains: a left edge at 10 dragged by 60 with the right at 50 stops at 49.
TRect Resized(TRect bounds, TSizingHandle handle, TPoint distance, bool snaps) {
  const auto moved = [snaps](int edge, int by) { return snaps ? Snapped(edge + by) : edge + by; };
  if (handle.dx < 0) bounds.left = std::min<int>(moved(bounds.left, distance.x), bounds.right - 1);
  if (handle.dx > 0) bounds.right = std::max<int>(moved(bounds.right, distance.x), bounds.left + 1);
  if (handle.dy < 0) bounds.top = std::min<int>(moved(bounds.top, distance.y), bounds.bottom - 1);
  if (handle.dy > 0) bounds.bottom = std::max<int>(moved(bounds.bottom, distance.y), bounds.top + 1);
  return bounds;
}

TCursor CursorOf(TSizingHandle handle) {
  if (handle.dx == 0) return crSizeNS;
  if (handle.dy == 0) return crSizeWE;
  // Equal signs are the top left and bottom right corners, which lie on the same diagonal.
  return handle.dx == handle.dy ? crSizeNWSE : crSizeNESW;
}

/// The nearest control round `component`, itself included, into which the user may put others.
TWinControl& ContainerOf(TComponent& component, TForm& form) {
  for (auto* control = dynamic_cast<TControl*>(&component); control != nullptr; control = control->Parent()) {
    const bool accepts = control->IsWindowed() && control->HasStyle(TControlStyleFlag::csAcceptsControls);
    // The owner test passes over the inner parts of a composite control, which the form does not
    // own.
    if (accepts && control->Owner() == &form) return *control->AsWinControl();
  }
  return form;
}

LRESULT CALLBACK LetMouseThrough(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  // The subclass has to be taken off before the window is gone, and this is the last message it
  // gets. HTTRANSPARENT makes the system offer the mouse to the window beneath.
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(window, LetMouseThrough, id);
  return msg == WM_NCHITTEST ? HTTRANSPARENT : DefSubclassProc(window, msg, wparam, lparam);
}

/// Windows that are no controls, such as the edit in a combo box, would keep the mouse from the designer.
BOOL CALLBACK DisarmForeignWindow(HWND window, LPARAM) {
  // Update runs this again and again; setting the same procedure with the same id does not stack
  // up.
  if (FindControl(window) == nullptr) SetWindowSubclass(window, LetMouseThrough, 0, 0);
  return TRUE;
}

}  // namespace

TDesignSurface::TDesignSurface(TFormDesigner& designer) : designer_(designer) {}

void TDesignSurface::SetTool(std::optional<TClass> value) {
  if (StoreIfChanged(tool_, value)) OnToolChange(&designer_);
}

// Showing

void TDesignSurface::Update() {
  TForm& form = designer_.Form();
  icons_.Update(form);
  EnumChildWindows(form.Handle(), DisarmForeignWindow, 0);

  const std::vector<TComponent*> selected = designer_.SelectedComponents();
  std::vector<TRect> frames;
  for (const TComponent* component : selected) {
    if (const auto frame = FormRectOf(*component)) frames.push_back(*frame);
  }
  // Sizing handles go to a single component that has a frame and is no icon. This is settled
  // before the band joins the frames, so the band never gets handles.
  const bool is_sizeable = selected.size() == 1 && !frames.empty() && !HasIcon(*selected.front());
  const auto sizeable = is_sizeable ? std::optional(frames.front()) : std::nullopt;
  if (has_moved_ && IsOneOf(gesture_, TGesture::kPlace, TGesture::kBand)) frames.push_back(Band());
  marks_->Mark(form, std::move(frames), sizeable);
}

void TDesignSurface::PaintGrid() {
  TCanvas& canvas = designer_.Form().Canvas();
  const TRect area = canvas.ClipRect();
  const HDC dc = canvas.Handle();
  const COLORREF color = ColorToRGB(clBtnShadow);
  // Dots lie on multiples of the step, whatever part is repainted, so a partial repaint fits the
  // dots around it.
  for (int y = Snapped(area.top); y < area.bottom; y += kGridStep) {
    for (int x = Snapped(area.left); x < area.right; x += kGridStep) SetPixelV(dc, x, y, color);
  }
}

// Geometry

/// Nothing for the form itself and for what is not to be seen on it.
std::optional<TRect> TDesignSurface::FormRectOf(const TComponent& component) const {
  if (HasIcon(component)) return IconBounds(component);
  const auto* control = dynamic_cast<const TControl*>(&component);
  if (control == nullptr || control->Parent() == nullptr || !control->Parent()->HandleAllocated()) return std::nullopt;
  // A control at (5, 5) in a panel whose client area starts at (100, 50) on the form gives (105,
  // 55).
  return control->BoundsRect().Moved(designer_.Form().ScreenToClient(control->Parent()->ClientOrigin()));
}

/// The icon at that point, or else the form's own component that `sender` is or is part of.
TComponent& TDesignSurface::ComponentAt(TControl& sender, TPoint point) const {
  TForm& form = designer_.Form();
  // Goes from the last component to the first, so of two overlapping icons the later one is found.
  for (int index = form.ComponentCount() - 1; index >= 0; --index) {
    TComponent& component = *form.Components(index);
    if (HasIcon(component) && IconBounds(component).Contains(point)) return component;
  }
  // Climbs out of inner parts until the form is the owner. The form itself has no parent, so it
  // ends the climb and is returned.
  TControl* control = &sender;
  while (control->Owner() != &form && control->Parent() != nullptr) control = control->Parent();
  return *control;
}

/// What is selected and on the form, without those that move along with a selected parent.
std::vector<TDesignSurface::TDragged> TDesignSurface::Draggables() const {
  const std::vector<TComponent*> selected = designer_.SelectedComponents();
  // With a panel and a button on it both selected, the button already moves with the panel;
  // dragging it as well would move it twice.
  const auto is_carried = [&](const TComponent& component) {
    for (auto* up = component.GetParentComponent(); up != nullptr && up->HasParent(); up = up->GetParentComponent()) {
      if (std::ranges::find(selected, up) != selected.end()) return true;
    }
    return false;
  };
  std::vector<TDragged> draggables;
  for (TComponent* component : selected) {
    if (FormRectOf(*component) && !is_carried(*component)) draggables.push_back({component, BoundsOf(*component)});
  }
  return draggables;
}

TRect TDesignSurface::Band() const {
  const TPoint origin = container_ ? designer_.Form().ScreenToClient(container_->ClientOrigin()) : TPoint();
  const auto corner = [&](TPoint point) {
    // Placing snaps to the grid of the container, not of the form: with a step of 8 and an origin
    // at 5, a press at 18 is 13 inside, snaps to 16 and gives 21. A selection band is left
    // unsnapped.
    return snaps_ && gesture_ == TGesture::kPlace ? Snapped(point - origin) + origin : point;
  };
  const TPoint a = corner(press_);
  const TPoint b = has_moved_ ? corner(mouse_) : a;
  // Sorts the corners, so dragging up or to the left works as well. Without a real drag both are
  // the same point and the band is empty.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Messages

bool TDesignSurface::HandleMessage(TControl& sender, TMessage& message) {
  if (message.IsMouse()) return HandleMouse(sender, message);
  switch (message.Msg) {
    case WM_KEYDOWN:
      HandleKey(message);
      return true;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CONTEXTMENU:
      return true;
    case WM_SETCURSOR:
      message.Result = SetCursorShape(message);
      return message.Result != 0;
    case WM_CAPTURECHANGED:
      // The form holds the capture during a gesture, so losing it, for example to another window,
      // ends the gesture and restores the old bounds.
      if (&sender == &designer_.Form()) Cancel();
      return false;
  }
  return &sender == &designer_.Form() && HandleFrame(message);
}

bool TDesignSurface::HandleFrame(const TMessage& message) {
  switch (message.Msg) {
    case WM_ENTERSIZEMOVE:
      form_bounds_ = designer_.Form().BoundsRect();
      return false;
    case WM_EXITSIZEMOVE:
      // A move or size loop that ends where it began changes nothing and does not mark the design
      // as modified.
      if (form_bounds_ != designer_.Form().BoundsRect()) designer_.Modified();
      return false;
    case WM_SYSCOMMAND:
      return IsOneOf(message.SysCommand(), SC_MINIMIZE, SC_MAXIMIZE);  // these would change what is stored
    case WM_CLOSE:
      OnCloseRequest(&designer_);
      return true;
  }
  return false;
}

// The mouse

bool TDesignSurface::HandleMouse(TControl& sender, TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL) return true;
  const TPoint screen_pos = sender.ClientToScreen(message.Pos());
  const TPoint point = designer_.Form().ScreenToClient(screen_pos);
  // During a gesture the mouse belongs to it alone, whichever control the message came to.
  if (gesture_ != TGesture::kNone) {
    if (message.Msg == WM_MOUSEMOVE) Drag(point, message.MouseShift());
    if (message.Msg == WM_LBUTTONUP) Drop();
    return true;
  }
  // No gesture is running here, so a capture belongs to a control that follows the mouse itself. A
  // chosen tool or a sizing handle under the mouse still goes first.
  const bool is_for_control = GetCapture() != nullptr || sender.HasStyle(TControlStyleFlag::csDesignInteractive) ||
                              sender.Perform(CM_DESIGNHITTEST, message.WParam, message.LParam) != 0;
  if (is_for_control && !tool_ && !marks_->HandleAt(point)) return false;

  switch (message.Msg) {
    case WM_LBUTTONDBLCLK:
      // The first click of the pair has already selected the component. With a tool or Shift the
      // second click counts as an ordinary press.
      if (!tool_ && !message.MouseShift().Contains(ssShift)) {
        EditSelected();
        break;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      Press(sender, point, message.MouseShift());
      break;
    case WM_RBUTTONDOWN:
      Pick(ComponentAt(sender, point), false);
      break;
    case WM_RBUTTONUP:
      OnContextMenu(screen_pos);
      break;
  }
  return true;
}

bool TDesignSurface::SetCursorShape(const TMessage& message) const {
  // Outside the client area the frame keeps its own cursors.
  if (message.LParamLo() != HTCLIENT) return false;
  const auto handle = marks_->HandleAt(designer_.Form().ScreenToClient(CursorPos()));
  SetCursor(CursorHandle(tool_ ? crCross : handle ? CursorOf(*handle) : crArrow));
  return true;
}

void TDesignSurface::Press(TControl& sender, TPoint point, TShiftState shift) {
  TForm& form = designer_.Form();
  TComponent& target = ComponentAt(sender, point);
  container_ = &ContainerOf(target, form);
  snaps_ = !shift.Contains(ssAlt);
  SetFocus(form.Handle());

  // The order decides what a press means: a chosen tool comes first, then a sizing handle, then
  // the component beneath. Ctrl starts a band even on top of a control.
  if (tool_) return Begin(TGesture::kPlace, point);
  if (const auto handle = marks_->HandleAt(point)) {
    handle_ = *handle;
    return Begin(TGesture::kResize, point);
  }
  if (&target == &form || shift.Contains(ssCtrl)) {
    designer_.SelectComponent(container_);
    return Begin(TGesture::kBand, point);
  }
  // Has to come before Begin, which collects what to drag from the selection.
  Pick(target, shift.Contains(ssShift));
  if (!shift.Contains(ssShift)) Begin(TGesture::kMove, point);
}

/// Without `toggle`, a component that is selected already keeps the others selected, so that all can be dragged.
void TDesignSurface::Pick(TComponent& component, bool toggle) {
  TDesignerSelections selections = designer_.Selections();
  const auto is_component = [&](const TPersistent* selected) { return selected == &component; };
  if (!toggle) {
    if (std::ranges::none_of(selections, is_component)) designer_.SelectComponent(&component);
    return;
  }
  if (std::erase_if(selections, is_component) == 0) selections.emplace_back(&component);
  // A toggled selection holds components on the form only; the root and objects that are no
  // components drop out.
  std::erase_if(selections, [&](const TPersistent* selected) {
    return selected == &designer_.Root() || dynamic_cast<const TComponent*>(selected) == nullptr;
  });
  designer_.SetSelections(selections);
}

void TDesignSurface::Begin(TGesture gesture, TPoint point) {
  // While the capture changes hands `gesture_` is still kNone, so a WM_CAPTURECHANGED in between
  // cancels nothing.
  designer_.Form().SetMouseCapture(true);
  gesture_ = gesture;
  press_ = mouse_ = point;
  // The bounds at the press are the base for each later step and for Cancel.
  if (IsOneOf(gesture, TGesture::kMove, TGesture::kResize)) dragged_ = Draggables();
}

void TDesignSurface::Drag(TPoint point, TShiftState shift) {
  mouse_ = point;
  snaps_ = !shift.Contains(ssAlt);
  TPoint distance = point - press_;
  // Once the mouse has gone 4 pixels along either axis the drag stays one, even if it comes back.
  // A move by (3, 3) is still a click.
  has_moved_ |= std::max(std::abs(distance.x), std::abs(distance.y)) >= kDragThreshold;
  if (!has_moved_) return;

  if (gesture_ == TGesture::kMove && snaps_ && !dragged_.empty()) {
    // The first one snaps, and the others keep their distance from it.
    const TPoint start = dragged_.front().start_bounds.TopLeft();
    // With a step of 8, a first corner at 10 dragged by 9 reaches 19 and snaps to 16, so all move
    // by 6. Measuring from the press keeps rounding from adding up.
    distance = Snapped(start + distance) - start;
  }
  for (const auto& [component, start] : dragged_) {
    if (!component) continue;
    SetBoundsOf(*component,
                gesture_ == TGesture::kMove ? start.Moved(distance) : Resized(start, handle_, distance, snaps_));
  }
  Update();
}

void TDesignSurface::Drop() {
  if (gesture_ == TGesture::kPlace) return PlaceTool();
  if (gesture_ == TGesture::kBand) return SelectInBand();
  // Compared before End, which empties `dragged_`. A click without a drag leaves the bounds alone
  // and reports no change.
  const bool has_changed = std::ranges::any_of(
      dragged_, [](const TDragged& each) { return each.component && BoundsOf(*each.component) != each.start_bounds; });
  End();
  if (has_changed) designer_.Modified();
}

void TDesignSurface::Cancel() {
  if (gesture_ == TGesture::kNone) return;
  for (const auto& [component, start] : dragged_) {
    if (component && has_moved_) SetBoundsOf(*component, start);
  }
  End();
}

void TDesignSurface::End() {
  // Cleared before the capture is released: the release sends WM_CAPTURECHANGED, and Cancel must
  // then find no gesture, or it would undo the finished drag.
  gesture_ = TGesture::kNone;
  has_moved_ = false;
  dragged_.clear();
  designer_.Form().SetMouseCapture(false);
  Update();
}

void TDesignSurface::PlaceTool() {
  // Band and tool are read first, since End resets the gesture that Band depends on and SetTool
  // clears the tool.
  const TRect band = Band();
  const std::optional<TClass> type = tool_;
  End();
  SetTool(std::nullopt);
  if (!type || !container_) return;
  // The band is in the form's coordinates; Place gets it in those of the container.
  designer_.Place(*type, band.Moved(container_->ScreenToClient(designer_.Form().ClientOrigin())), container_);
}

void TDesignSurface::SelectInBand() {
  const TRect band = Band();
  End();
  TDesignerSelections touched;
  for (TComponent* component : designer_.Root().Components()) {
    // Icons count as children of the root. Only direct children of the container where the press
    // began are taken, not what lies inside them.
    const TComponent* parent = HasIcon(*component) ? &designer_.Root() : component->GetParentComponent();
    const bool is_touched = FormRectOf(*component).value_or(TRect()).Intersects(band);
    if (parent == container_.Get() && is_touched) touched.emplace_back(component);
  }
  // A band that touches nothing keeps the container selected, as Press left it.
  if (!touched.empty()) designer_.SetSelections(touched);
}

void TDesignSurface::EditSelected() {
  const std::vector<TComponent*> selected = designer_.SelectedComponents();
  if (selected.size() == 1) GetComponentEditor(*selected.front(), designer_)->Edit();
}

// The keys

void TDesignSurface::HandleKey(TMessage& message) {
  if (gesture_ != TGesture::kNone) {
    // Escape is the one key that acts during a gesture; others are swallowed, so the selection
    // cannot be deleted in mid-drag.
    if (message.CharCode() == VK_ESCAPE) Cancel();
    return;
  }
  const TShiftState shift = message.KeyShift();
  switch (message.CharCode()) {
    case VK_LEFT:
      return Nudge({-1, 0}, shift);
    case VK_RIGHT:
      return Nudge({1, 0}, shift);
    case VK_UP:
      return Nudge({0, -1}, shift);
    case VK_DOWN:
      return Nudge({0, 1}, shift);
    case VK_DELETE:
      return designer_.DeleteSelection();
    case VK_ESCAPE:
      // The first Escape puts the tool down; the next one climbs to the parent.
      return tool_ ? SetTool(std::nullopt) : SelectParent();
    case VK_TAB:
      return SelectNext(!shift.Contains(ssShift));
    case VK_RETURN:
      return EditSelected();
    case 'A':
      if (shift.Contains(ssCtrl)) return designer_.SelectAll();
  }
  // Keys without a meaning here, a plain A among them, are offered to the main form as shortcuts.
  if (TCustomForm* main_form = Application().MainForm()) main_form->IsShortCut(message);
}

void TDesignSurface::Nudge(TPoint direction, TShiftState shift) {
  const int step = shift.Contains(ssCtrl) ? kGridStep : 1;
  const TPoint distance(direction.x * step, direction.y * step);
  const std::vector<TDragged> nudged = Draggables();
  for (const auto& [component, start] : nudged) {
    // Shift moves the right and bottom edges instead of the whole: Shift+Right widens by 1, and
    // with Ctrl by a grid step. Icons keep their corner and so stay in place.
    SetBoundsOf(*component, shift.Contains(ssShift) ? Resized(start, {1, 1}, distance, false) : start.Moved(distance));
  }
  if (!nudged.empty()) designer_.Modified();
}

void TDesignSurface::SelectParent() {
  const std::vector<TComponent*> selected = designer_.SelectedComponents();
  TComponent* parent = selected.empty() ? nullptr : selected.front()->GetParentComponent();
  while (parent != nullptr && parent->Owner() != &designer_.Root()) parent = parent->GetParentComponent();
  // Parents that the root does not own are skipped. For a control directly on the form the climb
  // ends at null, and null is what is passed on.
  designer_.SelectComponent(parent);
}

void TDesignSurface::SelectNext(bool forward) {
  const TComponent& root = designer_.Root();
  const int count = root.ComponentCount();
  if (count == 0) return;
  const std::vector<TComponent*> selected = designer_.SelectedComponents();
  const int current = selected.empty() ? -1 : selected.front()->ComponentIndex();
  designer_.SelectComponent(
      root.Components(forward ? (current + 1) % count : (std::max(current, 0) + count - 1) % count));
}

}  // namespace vux::designer
