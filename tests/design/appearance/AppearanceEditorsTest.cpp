/*
 * Opens the real editor dialogs for appearance objects, works them as a user would, and checks
 * what ends up in the edited object. A prepared answer has to exist before the editor is called,
 * because the call returns only when its dialog closes; the answer then runs the test's steps and
 * presses OK unless told to press Cancel. Most editors go through one table, where published
 * values are compared as text before and after. Editors with views, pages or linked controls have
 * tests of their own.
 */
#include <tests/design/appearance/EditorTest.h>
#include <tests/support/SampleValues.h>
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/PageControl.h>

#include <set>
#include <sstream>

namespace vux {
namespace {

/// Every published value of an object, as Name=Value lines.
std::string Values(const TObject& object) {
  std::string text;
  for (const TPropInfo& property : object.ClassType().Properties()) {
    // Sub-objects and values that are not ordinal, such as strings, are left out, so a change to
    // them goes unnoticed here.
    if (property.is_sub_object || !property.type->IsOrdinal()) continue;
    text += std::string(property.name) + '=' + test::ValueText(*property.type, property.Get(object)) + ' ';
  }
  return text;
}

/// Types a number into a numeric edit of the dialog, over what it shows.
void TypeNumber(TForm& dialog, std::string_view edit, std::string_view number) {
  auto& control = dialog.Get<TCustomEdit>(edit);
  // Shown first, because a control that isn't visible can't take the focus.
  control.Show();
  control.SetFocus();
  // With everything selected the typed digits replace the old number instead of being added to it.
  control.SelectAll();
  test::TypeText(number);
}

void Choose(TForm& dialog, std::string_view combo, int item) {
  auto& control = dialog.Get<TWinControl>(combo);
  control.Show();
  test::ChooseItem(control, item);
}

void Toggle(TForm& dialog, std::string_view check_box) {
  auto& control = dialog.Get<TControl>(check_box);
  control.Show();
  test::Click(control);
}

// One row of the table. Make builds a fresh object for each run, edit opens the dialog on it and
// returns whether it was confirmed, and act works the controls in between.
struct TEditorCase {
  const char* name;
  std::function<std::unique_ptr<TPersistent>()> make;
  std::function<bool(TPersistent&)> edit;
  std::function<void(TForm&)> act;
  std::vector<std::string> changes;  ///< lines of Values that OK changes
};

// Builds a factory for T that applies the optional setup to each new object. The setup is copied
// into the factory, so it may be a temporary.
template <class T>
std::function<std::unique_ptr<TPersistent>()> Make(std::function<void(T&)> setup = {}) {
  return [setup] {
    auto object = std::make_unique<T>();
    if (setup) setup(*object);
    return object;
  };
}

// Adapts an editor routine for one type to the common signature of the table. The cast is
// unchecked, so a row must create the same type that its routine edits.
template <class T>
std::function<bool(TPersistent&)> Through(bool (*routine)(T&)) {
  return [routine](TPersistent& object) { return routine(static_cast<T&>(object)); };
}

// The changes are compared as a set, so their order within a row doesn't matter. They must be
// complete, though: a published ordinal value that changes without being listed fails the test.
const TEditorCase kCases[] = {
    {"Shadow",
     Make<TVUXShadow>(),
     Through(VUXCPGetShadow),
     [](TForm& dialog) {
       Choose(dialog, "Style", 2);
       TypeNumber(dialog, "Depth", "12");
     },
     {"Depth=12", "Style=hssTracing"}},
    {"SimpleBevel",
     Make<TVUXSimpleBevel>(),
     Through(VUXCPGetSimpleBevel),
     [](TForm& dialog) {
       Choose(dialog, "Style", 2);
       TypeNumber(dialog, "Width", "3");
     },
     {"Width=3", "Style=sbOffset"}},
    {"Teeth",
     Make<TVUXTeeth>(),
     Through(VUXCPGetTeeth),
     [](TForm& dialog) {
       Choose(dialog, "Direction", 3);
       // With SetPerCount off the object also ends up with a Width and Height of 7, although
       // neither was typed.
       Toggle(dialog, "SetPerCount");
     },
     {"Direction=tdUp", "SetPerCount=False", "Width=7", "Height=7"}},
    {"SmallBar",
     Make<TVUXSmallBar>(),
     Through(VUXCPGetSmallBar),
     [](TForm& dialog) {
       TypeNumber(dialog, "BarCount", "300");  // more than the bar can count
       // The edit corrects the number while the dialog is still open, so the user sees the value
       // that will be stored.
       EXPECT_EQ(dialog.Get<TControl>("BarCount").Text(), "255");
       Toggle(dialog, "AutoSize");
     },
     {"AutoSize=False", "BarCount=255"}},
    {"Transparent",
     Make<TVUXTransparent>(),
     Through(VUXCPGetTransparent),
     [](TForm& dialog) {
       Choose(dialog, "Mode", 2);
       EXPECT_EQ(dialog.Get<TControl>("Description").Caption(),
                 "Replaces the transparent Color of the Bitmap with Color");
     },
     {"Mode=tpTransparentColor"}},
    {"FxCaption",
     Make<TVUXFxCaption>([](auto& fx) { fx.SetPosXY(7, 9); }),
     Through(VUXCPGetFontFx),
     [](TForm& dialog) {
       TypeNumber(dialog, "LightDepth", "4");
       // The 90 goes in first so that the 0 checked below must come from the full turn of 360, not
       // from what the edit showed at the start.
       TypeNumber(dialog, "Angle", "90");
       TypeNumber(dialog, "Angle", "360");
       EXPECT_EQ(dialog.Get<TControl>("Angle").Text(), "0");
       EXPECT_EQ(dialog.Caption(), "FxCaption-Editor");
     },
     {"LightDepth=4"}},
    {"ButtonLayout",
     Make<TVUXButtonLayout>(),
     Through(VUXCPGetButtonLayout),
     [](TForm& dialog) {
       Toggle(dialog, "Arrow");
       TypeNumber(dialog, "ArrowSize", "5");
       TypeNumber(dialog, "OffsetX", "12");
     },
     {"Arrow=True", "ArrowSize=5", "OffsetX=12"}},
};

// Splits at white space, which matches the blank that Values puts after each entry. The set also
// supplies the sorted order that set_difference needs.
std::set<std::string> Lines(const std::string& values) {
  std::set<std::string> lines;
  std::istringstream stream(values);
  for (std::string line; stream >> line;) lines.insert(line);
  return lines;
}

class AppearanceEditorsTest : public test::TFormTest, public testing::WithParamInterface<TEditorCase> {};

TEST_P(AppearanceEditorsTest, OKStoresWhatTheUserChangedAndCancelNothing) {
  const TEditorCase& row = GetParam();
  const auto original = row.make();
  const std::set<std::string> before = Lines(Values(*original));
  // Each round edits an object of its own, so the values from one can't leak into the other.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "OK" : "Cancel");
    const auto object = row.make();
    // Must stay alive until the editor has returned, as it answers the dialog that the next line
    // opens.
    const auto answer = test::AnswerDialog<TForm>(row.act, confirm ? "OK" : "Cancel");
    EXPECT_EQ(row.edit(*object), confirm);
    std::set<std::string> changed;
    // Keeps the entries that the untouched object doesn't have. The property names are the same on
    // both sides, so each changed value shows up once, with its new value.
    std::ranges::set_difference(Lines(Values(*object)), before, std::inserter(changed, changed.end()));
    EXPECT_EQ(changed,
              confirm ? std::set<std::string>(row.changes.begin(), row.changes.end()) : std::set<std::string>());
    // The position is checked separately after Cancel and OK, whether or not it is among the
    // published values.
    if (const auto* fx = dynamic_cast<const TVUXFxCaption*>(object.get())) EXPECT_EQ(fx->PosX(), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, AppearanceEditorsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using AppearanceEditorTest = test::TFormTest;

TEST_F(AppearanceEditorTest, APredefinedLEDColourSetsBothColoursAndLeavesTheComboEmpty) {
  TVUXLED led;
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    // Each choice empties the combo again, so the keys start from nothing.
    auto& predefined = dialog.Get<TVUXComboBox>("Predefined");
    predefined.SetItemIndex(1);
    predefined.SetFocus();
    test::PressKey(VK_DOWN);
    // A predefined entry is only a shortcut for two colours. The combo goes back to showing
    // nothing, and the colours are all that is kept.
    EXPECT_EQ(dialog.Get<TVUXComboBox>("Predefined").ItemIndex(), -1);
  });
  EXPECT_TRUE(VUXCPGetLED(led));
  const TVUXLightColors red = VUXGetLightColors(TVUXLightColor::lcRed);
  // The predefined colour is a pair: its light shade is for the lit state and its dark one for the
  // unlit state.
  EXPECT_EQ(led.ActiveColor(), red.Light);
  EXPECT_EQ(led.InActiveColor(), red.Dark);
}

TEST_F(AppearanceEditorTest, ResetShowsTheDefaults) {
  TVUXShadow shadow;
  // Moves the depth away from its default, or Reset would have nothing to show.
  shadow.SetDepth(20);
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    test::Click(dialog.Get<TControl>("Reset"));
    EXPECT_EQ(dialog.Get<TControl>("Depth").Text(), std::to_string(TVUXShadow().Depth()));
  });
  // Reset only fills the controls; the object gets the defaults because the dialog is then
  // confirmed with OK.
  EXPECT_TRUE(VUXCPGetShadow(shadow));
  EXPECT_EQ(Values(shadow), Values(TVUXShadow()));
}

