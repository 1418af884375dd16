/*
 * Drives controls with simulated mouse and keyboard input and checks which events come out, in
 * what order and with which coordinates. Handlers write words into a TTrace; Take() returns them
 * joined by blanks and empties the trace, so one test can check several steps in turn. The mouse
 * tests run once for TPatch and once for TPane, while the key, wheel and action tests run on a
 * plain form fixture. Several tests free a control from inside its own event, then check that no
 * reference to it and no mouse capture is left.
 */
#include <tests/platform/windowing/Probes.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/MessageHook.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux::test {
namespace {

using enum TShiftKey;

/// The mouse must act alike on both kinds of control.
template <class Control>
class ControlMouse : public TFormTest {
 protected:
  // The target lies at 20,20 on the form, so a point of the form is 20 more in both directions
  // than the same point of the control.
  Control& AddTarget() { return Add<Control>(Bounds(20, 20, 60, 40)); }

  TTrace trace;
};

using TKinds = testing::Types<TPatch, TPane>;
TYPED_TEST_SUITE(ControlMouse, TKinds);

// The click is raised before the mouse-up event, and a second press raises the double click before
// its own down. The second release therefore brings only its coordinates.
TYPED_TEST(ControlMouse, ClicksOnlyWhenReleasedInside) {
  auto& control = this->AddTarget();
  TTrace& trace = this->trace;
  control.OnMouseDown = trace.Handler("down");
  control.OnClick = trace.Handler("click");
  control.OnDblClick = trace.Handler("double");
  control.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { trace.Add(ToText({x, y})); };

  DoubleClick(control, TPoint(3, 4));
  EXPECT_EQ(trace.Take(), "down click 3,4 double down 3,4");
  // Released 10 pixels left of the control and below its 40 pixels of height. The control still
  // hears the release, in its own coordinates, because it holds the capture; there is no click.
  Drag(control, {3, 4}, {-10, 100});
  EXPECT_EQ(trace.Take(), "down -10,100");
  EXPECT_EQ(GetCapture(), nullptr);

  MoveMouse(control, TPoint(1, 1));
  MouseDown();
  // A cancelled press ends as a release at -1,-1, a point outside the control, so that no click
  // follows.
  SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0);
  EXPECT_EQ(trace.Take(), "down -1,-1");
  // Lets go of the simulated button, which is still down after the cancel. What this notes is
  // thrown away, so that the next check starts empty.
  MouseUp();
  trace.Take();

  control.SetEnabled(false);
  Click(control);
  EXPECT_EQ(trace.Take(), "");
}

TYPED_TEST(ControlMouse, TellsWhichControlHoldsTheCapture) {
  auto& control = this->AddTarget();
  // The class template's base depends on Control, so members are reached through this, and a
  // member template needs the word template before its name.
  auto& sibling = this->template Add<TypeParam>(Bounds(100, 20, 60, 40));
  control.SetMouseCapture(true);
  EXPECT_EQ(GetCaptureControl(), &control);
  EXPECT_TRUE(control.MouseCapture());
  EXPECT_FALSE(sibling.MouseCapture());
  EXPECT_FALSE(this->form->MouseCapture());

  control.SetMouseCapture(false);
  EXPECT_FALSE(control.MouseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
}

TYPED_TEST(ControlMouse, IsEnteredAndLeftEvenWhenDisabled) {
  auto& control = this->AddTarget();
  TTrace& trace = this->trace;
  // The lambda refers to the hook it is being given to. That works because it runs only once
  // messages arrive, after the hook is built and attached.
  TMessageHook hook([&](TMessage& message) {
    if (message.Msg == CM_MOUSEENTER) trace.Add("enter");
    if (message.Msg == CM_MOUSELEAVE) trace.Add("leave");
    hook.CallNext(message);
  });
  hook.Attach(control);
  // Each pass goes onto the control, off to the form, on again and then away from everything,
  // which makes two pairs of enter and leave.
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    control.SetEnabled(enabled);
    MoveMouse(control);
    MoveMouse(*this->form);
    MoveMouse(control);
    MoveMouseAway();
    // Waits until no control counts as being under the mouse, so that the last leave is in the
    // trace before it is compared.
    EXPECT_TRUE(PumpUntil([] { return MouseControl() == nullptr; }));
    EXPECT_EQ(trace.Take(), "enter leave enter leave");
  }
}

