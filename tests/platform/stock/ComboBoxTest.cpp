#include <tests/support/FormTest.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/ComboBox.h>

namespace vux {
namespace {

using enum TComboBoxStyle;

struct TComboCase {
  const char* name;
  TComboBoxStyle style;
  int font_height;
  int item_height;
};

constexpr TComboCase kComboCases[] = {
    {"drop-down", csDropDown, -11, 16},
    {"drop-down with a large font", csDropDown, -20, 16},
    {"list with a large font", csDropDownList, -20, 30},
    {"owner-drawn with small items", csOwnerDrawFixed, -11, 10},
    {"owner-drawn with high items", csOwnerDrawFixed, -11, 30},
    {"variable with high items", csOwnerDrawVariable, -20, 30},
};

using ComboBoxTest = test::TFormTest;

TEST_F(ComboBoxTest, KnowsTheHeightOfItsWindowBeforeItHasOne) {
  for (const TComboCase& row : kComboCases) {
    SCOPED_TRACE(row.name);
    TComboBox& box = *Create<TComboBox>(form.Get());
    box.SetStyle(row.style);
    box.Font().SetHeight(row.font_height);
    box.SetItemHeight(row.item_height);
    box.SetHeight(50);
    box.Constraints().SetMaxHeight(1);
    const int height = box.Height();

    box.SetParent(form.Get());
    box.HandleNeeded();
    EXPECT_EQ(box.Height(), height);
    box.SetHeight(50);
    EXPECT_EQ(box.Height(), height);
    box.Free();
  }
}

TEST_F(ComboBoxTest, TakesTheSystemsHeightOnceLoaded) {
  auto& placed = Add<TComboBox>(Bounds(8, 8, 100, 21));
  placed.SetStyle(csOwnerDrawFixed);
  placed.SetItemHeight(24);
  const TOwned<TComboBox> loaded = CreateOwned<TComboBox>();
  ReadComponentText(
      "object Box: TComboBox Height = 80 Style = csOwnerDrawFixed ItemHeight = 24 Constraints.MaxHeight = 1 end",
      *loaded);
  EXPECT_EQ(loaded->Height(), placed.Height());
}

}  // namespace
}  // namespace vux