TEST_F(AppearanceEditorTest, TheValuePickersAnswerTheChoiceOrNothing) {
  {
    // The block ends this answer before the next one is set up, so each dialog meets only its own.
    const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) { Choose(dialog, "Shape", 10); });
    EXPECT_EQ(VUXCPPickShape(TVUXShapeType::stEllipse), TVUXShapeType::stStar);
  }
  {
    const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) { Choose(dialog, "Style", 3); }, "Cancel");
    // The entry chosen before Cancel is dropped, and the result is no value at all, not the style
    // passed in.
    EXPECT_EQ(VUXCPPickBitmapStyle(TVUXBitmapStyle::sbTile), std::nullopt);
  }
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) { Choose(dialog, "Style", 3); });
  EXPECT_EQ(VUXCPGetBitmapStyle(TVUXBitmapStyle::sbTile), TVUXBitmapStyle::sbStretch);
}

TEST_F(AppearanceEditorTest, Font3DHidesTheAngle) {
  TVUX3DCaption effect;
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    EXPECT_EQ(dialog.Caption(), "3DCaption-Editor");
    // The control does exist in this dialog, so looking it up works; it is merely not visible.
    EXPECT_FALSE(dialog.Get<TControl>("Angle").Visible());
    Choose(dialog, "Style", 2);
  });
  EXPECT_TRUE(VUXCPGetFont3D(effect));
  EXPECT_EQ(effect.Style(), TVUXThreeDStyle::tdRaised);
}