TYPED_TEST(ControlMouse, AnyHandlerMayFreeItsSender) {
  // Takes any further arguments, so the same lambda fits events with different parameter lists.
  const auto free_sender = [](TObject* sender, auto&&...) { static_cast<TControl*>(sender)->Free(); };
  const std::pair<const char*, std::function<void(TControl&)>> arrangements[] = {
      {"OnMouseMove", [&](TControl& control) { control.OnMouseMove = free_sender; }},
      {"OnMouseDown", [&](TControl& control) { control.OnMouseDown = free_sender; }},
      {"OnClick", [&](TControl& control) { control.OnClick = free_sender; }},
      {"OnDblClick", [&](TControl& control) { control.OnDblClick = free_sender; }},
      {"OnMouseUp", [&](TControl& control) { control.OnMouseUp = free_sender; }},
      {"OnContextPopup", [&](TControl& control) { control.OnContextPopup = free_sender; }},
      {"OnCanResize", [&](TControl& control) { control.OnCanResize = free_sender; }},
      {"OnResize", [&](TControl& control) { control.OnResize = free_sender; }},
      {"OnClick freeing the parent",
       [&](TControl& control) { control.OnClick = [&](TObject*) { control.Parent()->Free(); }; }},
  };
  // Each round builds a new parent and control, arranges one deadly handler and then offers every
  // kind of input until the control is gone. The double click reaches the move, down, click,
  // double-click and up handlers, the right click OnContextPopup, and the new alignment the two
  // size handlers.
  for (const auto& [name, arrange] : arrangements) {
    SCOPED_TRACE(name);
    TForm& form = *this->form;
    // Weak references turn empty when their object is freed, which lets the later steps ask
    // whether there is still something to act on.
    const TWeakRef<TPane> parent = &this->template Add<TPane>(Bounds(0, 0, 100, 100));
    const TWeakRef<TControl> control = &this->template Add<TypeParam>(Bounds(20, 20, 60, 40), parent);
    arrange(*control);
    // Aimed through the form, which outlives the control. The parent lies at 0,0 and the control
    // at 20,20 in it, so 30,30 on the form is 10,10 in the control.
    DoubleClick(form, TPoint(30, 30));
    if (control) Click(form, TPoint(30, 30), TMouseButton::mbRight);
    // Filling the parent changes the size from 60x40 to 100x100, so both OnCanResize and OnResize
    // get their turn.
    if (control) control->SetAlign(TAlign::alClient);
    EXPECT_FALSE(control);
    EXPECT_EQ(GetCapture(), nullptr);
    // In most rounds the parent survives; it is freed here so that the next round finds the form
    // empty. When the click freed it, the reference is already empty.
    if (parent) parent->Free();
  }
}

TYPED_TEST(ControlMouse, OpensTheNearestPopupMenu) {
  // Raises OnPopup and returns at once, without putting a menu on the screen that would wait for a
  // choice.
  struct TNotingMenu : TPopupMenu {
    void Popup(int, int) override { OnPopup(this); }
  };
  auto& control = this->AddTarget();
  auto& menu = this->template Add<TNotingMenu>();
  // One menu serves both owners; PopupComponent tells for which of them it was opened.
  menu.OnPopup = [&](TObject*) { this->trace.Add(menu.PopupComponent() == &control ? "own" : "form's"); };
  control.OnMouseUp = this->trace.Handler("up");

  this->form->SetPopupMenu(&menu);
  Click(control, {}, TMouseButton::mbRight);
  control.SetPopupMenu(&menu);
  Click(control, {}, TMouseButton::mbRight);
  // A handler that sets handled keeps the menu from opening, so the third click leaves only its
  // "up".
  control.OnContextPopup = [](TObject*, TPoint, bool& handled) { handled = true; };
  Click(control, {}, TMouseButton::mbRight);
  EXPECT_EQ(this->trace.Take(), "up form's up own up");
}

