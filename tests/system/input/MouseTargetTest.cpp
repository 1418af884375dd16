#include <tests/support/FormTest.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/system/input/VUXMouseFencer.h>
#include <vux/system/input/VUXMousePositioner.h>

namespace vux {
namespace {

using enum TVUXAlignment;
using enum TVUXMousePosStyle;

class MouseTargetTest : public test::TFormTest {
 protected:
  void TearDown() override { ClipCursor(nullptr); }

  TButton& button = Add<TButton>(Bounds(40, 30, 80, 20));
  TPoint origin = button.ClientOrigin();
};

TEST_F(MouseTargetTest, PutsTheCursorOnThePointOfItsPosition) {
  auto& positioner = Add<TVUXMousePositioner>();
  positioner.SetStyle(mpControl);
  positioner.SetControl(&button);
  const std::pair<TVUXAlignment, TPoint> rows[] = {
      {agTopLeft, {0, 0}},     {agTopCenter, {40, 0}},     {agTopRight, {80, 0}},
      {agCenterLeft, {0, 10}}, {agCenter, {40, 10}},       {agCenterRight, {80, 10}},
      {agBottomLeft, {0, 20}}, {agBottomCenter, {40, 20}}, {agBottomRight, {80, 20}},
  };
  for (const auto& [position, expected] : rows) {
    SCOPED_TRACE(EnumName(position));
    positioner.SetPosition(position);
    EXPECT_TRUE(positioner.Execute());
    EXPECT_EQ(CursorPos(), origin + expected) << Ord(position);
  }
  EXPECT_TRUE(positioner.ExecuteEnh(5, 7));
  EXPECT_EQ(CursorPos(), origin + TPoint(5, 7));
  EXPECT_TRUE(positioner.ExecuteEnh(1000, 1000));
  EXPECT_EQ(CursorPos(), origin + TPoint(40, 10)) << "a point outside goes to the centre";
}

TEST_F(MouseTargetTest, WithoutATargetLeavesTheCursorAlone) {
  auto& positioner = Add<TVUXMousePositioner>();
  auto& fencer = Add<TVUXMouseFencer>();
  SetCursorPos(3, 4);
  for (TVUXMousePosStyle style : {mpDefaultButton, mpControl}) {
    SCOPED_TRACE(EnumName(style));
    positioner.SetStyle(style);
    fencer.SetStyle(style);
    EXPECT_FALSE(positioner.Execute());
    EXPECT_FALSE(fencer.Execute());
  }
  EXPECT_EQ(CursorPos(), TPoint(3, 4));
  button.SetDefault(true);
  positioner.SetStyle(mpDefaultButton);
  EXPECT_TRUE(positioner.Execute());
  EXPECT_EQ(CursorPos(), origin + TPoint(40, 10));
  positioner.SetControl(&button);
  button.Free();
  EXPECT_EQ(positioner.Control(), nullptr);
}

TEST_F(MouseTargetTest, FencesTheCursorUntilStopped) {
  auto& fencer = Add<TVUXMouseFencer>();
  fencer.SetStyle(mpClientArea);
  fencer.Init();  // which a loaded one does by itself
  SetCursorPos(0, 0);
  EXPECT_TRUE(fencer.Execute());
  const TPoint client = form->ClientOrigin();
  EXPECT_EQ(CursorPos(), client) << "a cursor outside goes to the top-left corner";
  RECT clip{};
  GetClipCursor(&clip);
  EXPECT_EQ(TRect(clip), TRect(client, form->ClientRect().Size()));
  SetCursorPos(client.x + 50, client.y + 60);
  const TRect own(client, TSize(100, 100));
  EXPECT_TRUE(fencer.ExecuteEnh(own));
  EXPECT_EQ(CursorPos(), client + TPoint(50, 60)) << "a cursor inside stays";
  SendMessageA(form->Handle(), WM_CANCELMODE, 0, 0);
  GetClipCursor(&clip);
  EXPECT_NE(TRect(clip), own) << "cancelling a mode lets the cursor go";
}

TEST_F(MouseTargetTest, ActsOnlyOnTheFirstActivation) {
  auto& positioner = Add<TVUXMousePositioner>();
  positioner.SetStyle(mpControl);
  positioner.SetControl(&button);
  positioner.SetAutoActive(true);
  positioner.Init();
  SetCursorPos(3, 4);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(CursorPos(), origin + TPoint(40, 10));
  SetCursorPos(3, 4);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(CursorPos(), TPoint(3, 4));
}

}  // namespace
}  // namespace vux
