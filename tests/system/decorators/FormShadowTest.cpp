/*
 * Checks the two strip windows that form a shadow along the right and bottom edges of a form.
 * StripsOf finds them by window class and owner, and the tests then compare their place and
 * visibility with the form's as it moves, is maximised, loses activation or is dragged. The drag
 * test runs real mouse input from a timer callback, which shares its state with the test through
 * `caption_drag`. Elsewhere test::Pump lets pending messages run before the strips are looked at.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Leaks.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/system/decorators/VUXFormShadow.h>

#include <algorithm>

#include <vector>

namespace vux {
namespace {

using FormShadow = test::TFormTest;

// Carries the owner into AddStrip and the matches back out, through the single LPARAM that the
// enumeration passes on.
struct TStripSearch {
  HWND owner;
  std::vector<HWND> strips;
};

BOOL CALLBACK AddStrip(HWND window, LPARAM data) {
  auto& found = *reinterpret_cast<TStripSearch*>(data);
  // The class alone would also match strips of another form on this thread, so the owner has to
  // match too.
  if (test::WindowClassName(window) == "ShadowClass" && GetWindow(window, GW_OWNER) == found.owner)
    found.strips.push_back(window);
  // TRUE keeps the enumeration going; FALSE would end it at the first window.
  return TRUE;
}

/// The shadow strips that `owner` has, right one first.
std::vector<HWND> StripsOf(HWND owner) {
  TStripSearch search{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), AddStrip, reinterpret_cast<LPARAM>(&search));
  // Negating the left edge sorts from right to left. For a form from x = 40 to 340 the right strip
  // starts at 340 and the bottom one at 46, so the keys are -340 and -46 and the right strip
  // becomes strips[0].
  std::ranges::sort(search.strips, {}, [](HWND strip) { return -VUXWindowRect(strip).left; });
  return search.strips;
}

bool AllShown(const std::vector<HWND>& strips) {
  // The count is tested as well because all_of is true for an empty list.
  return strips.size() == 2 && std::ranges::all_of(strips, [](HWND strip) { return IsWindowVisible(strip) != 0; });
}

TEST_F(FormShadow, TheStripsFollowTheFormAndGoWithTheComponent) {
  auto& shadow = Add<TVUXFormShadow>();
  shadow.Init();
  test::Pump();
  std::vector<HWND> strips = StripsOf(form->Handle());
  ASSERT_EQ(strips.size(), 2u);
  form->SetBounds(40, 50, 300, 200);
  test::Pump();
  EXPECT_TRUE(AllShown(strips));
  const TRect bounds = VUXWindowRect(form->Handle());
  // For a window from (40, 50) to (340, 250) the right strip covers (340, 56) to (346, 250) and
  // the bottom one (46, 250) to (346, 256). They meet at the lower right corner without
  // overlapping.
  EXPECT_EQ(VUXWindowRect(strips[0]), TRect(bounds.right, bounds.top + 6, bounds.right + 6, bounds.bottom));
  EXPECT_EQ(VUXWindowRect(strips[1]), TRect(bounds.left + 6, bounds.bottom, bounds.right + 6, bounds.bottom + 6));

  form->SetWindowState(TWindowState::wsMaximized);
  test::Pump();
  EXPECT_FALSE(IsWindowVisible(strips[0]) || IsWindowVisible(strips[1]));
  form->SetWindowState(TWindowState::wsNormal);
  test::Pump();
  EXPECT_TRUE(AllShown(strips));

  shadow.Shadow().SetDepth(0);
  // No messages are pumped here, so the new depth has to reach the strip windows within the
  // setter. The strip stays a window, with no width.
  EXPECT_EQ(VUXWindowRect(strips[0]).Width(), 0);

  shadow.Free();
  // The old handles are asked, which tells destroyed strips from ones that are merely hidden.
  EXPECT_FALSE(IsWindow(strips[0]) || IsWindow(strips[1]));
  EXPECT_TRUE(StripsOf(form->Handle()).empty());
}

TEST_F(FormShadow, StaysOnAnInactiveFormUntilItMoves) {
  auto& shadow = Add<TVUXFormShadow>();
  shadow.Init();
  form->SetBounds(40, 50, 300, 200);
  test::Pump();
  const std::vector<HWND> strips = StripsOf(form->Handle());
  ASSERT_TRUE(AllShown(strips));

  const TOwned<TForm> other = test::ShownForm();
  // The second form starts at (500, 400), well clear of the first, so a click meant for one does
  // not land on the other.
  other->SetBounds(500, 400, 200, 150);
  test::Click(*other, TPoint(20, 20));
  test::Pump();
  ASSERT_FALSE(form->Active());
  EXPECT_TRUE(AllShown(strips));
  form->SetBounds(60, 70, 300, 200);
  test::Pump();
  EXPECT_FALSE(IsWindowVisible(strips[0]) || IsWindowVisible(strips[1]));

  test::Click(*form, TPoint(20, 20));
  test::Pump();
  EXPECT_TRUE(AllShown(strips));
  const TRect bounds = VUXWindowRect(form->Handle());
  // The strips were hidden during the move, so on their return they must take the new position and
  // not the one they had before.
  EXPECT_EQ(VUXWindowRect(strips[0]).TopLeft(), TPoint(bounds.right, bounds.top + 6));
}

/// A drag of the caption, a step at each tick of a timer, since the system's move loop holds the thread meanwhile.
struct TCaptionDrag {
  std::vector<HWND> strips;
  TPoint start;
  int step = 0;
  bool shadow_seen = false;
  bool done = false;
};

// A timer callback without a window gets no user data, so the drag is reached through this
// pointer. It must be set before the timer starts and stay valid until `done`.
TCaptionDrag* caption_drag = nullptr;

/// As the mouse itself moves, so that the window under it is asked where it was hit.
void SendMouse(DWORD flags, TPoint at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute mouse input divides the screen into 65536 steps: x = 512 on a screen 1024 wide
  // becomes 32768. With a button flag alone the coordinates have no effect.
  input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void CALLBACK TakeDragStep(HWND, UINT, UINT_PTR timer, DWORD) {
  constexpr int kSteps = 5;
  TCaptionDrag& drag = *caption_drag;
  // Gathered over every tick, the first included, so the strips must be hidden before the mouse
  // has moved at all.
  drag.shadow_seen |= std::ranges::any_of(drag.strips, [](HWND strip) { return IsWindowVisible(strip) != 0; });
  // Ticks 1 to 5 move the mouse to offsets (8, 4) up to (40, 20) from the start; the sixth lets
  // the button go.
  if (++drag.step <= kSteps) {
    const TPoint at = drag.start + TPoint(8 * drag.step, 4 * drag.step);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at);
    // Wine's driver looks for the window under the mouse at each move during the drag, as any program may, and so
    // the form is asked where it was hit.
    WindowFromPoint(at);
    return;
  }
  // Stopped before `done` is set, because the test then clears `caption_drag` and a further tick
  // would follow a null pointer.
  KillTimer(nullptr, timer);
  SendMouse(MOUSEEVENTF_LEFTUP);
  drag.done = true;
}

TEST_F(FormShadow, HidesWhileTheCaptionIsDraggedAndComesBackAfter) {
  auto& shadow = Add<TVUXFormShadow>();
  shadow.Init();
  form->SetBounds(40, 50, 300, 200);
  test::Pump();
  TCaptionDrag drag;
  drag.strips = StripsOf(form->Handle());
  ASSERT_TRUE(AllShown(drag.strips));
  // Client coordinates begin below the caption, so a negative y of half the caption height lands
  // in the middle of it.
  drag.start = form->ClientToScreen({150, -GetSystemMetrics(SM_CYCAPTION) / 2});
  caption_drag = &drag;
  test::MoveMouseOnScreen(drag.start);
  // The timer has to run before the button goes down, since the move loop then keeps the thread
  // and only its message dispatch still calls back.
  SetTimer(nullptr, 0, 30, TakeDragStep);
  test::MouseDown();
  EXPECT_TRUE(test::PumpUntil([&] { return drag.done; }));
  test::Pump();  // the mouse rests where it let go
  caption_drag = nullptr;
  EXPECT_FALSE(drag.shadow_seen);
  EXPECT_NE(form->Left(), 40);
  EXPECT_TRUE(AllShown(drag.strips));
}

TEST_F(FormShadow, DisablingTakesTheStripsAwayAndEnablingBringsThemBack) {
  auto& shadow = Add<TVUXFormShadow>();
  shadow.Init();
  shadow.SetEnabled(false);
  // StripsOf does not look at visibility, so an empty result means that the windows are gone and
  // not just hidden.
  EXPECT_TRUE(StripsOf(form->Handle()).empty());
  shadow.SetEnabled(true);
  EXPECT_EQ(StripsOf(form->Handle()).size(), 2u);
  EXPECT_THROW(Add<TVUXFormShadow>(), VUXEOneInstError);
}

}  // namespace
}  // namespace vux