TYPED_TEST(ControlMouse, IsDraggedOntoAnother) {
  auto& source = this->AddTarget();
  auto& target = this->template Add<TypeParam>(Bounds(120, 20, 60, 40));
  TTrace& trace = this->trace;
  source.SetDragMode(TDragMode::dmAutomatic);
  source.OnStartDrag = trace.Handler("start");
  source.OnEndDrag = [&](TObject*, TObject* taker, int, int) {
    trace.Add(taker == &target ? "taken" : "dropped nowhere");
  };
  // Accepts a drop only in the left 30 pixels of the target.
  target.OnDragOver = [](TObject*, TObject*, int x, int, TDragState, bool& accept) { accept = x < 30; };
  target.OnDragDrop = [&](TObject*, TObject* dropped, int x, int y) {
    trace.Add(dropped == &source ? ToText({x, y}) : "?");
  };

  // The source starts at 20 and the target at 120, so 110,7 in the source is 10,7 in the target.
  // As 10 is below 30, the drop is taken.
  Drag(source, {5, 5}, {110, 7});
  EXPECT_EQ(trace.Take(), "start 10,7 taken");
  // This ends at 50,7 in the target, past the accepted 30 pixels, so the drag starts but nobody
  // takes it.
  Drag(source, {5, 5}, {150, 7});
  EXPECT_EQ(trace.Take(), "start dropped nowhere");

  MoveMouse(source);
  MouseDown();
  // At 5,5 the target would accept the drop, so it can only be the Escape key that ends this drag
  // without a taker.
  MoveMouse(target, TPoint(5, 5));
  PressKey(VK_ESCAPE);
  MouseUp();
  EXPECT_EQ(trace.Take(), "start dropped nowhere");

  // The source vanishes while it is being dragged. Its OnEndDrag must still be raised and the
  // capture given back. The drag is aimed through the form because the source does not last until
  // the release.
  target.OnDragOver = [&](auto&&...) { source.Free(); };
  Drag(*this->form, {25, 25}, {130, 27});
  EXPECT_EQ(trace.Take(), "start dropped nowhere");
  EXPECT_EQ(GetCapture(), nullptr);
}

using ControlKeys = TFormTest;

// With "moved" put second, the order is first, moved, group, disabled, hidden. Three Tabs go to
// moved, to inner and round to first again, and Shift+Tab goes back to inner. The group is no stop
// itself, but its OnEnter is raised before that of the child inside it.
TEST_F(ControlKeys, TabVisitsWhatCanTakeTheFocus) {
  TTrace trace;
  const auto add = [&](const char* name, TWinControl* parent = nullptr) -> TPane& {
    auto& pane = Add<TPane>(Bounds(0, 0, 20, 20), parent);
    pane.OnEnter = trace.Handler(name);
    return pane;
  };
  TPane& first = add("first");
  TPane& group = add("group");
  group.SetTabStop(false);
  add("inner", &group);
  add("disabled").SetEnabled(false);
  add("hidden").Hide();
  add("moved").SetTabOrder(1);
  first.SetFocus();
  for (int count = 0; count < 3; ++count) PressKey(VK_TAB);
  PressKey(VK_TAB, {ssShift});
  EXPECT_EQ(trace.Take(), "first moved group inner first group inner");

  first.SetFocus();
  // The pane now claims Tab for itself: the key arrives in its OnKeyDown and the focus stays. The
  // "first" in the trace comes from the SetFocus above.
  first.dialog_code = DLGC_WANTTAB;
  first.OnKeyDown = trace.Handler("key");
  PressKey(VK_TAB);
  EXPECT_EQ(trace.Take(), "first key");
}