TEST_F(AppearanceEditorTest, TheBevelsBorderShowsOnEveryPageAndTheModeOpensItsPage) {
  TVUXBevel bevel;
  // The mode decides which page is open at the start, so it is set before the dialog appears.
  bevel.SetMode(TVUXBevelMode::bmEdge);
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    auto& pages = dialog.Get<TPageControl>("Pages");
    EXPECT_EQ(pages.ActivePage()->Name(), "EdgedPage");
    EXPECT_TRUE(dialog.Get<TVUXButtonControl>("EdgeMode").Checked());
    // Each page has its own controls for the same border, told apart by the suffix of their names.
    // A change on this page must show on the other two at once.
    dialog.Get<TVUXColorComboBox>("BorderColorEdge").SetSelectedColor(clTeal);
    TypeNumber(dialog, "BorderInnerWidthEdge", "3");
    for (const char* page : {"Standard", "Custom"}) {
      SCOPED_TRACE(page);
      EXPECT_EQ(dialog.Get<TVUXColorComboBox>(std::string("BorderColor") + page).SelectedColor(), clTeal);
      EXPECT_EQ(dialog.Get<TControl>(std::string("BorderInnerWidth") + page).Text(), "3");
    }
    Toggle(dialog, "LeftLine");
    // The page has to be active before its mode box can be clicked. Choosing the mode there must
    // keep the border values entered on the edge page.
    pages.SetActivePageIndex(1);
    Toggle(dialog, "StandardMode");
  });
  EXPECT_TRUE(VUXCPGetBevel(bevel));
  EXPECT_EQ(bevel.Mode(), TVUXBevelMode::bmStandard);
  EXPECT_EQ(bevel.BorderColor(), clTeal);
  EXPECT_EQ(bevel.BorderInnerWidth(), 3);
  // Compared with a new bevel, so the test holds whether the left side is on or off by default.
  EXPECT_EQ(bevel.BorderSides().Contains(TVUXFrameSide::fsLeft),
            !TVUXBevel().BorderSides().Contains(TVUXFrameSide::fsLeft));
}

TEST_F(AppearanceEditorTest, TheGradientsViewsSwitchTwoColorsAndKeepTheList) {
  TVUXGradient gradient;
  gradient.SetColors({clRed, clLime, clBlue});
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    auto& view = dialog.Get<TControl>("View");
    auto& list = dialog.Get<TVUXColorListBox>("Colors");
    EXPECT_FALSE(list.Visible());
    test::Click(view);
    EXPECT_EQ(view.Caption(), "Std >>");
    EXPECT_TRUE(list.Visible());
    // Stops the steps here if the count is wrong, as the names below are read by index.
    ASSERT_EQ(list.Items().Count(), 3);
    // Joining the names checks all three colours and their order at once.
    EXPECT_EQ(list.GetColorName(0) + list.GetColorName(1) + list.GetColorName(2), "clRedclLimeclBlue");
    const TRect second = list.ItemRect(1);
    // Clicks just inside the left edge, halfway down the second row, to select lime for deletion.
    test::Click(list, TPoint(second.left + 4, (second.top + second.bottom) / 2));
    test::Click(dialog.Get<TControl>("Delete"));
    test::Click(view);
    EXPECT_FALSE(list.Visible());
    EXPECT_TRUE(dialog.Get<TControl>("EndColor").Visible());
    // Returns to the list so that the dialog closes in that view. TwoColors is therefore off, and
    // the list still has red and blue after the visit to the two colour view.
    test::Click(view);
  });
  EXPECT_TRUE(VUXCPGetGradient(gradient));
  EXPECT_FALSE(gradient.TwoColors());
  EXPECT_EQ(gradient.ColorList(), (std::vector<TColor>{clRed, clBlue}));
}

}  // namespace
}  // namespace vux
