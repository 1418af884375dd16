/*
 * Checks what the process-wide tables hold once the IDE and package initializations have run: the
 * component palette, the class registry, the class groups and the property categories. The fixture
 * performs that startup as a member, so it is complete before a test body begins. Two helpers turn
 * a page name into its page and a page into the class names on it, which lets the expectations
 * compare plain names in palette order.
 */
#include <gtest/gtest.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/PropInfo.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/system/application/VUXStopWatch.h>

#include <algorithm>
#include <set>

namespace vux {
namespace {

// gtest builds a new fixture for each test, so the startup runs anew each time and is undone, as
// far as its destructor does so, before the next test starts.
class RegistrationTest : public testing::Test {
 protected:
  // The braces evaluate from left to right, so the initializations of the IDE are fetched before
  // those of the package.
  const TStartup startup_{IdeInitializations(), PackageInitializations()};
};

// Finds a page by its exact name, or gives null when there is none. The result points into the
// page sequence itself, so it must not be kept across a change of the palette.
const TPalettePage* FindPage(std::string_view name) {
  const auto& pages = PalettePages();
  const auto found = std::ranges::find(pages, name, &TPalettePage::name);
  return found != pages.end() ? &*found : nullptr;
}

// Keeps the order of the entries, so the first and last name are those of the first and last
// entry. The views refer to the names held by the class types.
std::vector<std::string_view> NamesOn(const TPalettePage& page) {
  std::vector<std::string_view> names;
  for (const TPaletteEntry& entry : page.entries) names.push_back(entry.type.Name());
  return names;
}

TEST_F(RegistrationTest, PutsTheComponentsOnTenPagesInTheirOrder) {
  const std::vector<std::string_view> filled = {CTRL_STANDARD,   CTRL_EDIT, CTRL_EXTENDED,  CTRL_DIALOG, CTRL_SYSTEM,
                                                CTRL_MULTIMEDIA, CTRL_FORM, CTRL_CONTAINER, CTRL_SHELL,  CTRL_LIST};
  for (std::string_view name : filled) EXPECT_NE(FindPage(name), nullptr) << name;
  // These page names exist as constants, yet no component may put such a page on the palette.
  for (std::string_view unused : {CTRL_DATABASE, CTRL_EDIT_LABELED, CTRL_V3COMP, CTRL_WEB20}) {
    EXPECT_EQ(FindPage(unused), nullptr) << unused;
  }
  // The whole vector is compared, so a component added, removed or moved on this page fails the
  // test.
  const auto form_page = NamesOn(*FindPage(CTRL_FORM));
  EXPECT_EQ(form_page, (std::vector<std::string_view>{"TVUXForm", "TVUXBack", "TVUXFormFill", "TVUXFormShadow",
                                                      "TVUXFormStyler"}));
  // For this page just the two ends are fixed; components between them may change.
  EXPECT_EQ(NamesOn(*FindPage(CTRL_STANDARD)).front(), "TVUXSimpleLabel");
  EXPECT_EQ(NamesOn(*FindPage(CTRL_STANDARD)).back(), "TVUXScrollBar");
  EXPECT_EQ(NamesOn(*FindPage(CTRL_SHELL)), std::vector<std::string_view>{"TVUXStarter"});
  EXPECT_EQ(NamesOn(*FindPage(CTRL_EDIT)),
            (std::vector<std::string_view>{"TVUXEdit", "TVUXMemo", "TVUXMaskEdit", "TVUXSpinEdit", "TVUXBrowseEdit",
                                           "TVUXColorEdit", "TVUXFileOpenEdit", "TVUXFileSaveEdit"}));
}

TEST_F(RegistrationTest, GivesEveryComponentAnIconOfItsOwn) {
  std::set<std::vector<std::string>> pictures;
  int count = 0;
  for (const TPalettePage& page : PalettePages()) {
    // Pages whose name lacks this prefix belong to others and count neither as components nor as
    // pictures.
    if (!page.name.starts_with("VUX ")) continue;
    for (const TPaletteEntry& entry : page.entries) {
      SCOPED_TRACE(entry.type.Name());
      ++count;
      // Stops the test here, since there would be nothing to load for an empty icon.
      ASSERT_FALSE(entry.icon.empty()) << entry.type.Name();
      const TBitmap icon = LoadArtwork(entry.icon);
      EXPECT_EQ(icon.Width(), kPaletteIconSize);
      EXPECT_EQ(icon.Height(), kPaletteIconSize);
      // The whole picture text is the key. Two components with the same artwork fall together in
      // the set: 98 components with 97 different pictures would fail the last comparison.
      pictures.insert(std::vector<std::string>(entry.icon.begin(), entry.icon.end()));
    }
  }
  // An exact number, to be adjusted whenever a component joins or leaves the palette. It also
  // keeps the comparison below from passing on an empty palette.
  EXPECT_EQ(count, 98);
  EXPECT_EQ(static_cast<int>(pictures.size()), count);
}

TEST_F(RegistrationTest, GroupsTheNonVisualComponentsWithTheWindowedControls) {
  EXPECT_EQ(ClassGroupOf(TVUXStopWatch::StaticClass()), &TWinControl::StaticClass());
  // The visual label has no group, unlike the stop watch, which is tied to the windowed controls.
  EXPECT_EQ(ClassGroupOf(TVUXLabel::StaticClass()), nullptr);
}

TEST_F(RegistrationTest, StreamsTheWizardPageThoughNoPageOffersIt) {
  // Being found by name and being offered on a page are separate matters: the class must be
  // registered, and still have no palette entry.
  EXPECT_NO_THROW(FindClass("TVUXAssistPage"));
  EXPECT_EQ(FindPaletteEntry(FindClass("TVUXAssistPage").Info()), nullptr);
}

// A form of the program may hold any class of the library, whether an editor dialog has been open or not.
TEST_F(RegistrationTest, ReadsFormsWithTheClassesThatNoPageOffers) {
  for (const std::string_view name : {"TVUXExtSpinEdit", "TVUXAlarmObject", "TVUXFormStyler"}) {
    EXPECT_NO_THROW(FindClass(name)) << name;
  }
}

TEST_F(RegistrationTest, SortsTheLibrarysPropertiesIntoCategories) {
  const auto categories = [](const TClassInfo& type, std::string_view property) {
    // The property is dereferenced unchecked, so the name passed in must be one that the class
    // has.
    const auto found = CategoriesOf(type, *type.FindProperty(property));
    return std::vector<std::string>(found.begin(), found.end());
  };
  using TNames = std::vector<std::string>;
  // The order of the categories is compared as well, and one property can be in several.
  EXPECT_EQ(categories(TVUXLabel::StaticClass(), "Bevel"), (TNames{"Visual", "Wexolan"}));
  EXPECT_EQ(categories(TVUXLabel::StaticClass(), "About"), (TNames{"Wexolan"}));
}

}  // namespace
}  // namespace vux
