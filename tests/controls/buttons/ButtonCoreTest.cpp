// What the push button and the graphic buttons share.

#include <tests/controls/buttons/ButtonProbes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ActionList.h>

namespace vux::test {
namespace {

template <class Button>
class ButtonCoreTest : public TFormTest {
 protected:
  ButtonCoreTest() {
    button.OnClick = [this](TObject*) { ++clicks; };
  }

  Button& button = Add<Button>(Bounds(20, 20, 80, 30));
  int clicks = 0;
};

using TButtonTypes = testing::Types<TVUXButton, TVUXSpeedButton>;
TYPED_TEST_SUITE(ButtonCoreTest, TButtonTypes);

TYPED_TEST(ButtonCoreTest, ClicksByMouseAndAcceleratorButNotByAReleaseOutside) {
  this->button.SetCaption("&Go");
  Click(this->button);
  DoubleClick(this->button);
  PressKey('G', {TShiftKey::ssAlt});
  Drag(this->button, {10, 10}, {120, 10});
  EXPECT_EQ(this->clicks, 4);
}

TYPED_TEST(ButtonCoreTest, AHandlerMayFreeTheButton) {
  TManualTimers timers;
  for (const bool repeats : {false, true}) {
    SCOPED_TRACE(repeats ? "repeated click" : "single click");
    const TWeakRef<TypeParam> doomed = &this->template Add<TypeParam>(Bounds(20, 80, 80, 30));
    doomed->SetRepeatedClick(repeats);
    doomed->OnClick = [&](TObject*) { doomed->Free(); };
    MoveMouse(*doomed);
    MouseDown();
    timers.Advance(700);
    MouseUp();
    EXPECT_EQ(doomed.Get(), nullptr);
  }
}

TYPED_TEST(ButtonCoreTest, RepeatsOnlyWhileHeldOverTheButton) {
  TManualTimers timers;
  this->button.SetRepeatedClick(true);
  MoveMouse(this->button);
  MouseDown();
  const int at_press = this->clicks;
  timers.Advance(450);
  EXPECT_EQ(this->clicks, at_press);
  timers.Advance(250);
  EXPECT_EQ(this->clicks, at_press + 3);
  MoveMouse(this->button, TPoint(150, 10));
  timers.Advance(300);
  MoveMouse(this->button);
  MouseUp();
  timers.Advance(700);
  EXPECT_EQ(this->clicks, 4);  // one for the press or for the release
}

TYPED_TEST(ButtonCoreTest, AHandlerCanEndTheRepeats) {
  TManualTimers timers;
  const struct {
    const char* name;
    std::function<void()> end;
  } kEndings[] = {{"no repeats", [&] { this->button.SetRepeatedClick(false); }},
                  {"disabled", [&] { this->button.SetEnabled(false); }},
                  {"capture taken", [&] { this->form->SetMouseCapture(true); }}};
  for (const auto& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    this->clicks = 0;
    this->button.SetEnabled(true);
    this->button.SetRepeatedClick(true);
    this->button.OnClick = [&](TObject*) {
      ++this->clicks;
      ending.end();
    };
    MoveMouseAway();
    MoveMouse(this->button);
    MouseDown();
    timers.Advance(1000);
    EXPECT_EQ(this->clicks, 1);
    MouseUp();
  }
}

TYPED_TEST(ButtonCoreTest, TheMenuOpensBelowOrBeside) {
  auto& menu = this->template Add<TMenuProbe>();
  this->button.SetDropDownMenu(&menu);
  this->button.SetDropDownIndent(5);
  Click(this->button);
  this->button.SetDropDownRight(true);
  Click(this->button);
  EXPECT_EQ(menu.places, (std::vector{this->button.ClientToScreen({5, 30}), this->button.ClientToScreen({80, 5})}));
}

TYPED_TEST(ButtonCoreTest, SurvivesWhatOnDropDownDoes) {
  auto menu = CreateOwned<TMenuProbe>();
  this->button.SetDropDownMenu(menu.Get());
  this->button.OnDropDown = [](TObject*) { throw EAbort(); };
  EXPECT_THROW(this->button.DropDown(), EAbort);
  this->button.OnDropDown = [&](TObject*) { menu.Reset(); };
  this->button.DropDown();
  EXPECT_FALSE(menu);
  EXPECT_EQ(this->button.DropDownMenu(), nullptr);
}

TYPED_TEST(ButtonCoreTest, AnActionReplacesOnlyItsOwnGlyph) {
  auto& images = this->template Add<TImageList>();
  for (const TColor color : {clRed, clLime}) images.Add(Swatch({16, 16}, color));
  auto& actions = this->template Add<TActionList>();
  actions.SetImages(&images);
  auto& action = this->template Add<TAction>();
  action.SetActionList(&actions);
  action.SetImageIndex(0);
  const auto shown = [&] { return this->button.Glyph().Empty() ? clNone : PixelAt(this->button.Glyph(), 8, 8); };

  this->button.SetAction(&action);
  action.SetCaption("Changed");
  EXPECT_EQ(shown(), clRed);
  action.SetImageIndex(1);
  EXPECT_EQ(shown(), clLime);
  action.SetImageIndex(-1);
  EXPECT_EQ(shown(), clNone);
  this->button.SetGlyph(Swatch({16, 16}, clBlue));
  action.SetImageIndex(0);
  EXPECT_EQ(shown(), clBlue);
}

TYPED_TEST(ButtonCoreTest, GlyphAndImageListExcludeEachOther) {
  auto& list = this->template Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(Swatch({16, 16}, clRed, clWhite));
  this->button.SetImageList(&list);
  EXPECT_EQ(CountPixels(CaptureScreen(this->button), clRed), 8 * 16);
  this->button.SetListIndex(1);
  EXPECT_TRUE(this->button.Glyph().Empty());
  this->button.SetGlyph(Swatch({16, 16}, clBlue, clWhite));
  EXPECT_EQ(this->button.ImageList(), nullptr);
  EXPECT_EQ(CountPixels(CaptureScreen(this->button), clBlue), 8 * 16);
}

TYPED_TEST(ButtonCoreTest, AnAngleAndARasterFontDriveEachOtherOut) {
  TFont raster;
  for (const char* name : {"Small Fonts", "Fixedsys", "Courier", "MS Sans Serif"}) {
    if (VUXIsTrueTypeFont(raster)) raster.SetName(name);
  }
  if (VUXIsTrueTypeFont(raster)) GTEST_SKIP() << "no raster font is installed";
  this->button.SetFont(raster);
  this->button.FontFX().SetAngle(45);
  EXPECT_EQ(this->button.Font().Name(), "Arial");
  this->button.SetFont(raster);
  EXPECT_EQ(this->button.FontFX().Angle(), 0);
}

TYPED_TEST(ButtonCoreTest, AnInheritedFontBecomesItsOwn) {
  this->form->Font().SetColor(clRed);
  EXPECT_EQ(this->button.Font().Color(), clRed);
  EXPECT_FALSE(this->button.ParentFont());
}

}  // namespace
}  // namespace vux::test
