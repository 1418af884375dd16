/*
 * Places components on a designed form and checks the menu texts their editors offer and what
 * running one of them does. Most cases work through the fixture's Place, Verbs and Run, where a
 * verb is named by its full text. Since many texts carry the current value, running a verb also
 * changes the text it is found by, so the menu is read again after each change. The last test goes
 * to the designer and the component editor directly, to cover the palette instead of chosen
 * classes.
 */
#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/design/DesignedForm.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/controls/shapes/VUXTeethShapeLabel.h>
#include <vux/design/components/VUXVerbEditor.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/pickers/VUXFontPickers.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>

namespace vux {
namespace {

using designer::TFormDesigner;
using TTexts = std::vector<std::string>;

using VerbsTest = test::TDesignedFormTest;

TEST_F(VerbsTest, OffersTheVerbsOfEachKindOfComponent) {
  struct TRow {
    const char* name;
    TClass type;
    TTexts verbs;
  };
  // Texts are compared whole and in order, on freshly placed components. A changed default
  // therefore fails a row just as a renamed verb does: a label that started with AutoSize off
  // would offer "AutoSize [False]". Spacing counts too, as in the double space of "ShowInActive
  // [True]".
  const TRow rows[] = {
      {"simple label",
       TClass::Of<TVUXSimpleLabel>(),
       {"Caption", "AutoSize [True]", "Color", "Font", "Font3D", "MultiLine [False]", "Transparent [True]"}},
      {"label",
       TClass::Of<TVUXLabel>(),
       {"Caption", "AutoSize [True]", "Color", "Font", "FontFX", "MultiLine [False]", "Transparent [True]", "Bevel"}},
      {"speed button",
       TClass::Of<TVUXSpeedButton>(),
       {"OnClick...", "Glyph", "Select Glyph", "Caption", "ButtonLayout", "Color", "Enabled [True]", "EnterColor",
        "EnterColorChange [False]", "Font", "FontFX"}},
      {"technical line",
       TClass::Of<TVUXTechnicalLine>(),
       {"Arrowed [False]", "Shadowed [False]", "Arrow Right", "Arrow Left", "Arrow Up", "Arrow Down"}},
      {"status bar",
       TClass::Of<TVUXStatusBar>(),
       {"Editor", "-", "Font", "Font3D", "Bevel", "-", "DateTime", "Caps", "Num", "Scroll", "System Info",
        "Normal Info"}},
      {"background", TClass::Of<TVUXBack>(), {"ImageList", "DefaultFill [True]", "Enabled [True]"}},
      {"form fill", TClass::Of<TVUXFormFill>(), {"FillObject", "DefaultFill [True]", "Enabled [True]", "ImageList"}},
      {"form shadow", TClass::Of<TVUXFormShadow>(), {"Shadow", "ShowInActive  [True]"}},
  };
  for (const TRow& row : rows) {
    EXPECT_EQ(Verbs(designer_.Place(row.type)), row.verbs) << row.name;
  }
  EXPECT_EQ(Verbs(Place<TVUXGlyphLabel>()).size(), 9u);
  const TTexts mm_button = Verbs(Place<TVUXMMButton>());
  // Stops the test on a wrong count, so that front() is not called on an empty list.
  ASSERT_EQ(mm_button.size(), 12u);
  EXPECT_EQ(mm_button.front(), "Select ButtonFace");
  EXPECT_EQ(Verbs(Place<TVUX3DEffectButton>()).front(), "Button-Editor");
}

TEST_F(VerbsTest, TogglesAndFixedSettingsChangeTheComponentAndTheMenu) {
  auto& label = Place<TVUXLabel>();
  // The bracket shows the present value, so this text fits only while AutoSize is on. Afterwards
  // the same verb, still at index 1, reads "[False]".
  Run(label, "AutoSize [True]");
  EXPECT_FALSE(label.AutoSize());
  EXPECT_EQ(Verbs(label)[1], "AutoSize [False]");

  auto& edge = Place<TVUXDrawEdge>(Bounds(8, 8, 120, 40));
  // A fixed setting changes several properties at once: the height drops from 40 to 3, the width
  // stays 120, and the top is the only side left.
  Run(edge, "Horizontal Line");
  EXPECT_EQ(edge.Height(), 3);
  EXPECT_EQ(edge.Width(), 120);
  EXPECT_EQ(edge.FrameSides(), TVUXFrameSides{TVUXFrameSide::fsTop});
  Run(edge, "Vertical Line");
  EXPECT_EQ(edge.Width(), 3);
  EXPECT_EQ(edge.FrameSides(), TVUXFrameSides{TVUXFrameSide::fsLeft});

  auto& bar = Place<TVUXScrollBar>();
  // The verb names the kind the bar has now, not the one it would switch to: running "Kind
  // (Horiz)" makes the bar vertical, and the text then reads "Kind (Vert)".
  ASSERT_EQ(Verbs(bar).back(), "Kind (Horiz)");
  Run(bar, "Kind (Horiz)");
  EXPECT_EQ(bar.Kind(), TVUXScrollBarKind::skVertical);
  EXPECT_EQ(Verbs(bar).back(), "Kind (Vert)");

  auto& line = Place<TVUXTechnicalLine>();
  Run(line, "Arrow Up");
  // The arrow points up because its sign sits at the start of a line that runs from top to bottom.
  EXPECT_EQ(line.LineType(), TVUXTechnicalLineTypes::lsStraightTopToBottom);
  EXPECT_EQ(line.SignPlaces(), TVUXSignPlaces::spStart);
  EXPECT_EQ(line.LineStartSign(), TVUXLineEndings::leOpenArrowUp);
  Run(line, "Arrowed [False]");
  EXPECT_EQ(Verbs(line)[0], "Arrowed [True]");

  auto& fonts = Place<TVUXFontComboBox>();
  const TVUXFontCBOptions before = fonts.Options();
  // The verb text is built from the state found, so the test does not depend on whether a new
  // combo box starts with this option.
  const bool had_true_type = before.Contains(TVUXFontCBOption::foTrueTypeOnly);
  Run(fonts, std::string("TrueTypeOnly") + std::string(BoolStr[had_true_type]));
  EXPECT_EQ(fonts.Options().Contains(TVUXFontCBOption::foTrueTypeOnly), !had_true_type);
  // With the toggled option taken out of both sets, the rest must be equal: the verb may touch no
  // other option.
  EXPECT_EQ(fonts.Options() - TVUXFontCBOptions{TVUXFontCBOption::foTrueTypeOnly},
            before - TVUXFontCBOptions{TVUXFontCBOption::foTrueTypeOnly});
}

TEST_F(VerbsTest, CountsVerbsByWhatTheComponentHas) {
  auto& list_box = Place<TVUXListBox>();
  // Clearing first makes the count independent of the sections a new list box brings along. With
  // one section "Items" leads the menu; the second section puts "Resize Sections..." in front.
  list_box.HeaderSections().Clear();
  list_box.HeaderSections().Add();
  EXPECT_EQ(Verbs(list_box).size(), 7u);
  EXPECT_EQ(Verbs(list_box).front(), "Items");
  list_box.HeaderSections().Add();
  EXPECT_EQ(Verbs(list_box).front(), "Resize Sections...");

  auto& graphic = Place<TVUXGraphicLabel>();
  graphic.SetAttributes({});
  EXPECT_EQ(Verbs(graphic).size(), 8u);
  // The perspective verb is run only after its attribute is set. It steps to another value instead
  // of toggling: from tpBird to tpFrog.
  graphic.SetAttributes({TVUXTransLabelAttributes::taPerspective});
  graphic.SetPerspective(TVUXPerspective::tpBird);
  Run(graphic, "Perspective (tpBird)");
  EXPECT_EQ(graphic.Perspective(), TVUXPerspective::tpFrog);

  const TTexts teeth_label = Verbs(Place<TVUXTeethShapeLabel>());
  EXPECT_EQ(teeth_label.size(), 6u);
  EXPECT_EQ(teeth_label.back(), "ShapeFill");
  auto& shape = Place<TVUXShapeControl>();
  shape.SetMode(TVUXShapeControlMode::scmTeethFill);
  EXPECT_EQ(Verbs(shape).size(), 5u);
  EXPECT_EQ(Verbs(shape).front(), "Teeth");

  auto& bar = Place<TVUXStatusBar>();
  // With the old style off, only three of the twelve entries expected of a new status bar in the
  // first test remain.
  bar.SetOldStyle(false);
  EXPECT_EQ(Verbs(bar), (TTexts{"Font", "Font3D", "Bevel"}));
}

/// Every class on the palette: its menu can be built, and its verb texts are there.
TEST_F(VerbsTest, BuildsTheMenuOfEveryPaletteClass) {
  for (const TPalettePage& page : PalettePages()) {
    if (!page.name.starts_with("VUX ")) continue;
    for (const TPaletteEntry& entry : page.entries) {
      TComponent& component = designer_.Place(entry.type);
      const auto editor = GetComponentEditor(component, designer_);
      // Stays 0 when GetVerbCount throws, so the failure is recorded, the text loop is skipped and
      // the next classes still get their turn.
      int count = 0;
      try {
        count = editor->GetVerbCount();
      } catch (const std::exception& error) {
        ADD_FAILURE() << entry.type.Name() << ": " << error.what();
      }
      for (int index = 0; index < count; ++index) EXPECT_FALSE(editor->GetVerb(index).empty()) << entry.type.Name();
    }
  }
}

}  // namespace
}  // namespace vux
