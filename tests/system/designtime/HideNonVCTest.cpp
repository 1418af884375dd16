/*
 * Checks a design-time component that moves the icons of non-visual components out of sight and
 * brings them back when it is freed. The fixture builds plain windows of class TContainer to play
 * the designer's icons, matched to components by their order. VUXRemoveContainer hides an icon at
 * (-40, 0), and the component's Tag can hold the place to which it returns.
 */
#include <tests/support/FormTest.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/stock/Button.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/designtime/VUXHideNonVC.h>

#include <vector>

namespace vux {
namespace {

/// A designed form with two stop watches and the hiding component, and icon windows for the three as the designer
/// keeps them: the newest first.
class HideNonVCTest : public test::TFormTest {
 protected:
  // The member initialisers below run before this body, so the three components and the empty
  // `icons` list exist by the time the windows are made.
  HideNonVCTest() {
    WNDCLASSA type{};
    type.lpfnWndProc = DefWindowProcA;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "TContainer";
    RegisterClassA(&type);
    form->SetDesigning(true);
    for (int made = 0; made < 3; ++made) {
      const HWND icon = CreateWindowExA(0, "TContainer", "", WS_CHILD | WS_VISIBLE, 8, 8, defComWidth, defComWidth,
                                        form->Handle(), nullptr, nullptr, nullptr);
      // Raising each new window puts the newest on top, the same order that inserting at the front
      // gives `icons`.
      SetWindowPos(icon, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      icons.insert(icons.begin(), icon);
    }
  }

  TPoint PlaceOf(HWND icon) const {
    RECT rect;
    GetWindowRect(icon, &rect);
    // A RECT has the layout of two POINTs, so one call turns both corners from screen into client
    // coordinates.
    MapWindowPoints(nullptr, form->WindowHandle(), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top};
  }

  TVUXStopWatch& first = Add<TVUXStopWatch>();
  TVUXStopWatch& second = Add<TVUXStopWatch>();
  TVUXHideNonVC& hider = Add<TVUXHideNonVC>();
  std::vector<HWND> icons;  // of hider, second and first
};

TEST_F(HideNonVCTest, FreeingItBringsTheHiddenIconsBack) {
  // Indexes count from the newest: the hider is 0, `second` 1 and `first` 2, as in `icons`.
  EXPECT_EQ(VUXGetNonVCIndex(*form, &first), 2);
  for (TVUXStopWatch* watch : {&first, &second}) {
    watch->SetDesignInfo(defHideX);
    VUXRemoveContainer(*form, *watch);
  }
  // The tag packs the place to return to, x in the low word and y in the high one. Read as signed,
  // 40000 would be -25536 and the icon would come back far to the left. `second` keeps a tag of 0
  // and so returns to (0, 0).
  first.SetTag(MAKELONG(40000, 12));
  EXPECT_EQ(PlaceOf(icons[2]), TPoint(-40, 0));
  EXPECT_EQ(PlaceOf(icons[1]), TPoint(-40, 0));

  hider.Free();
  // The halves are unsigned: far to the right, where the system stops windows at 32767, and not to the left.
  EXPECT_GE(PlaceOf(icons[2]).x, 32767);
  EXPECT_EQ(PlaceOf(icons[2]).y, 12);
  EXPECT_EQ(first.DesignInfo(), MAKELONG(40000, 12));
  // The tag is used up by the return and cleared.
  EXPECT_EQ(first.Tag(), 0);
  EXPECT_EQ(PlaceOf(icons[1]), TPoint(0, 0));
  EXPECT_EQ(second.DesignInfo(), 0);
}

TEST_F(HideNonVCTest, IconsWithCaptionsAreRefused) {
  // The extra 14 pixels of height make this icon look like one with a caption. The other icons
  // keep their size, so `first` can still be hidden below.
  SetWindowPos(icons[1], nullptr, 0, 0, defComWidth, defComWidth + 14, SWP_NOMOVE | SWP_NOZORDER);
  try {
    VUXRemoveContainer(*form, second);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.Message()),
              "TVUXHideNonVC: Display of component caption in designmode is activated.\r"
              "Please disable this option or remove TVUXHideNonVC component.");
  }
  VUXRemoveContainer(*form, first);
  EXPECT_EQ(PlaceOf(icons[2]), TPoint(-40, 0));
  EXPECT_THROW(Add<TVUXHideNonVC>(), VUXEOneInstError);
}

TEST_F(HideNonVCTest, WithoutTagInfoHiddenIconsComeBackToTheCorner) {
  // With this off the tag is neither read nor cleared: the icon returns to (0, 0) and the tag
  // keeps its value.
  hider.SetUseTagInfo(false);
  first.SetTag(MAKELONG(30, 40));
  first.SetDesignInfo(defHideX);
  VUXRemoveContainer(*form, first);
  hider.Free();
  EXPECT_EQ(PlaceOf(icons[2]), TPoint(0, 0));
  EXPECT_EQ(first.DesignInfo(), 0);
  EXPECT_EQ(first.Tag(), MAKELONG(30, 40));
}

TEST_F(HideNonVCTest, ToldOfEachNewIconComponent) {
  std::vector<TComponent*> told;
  hider.OnNewComponent = [&](TObject* sender, TComponent* component) {
    EXPECT_EQ(sender, &hider);
    told.push_back(component);
  };
  auto& watch = Add<TVUXStopWatch>();
  // A button is a visual control without an icon, so it must not be reported.
  Add<TButton>(Bounds(8, 8, 75, 25));
  EXPECT_EQ(told, std::vector<TComponent*>{&watch});
}

}  // namespace
}  // namespace vux
