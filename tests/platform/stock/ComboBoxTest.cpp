/*
 * Checks the combo box against the system's own control, mainly in two respects. Its height
 * follows from style, font and item height, and must be right before a window exists. Its
 * drop-down event may free the box, although the system's control is still busy opening the list
 * at that moment.
 */
#include <tests/support/Faults.h>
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
    // Neither this height nor the limit of 1 below may count. Both are set so that a box that
    // obeys them gives itself away once its window exists.
    box.SetHeight(50);
    box.Constraints().SetMaxHeight(1);
    const int height = box.Height();

    box.SetParent(form.Get());
    box.HandleNeeded();
    // The height worked out without a window must equal the one that the system gives.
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
  // A box read from form text has to ignore the stored 80 as well and end up as high as the one
  // built in code.
  ReadComponentText(
      "object Box: TComboBox Height = 80 Style = csOwnerDrawFixed ItemHeight = 24 Constraints.MaxHeight = 1 end",
      *loaded);
  EXPECT_EQ(loaded->Height(), placed.Height());
}

TEST_F(ComboBoxTest, MayBeFreedByItsOnDropDown) {
  // The system's combo box opens the list only after it has told of it, and each of its parts may be the one that opens
  // it.
  struct TOpening {
    const char* name;
    TComboBoxStyle style;
    std::function<void(TComboBox&)> open;
  };
  const TOpening openings[] = {
      {"a click on the button", csDropDown, [](TComboBox& box) { test::Click(box, TPoint(box.Width() - 8, 8)); }},
      {"a click on the list", csDropDownList, [](TComboBox& box) { test::Click(box); }},
      {"Alt+Down in the edit part", csDropDown,
       [](TComboBox& box) {
         box.SetFocus();
         test::PressKey(VK_DOWN, {TShiftKey::ssAlt});
       }},
      {"F4 in the list", csDropDownList,
       [](TComboBox& box) {
         box.SetFocus();
         test::PressKey(VK_F4);
       }},
  };
  for (const TOpening& opening : openings) {
    SCOPED_TRACE(opening.name);
    // Turns null when the box is freed, so the test can ask about it afterwards.
    const TWeakRef box = &Add<TComboBox>(Bounds(8, 8, 120, 21));
    box->SetStyle(opening.style);
    box->Items().SetText("one\ntwo\nthree");
    box->OnDropDown = [&](TObject*) { box->Free(); };
    // Fetched now because the box can't be asked for its window once it is gone.
    const HWND window = box->Handle();
    // Passes every message on; it is there only to show that an outside subclass is detached when
    // the window ends.
    TWindowSubclass subclass([](TMessage& message) { TWindowSubclass::CallNext(message); });
    subclass.Attach(window);
    opening.open(*box);
    EXPECT_FALSE(box);
    test::Pump();
    test::ReleaseInput();
    // Use of the box after its end may show up only as a damaged heap, so the heaps are checked
    // after the pending messages.
    EXPECT_TRUE(test::HeapsAreSound());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(subclass.IsAttached()) << "a subclass of the window sees its end";
  }
}

}  // namespace
}  // namespace vux
