/*
 * Checks where windows and forms are placed, how modal forms end and are freed, how a system menu
 * is trimmed, and what the exploding and waiting routines leave behind. Plain windows serve where
 * only a handle is needed, while the fixture's form stands in as owner, parent or active window.
 * Expected positions are worked out from the screen size, so the tests don't depend on a
 * resolution.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/core/routines/VUXWaiting.h>
#include <vux/core/windows/VUXExplode.h>
#include <vux/core/windows/VUXFormRoutines.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/core/windows/VUXSystemMenu.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {
namespace {

using enum TVUXDlgPosition;
using enum TVUXSysMenuEntry;

using TPlainWindow = THandle<HWND, DestroyWindow>;

// A bare popup has no caption, so Windows doesn't enlarge small sizes such as 20 by 20. The
// returned handle owns the window.
TPlainWindow MakeWindow(const TRect& bounds) {
  return TPlainWindow(CreateWindowExA(0, "STATIC", "", WS_POPUP, bounds.left, bounds.top, bounds.Width(),
                                      bounds.Height(), nullptr, nullptr, nullptr, nullptr));
}

TPoint OriginOf(const TPlainWindow& window) { return VUXWindowRect(window.Get()).TopLeft(); }

using WindowRoutines = test::TFormTest;

TEST_F(WindowRoutines, PositionsAWindowInAnAreaAndCorrectsByThatArea) {
  // The area ends at (401, 301). A window of 100 by 50 is therefore centred at 100 + 201 / 2 = 200
  // and 200 + 51 / 2 = 225, both rounded down.
  const TRect area = Bounds(100, 200, 301, 101);
  // On a screen 1024 wide this area runs from 974 to 1374. The window would cross the screen's
  // edge at 974, so it goes to 1274, flush with the right side of the area, and its negative top
  // becomes 0.
  const TRect overhanging = Bounds(Screen().Width() - 50, -30, 400, 100);
  const struct {
    TRect area;
    TVUXDlgPosition position;
    TPoint origin;
  } cases[] = {
      {area, bpCustom, {100, 200}},      {area, bpTopRight, {301, 200}},
      {area, bpCenter, {200, 225}},      {area, bpBottomLeft, {100, 251}},
      {area, bpBottomRight, {301, 251}}, {overhanging, bpTopLeft, {overhanging.right - 100, 0}},
  };
  const TPlainWindow window = MakeWindow(Bounds(1, 1, 100, 50));
  for (const auto& [target, position, origin] : cases) {
    VUXPositionWindow(window.Get(), target, position);
    EXPECT_EQ(VUXWindowRect(window.Get()), TRect(origin, {100, 50})) << EnumName(position);
  }
}

TEST_F(WindowRoutines, CentresPlainWindows) {
  const TPlainWindow window = MakeWindow(Bounds(1, 1, 100, 60));
  VUXCenterWindow(window.Get(), true);
  // The height is divided by three, so the window sits above the middle: on 1024 by 768 it goes to
  // (462, 236).
  EXPECT_EQ(OriginOf(window), TPoint((Screen().Width() - 100) / 2, (Screen().Height() - 60) / 3));

  VUXCenterChildWindow(MakeWindow(Bounds(0, 0, 20, 20)).Get(), window.Get());
  // The 100 by 60 window is centred on one of 20 by 20, which gives (-40, -20). Only the top is
  // moved back to 0.
  EXPECT_EQ(OriginOf(window), TPoint(-40, 0));
}

TEST_F(WindowRoutines, KeepsACentredChildFormOnTheScreen) {
  const auto child = CreateOwned<TForm>();
  child->SetBounds(0, 0, 400, 300);
  form->SetBounds(0, Screen().Height() - 200, 200, 200);
  // Centring alone would give a left of -100 and a bottom 50 pixels below the screen, so the child
  // is moved on both axes.
  const TRect expected = Bounds(0, Screen().Height() - 300, 400, 300);

  const test::TModalAnswer answer([&](HWND window) {
    EXPECT_EQ(VUXWindowRect(window), expected);
    child->SetModalResult(mrYes);
  });
  EXPECT_EQ(VUXCenterChild(form.Get(), child.Get(), true), mrYes);
  EXPECT_EQ(VUXCenterChild(nullptr, child.Get(), true), 0);
}

TEST_F(WindowRoutines, TheTargetOfAMissingFormIsTheScreen) {
  EXPECT_EQ(VUXDlgGetTargetRect(TVUXDlgPosRel::brActiveWindow), form->BoundsRect());
  // There is no main form here, so the whole screen takes its place.
  EXPECT_EQ(VUXDlgGetTargetRect(TVUXDlgPosRel::brMainForm), TRect(0, 0, Screen().Width(), Screen().Height()));
}

class TFailingForm : public TForm {
 public:
  // Fails before any dialog appears, to show that the form is freed on an exception too.
  TModalResult ShowModal() override { throw EInvalidOperation("no"); }
};

TEST_F(WindowRoutines, AModalFormIsFreedHoweverItEnds) {
  const test::TModalAnswer answer([](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
  EXPECT_EQ(VUXShowModal(TClass::Of<TForm>(), form.Get()), mrCancel);
  EXPECT_THROW(VUXShowModal(TClass::Of<TFailingForm>(), form.Get()), EInvalidOperation);
  // The forms were created with this one as owner, so one that was not freed would still be
  // counted.
  EXPECT_EQ(form->ComponentCount(), 0);
}

TEST_F(WindowRoutines, TrimsASystemMenuWithItsIdleSeparator) {
  const struct {
    std::string_view before;
    TVUXSysMenuEntries entries;
    std::string_view after;
  } cases[] = {
      {"RMSNX-C", {smMove, smMaximize, smClose}, "MX-C"},
      {"RMSNX-C", {smClose}, "C"},
      {"RMSNX-C", {smRestore, smSize}, "RS"},
      {"RN-C", {smMinimize, smClose}, "N-C"},
      {"RN-C", {smRestore}, "R"},
  };
  for (const auto& [before, entries, after] : cases) {
    SCOPED_TRACE(testing::Message() << before << " to " << after);
    const THandle<HMENU, DestroyMenu> menu(CreatePopupMenu());
    // Each letter is the item's id. The '-' is an ordinary text item as well, so its type doesn't
    // mark it as a separator.
    for (const char id : before) AppendMenuA(menu.Get(), MF_STRING, id, "item");
    VUXCheckSystemMenu(entries, menu.Get(), /*app_menu=*/before.size() == 4);

    std::string left;
    for (int i = 0; i < GetMenuItemCount(menu.Get()); ++i) left += static_cast<char>(GetMenuItemID(menu.Get(), i));
    // The separator stays only with items on both sides: "C" has none before it and "RS" none
    // after it.
    EXPECT_EQ(left, after);
  }
}

TEST_F(WindowRoutines, ExplodingLeavesNoTrace) {
  const TRect area = form->BoundsRect();
  const TBitmap before = test::CaptureScreen(area);
  VUXExplodeFormExt(form.Get(), area.left + 50, area.top + 50, 0, 0);
  VUXExplodeForm2(form.Get());
  EXPECT_TRUE(test::SamePixels(test::CaptureScreen(area), before));
}

TEST_F(WindowRoutines, OnlyWaitingHandlesMessages) {
  // Posted, not sent, so the form closes only once somebody takes messages from the queue. Neither
  // the delay nor a wait of 0 does that.
  PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  VUXDelay(20);
  VUXWait(0);
  EXPECT_TRUE(form->Visible());
  VUXWait(20);
  EXPECT_FALSE(form->Visible());
  EXPECT_GT(GetTickCount() - start, 40u);
}

}  // namespace
}  // namespace vux