TEST_F(ControlKeys, TheFormPreviewsAndHandlersChangeOrSwallowKeys) {
  auto& pane = Add<TPane>();
  pane.SetFocus();
  TTrace trace;
  // With the preview on, the form's handler sees the character before the pane does. It turns "a"
  // into "A", swallows "b" by setting it to 0 and lets "c" through.
  form->SetKeyPreview(true);
  form->OnKeyPress = [](TObject*, char& key) { key = key == 'a' ? 'A' : key == 'b' ? 0 : key; };
  pane.OnKeyPress = [&](TObject*, char& key) { trace.Add({&key, 1}); };
  TypeText("abc");
  EXPECT_EQ(trace.Take(), "A c");

  // The pane frees itself while its own key-down event is running; the guard tells that it is
  // really gone.
  const TLifeGuard alive(&pane);
  pane.OnKeyDown = [&](auto&&...) { pane.Free(); };
  PressKey('D');
  EXPECT_FALSE(alive);
}

TEST_F(ControlKeys, AcceleratorsReachOtherControls) {
  TTrace trace;
  auto& button = Add<TButton>();
  // A doubled ampersand is a plain one in the text, so the accelerator is "g" and not "D". Typing
  // "dg" therefore clicks once.
  button.SetCaption("R&&D &go");
  button.OnClick = trace.Handler("click");
  auto& pane = Add<TPane>();
  pane.SetFocus();
  TypeText("dg");
  EXPECT_EQ(trace.Take(), "click");

  pane.SetFocus();
  // A control that wants characters keeps the plain letter from being taken as an accelerator.
  // With Alt held the letter still reaches the button.
  pane.dialog_code = DLGC_WANTCHARS;
  TypeText("g");
  EXPECT_EQ(trace.Take(), "");
  PressKey('G', {ssAlt});
  EXPECT_EQ(trace.Take(), "click");
}

TEST_F(ControlKeys, TheWheelGoesUpTheParentsInWholeNotches) {
  auto& parent = Add<TPane>(Bounds(0, 0, 50, 50));
  auto& child = Add<TPane>(Bounds(0, 0, 50, 50), &parent);
  TTrace trace;
  // The child has no wheel handler, so the turn goes on to the parent, which ends its journey by
  // setting handled.
  parent.OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    trace.Add("down");
    handled = true;
  };
  child.SetFocus();
  MoveMouse(child);
  TurnWheel(-2);
  EXPECT_EQ(trace.Take(), "down down");
  // The turn is a signed number in the high word, here -60, half of the 120 that make a notch. The
  // low word, for keys held down, is 0.
  const WPARAM half_notch_down = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA / 2));
  // Three halves add up to -180: one whole notch is reported and the remaining half is only kept.
  for (int count = 0; count < 3; ++count) child.Perform(WM_MOUSEWHEEL, half_notch_down);
  EXPECT_EQ(trace.Take(), "down");
}

TEST_F(ControlKeys, AnActionDrivesItsControlUntilThatHasAValueOfItsOwn) {
  TTrace trace;
  auto& action = Add<TAction>();
  action.SetCaption("Open");
  action.OnExecute = trace.Handler("execute");
  auto& patch = Add<TPatch>(Bounds(0, 0, 50, 50));
  patch.SetAction(&action);
  Click(patch);
  EXPECT_EQ(trace.Take(), "execute");
  EXPECT_EQ(patch.Caption(), "Open");

  // A caption set by hand cuts only the caption's tie to the action; the enabled state goes on
  // following it.
  patch.SetCaption("Mine");
  action.SetCaption("Close");
  action.SetEnabled(false);
  EXPECT_EQ(patch.Caption(), "Mine");
  EXPECT_FALSE(patch.Enabled());
  // Freeing the action must also clear the patch's reference to it.
  action.Free();
  EXPECT_EQ(patch.Action(), nullptr);
}

}  // namespace
}  // namespace vux::test
