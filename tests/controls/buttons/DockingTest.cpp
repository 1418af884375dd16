#include <tests/support/FormTest.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>

namespace vux::test {
namespace {

using enum TVUXDockPosition;

template <class Button>
class DockingTest : public TFormTest {
 protected:
  DockingTest() {
    edit.SetAutoSize(false);
    edit.SetBounds(50, 50, 100, 21);
    button.SetControl(&edit);
  }

  TEdit& edit = Add<TEdit>();
  Button& button = Add<Button>();
};

using TDockTypes = testing::Types<TVUXDockButton, TVUXDockSpeedButton>;
TYPED_TEST_SUITE(DockingTest, TDockTypes);

TYPED_TEST(DockingTest, EachFollowsTheOtherOnEverySide) {
  const std::pair<TVUXDockPosition, TRect> kCases[] = {{dpRight, Bounds(151, 50, 22, 21)},
                                                       {dpLeft, Bounds(27, 50, 22, 21)},
                                                       {dpBottom, Bounds(50, 72, 100, 21)},
                                                       {dpTop, Bounds(50, 28, 100, 21)}};
  for (const auto& [side, bounds] : kCases) {
    SCOPED_TRACE(EnumName(side));
    this->button.SetPosition(side);
    EXPECT_EQ(this->button.BoundsRect(), bounds);
    this->edit.SetLeft(60);
    EXPECT_EQ(this->button.BoundsRect(), bounds.Moved(10, 0));
    this->button.SetBoundsRect(bounds);
    EXPECT_EQ(this->edit.BoundsRect(), Bounds(50, 50, 100, 21));
  }
}

TYPED_TEST(DockingTest, FollowsVisibleAndEnabledWhileDocked) {
  this->edit.Hide();
  EXPECT_FALSE(this->button.Visible());
  this->edit.SetTop(80);
  this->edit.Show();
  this->edit.SetEnabled(false);
  EXPECT_TRUE(this->button.Visible());
  EXPECT_FALSE(this->button.Enabled());
  EXPECT_EQ(this->button.Top(), 80);

  this->button.SetDocked(false);
  this->edit.SetTop(100);
  EXPECT_EQ(this->button.Top(), 80);
  this->button.SetDocked(true);
  EXPECT_EQ(this->button.Top(), 100);
  this->edit.SetAlign(TAlign::alTop);
  EXPECT_EQ(this->button.Top(), 100);
}

// A caller written for the system's own controls hides and shows the window itself.
TYPED_TEST(DockingTest, FollowsTheWindowShownAndHiddenByHand) {
  ShowWindow(this->edit.Handle(), SW_HIDE);
  EXPECT_FALSE(this->button.Visible());
  this->edit.SetTop(80);
  ShowWindow(this->edit.Handle(), SW_SHOWNA);
  EXPECT_TRUE(this->button.Visible());
  EXPECT_EQ(this->button.Top(), 80);
}

TYPED_TEST(DockingTest, AControlCarriesOnlyOne) {
  auto& second = this->template Add<TVUXDockSpeedButton>();
  EXPECT_THROW(second.SetControl(&this->edit), Exception);
  EXPECT_EQ(second.Control(), nullptr);
  this->button.Free();
  second.SetControl(&this->edit);
  this->edit.Free();
  EXPECT_EQ(second.Control(), nullptr);
}

TYPED_TEST(DockingTest, OnlyThePushButtonOutlastsTheControlsWindow) {
  this->edit.RecreateWnd();
  Pump();
  this->edit.SetTop(90);
  constexpr bool kStays = std::same_as<TypeParam, TVUXDockButton>;
  EXPECT_EQ(this->button.HasControl(), kStays);
  EXPECT_EQ(this->button.Top(), kStays ? 90 : 50);
  EXPECT_TRUE(this->button.Visible());
}

TYPED_TEST(DockingTest, DocksAfterLoading) {
  RegisterClasses<TEdit, TypeParam>();
  auto loaded = ShownForm();
  ReadComponentText("object F: TForm object B: " + std::string(this->button.ClassName()) +
                        " Control = E AdjustSize = False end object E: TEdit end end",
                    *loaded);
  loaded->template Get<TEdit>("E").SetTop(70);
  EXPECT_EQ(loaded->template Get<TypeParam>("B").Top(), 70);
  EXPECT_EQ(loaded->template Get<TypeParam>("B").Height(), 22);
}

TYPED_TEST(DockingTest, StaysHiddenWhereTheFormHidesIt) {
  RegisterClasses<TEdit, TypeParam>();
  auto loaded = CreateOwned<TForm>();
  ReadComponentText("object F: TForm object B: " + std::string(this->button.ClassName()) +
                        " Control = E Visible = False end object E: TEdit end end",
                    *loaded);
  loaded->Show();
  Pump();
  EXPECT_FALSE(loaded->template Get<TypeParam>("B").Visible());
}

using DockSpeedButtonTest = DockingTest<TVUXDockSpeedButton>;

TEST_F(DockSpeedButtonTest, APressFocusesTheControl) {
  Add<TEdit>(Bounds(50, 150, 100, 21)).SetFocus();
  Click(button);
  EXPECT_TRUE(edit.Focused());
}

}  // namespace
}  // namespace vux::test
