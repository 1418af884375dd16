/*
 * Checks where a label docked to an edit places itself and what follows when either of them
 * changes. The fixture links both on one form, so a test starts with the label docked on the left
 * and then moves, hides or resizes one side. Expected positions leave one pixel between label and
 * control.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/platform/stock/Edit.h>

namespace vux {
namespace {

using enum TVUXDockPosition;

class DockLabelTest : public test::TFormTest {
 protected:
  // Runs after the member initialisers below, so both controls exist by now.
  DockLabelTest() { label.SetFocusControl(&edit); }

  TEdit& edit = Add<TEdit>(Bounds(100, 60, 80, 21));
  TVUXDockLabel& label = Add<TVUXDockLabel>(Bounds(0, 0, 50, 15));
};

TEST_F(DockLabelTest, FollowsItsControl) {
  // Docked on the left: 100 - 50 - 1 = 49.
  EXPECT_EQ(label.BoundsRect(), Bounds(49, 60, 50, 15));
  label.SetPosition(dpTop);
  label.SetAdjustDockedSize(true);
  edit.SetLeft(120);
  // Docked on top: 60 - 15 - 1 = 44, with the width of 80 taken over from the edit.
  EXPECT_EQ(label.BoundsRect(), Bounds(120, 44, 80, 15));
  test::Click(label);
  EXPECT_TRUE(edit.Focused());
  edit.SetEnabled(false);
  edit.Hide();
  EXPECT_FALSE(label.Enabled() || label.Visible());
  edit.Free();
  EXPECT_EQ(label.FocusControl(), nullptr);
}

TEST_F(DockLabelTest, FollowsAWindowThatAnotherCallerShowsOrHides) {
  ShowWindow(edit.Handle(), SW_HIDE);
  EXPECT_FALSE(label.Visible());
  edit.SetLeft(140);
  ShowWindow(edit.Handle(), SW_SHOW);
  EXPECT_TRUE(label.Visible());
  // The move made while the edit was hidden counts as well: 140 - 50 - 1 = 89.
  EXPECT_EQ(label.Left(), 89);
}

TEST_F(DockLabelTest, GrowsAwayFromItsControlOrPushesIt) {
  label.SetAutoSize(true);
  label.SetCaption("A longer caption");
  // The right edge stays at 100 - 1, so the longer text extends to the left.
  EXPECT_EQ(label.BoundsRect().right, 99);
  label.SetReflectOwnChanges(true);
  label.SetCaption("A caption that is longer still");
  EXPECT_GT(edit.Left(), 100);
  EXPECT_EQ(edit.Left(), label.BoundsRect().right + 1);
}

TEST_F(DockLabelTest, AControlCarriesOneLabel) {
  auto& second = Add<TVUXDockLabel>();
  EXPECT_THROW(second.SetFocusControl(&edit), Exception);
  EXPECT_EQ(second.FocusControl(), nullptr);
  EXPECT_EQ(label.FocusControl(), &edit);
}

TEST_F(DockLabelTest, DocksToAControlThatHasNoWindowYet) {
  auto& hidden = *Create<TEdit>(form.Get());
  hidden.Hide();
  hidden.SetBounds(200, 200, 80, 21);
  hidden.SetParent(form.Get());
  label.SetFocusControl(&hidden);
  EXPECT_EQ(label.Left(), 149);
}

}  // namespace

}  // namespace vux
