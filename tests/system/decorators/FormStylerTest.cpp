#include <tests/support/FormTest.h>
#include <vux/system/decorators/VUXFormStyler.h>

#include <array>

namespace vux {
namespace {

using FormStyler = test::TFormTest;
using enum TVUXFormStyleOption;

std::string WindowText(TForm& form) {
  std::array<char, 64> text{};
  GetWindowTextA(form.Handle(), text.data(), static_cast<int>(text.size()));
  return text.data();
}

TEST_F(FormStyler, TheTitleMovesWithTheOptionAndComesBackOnlyIfTaken) {
  form->SetCaption("Ledger");
  auto& styler = Add<TVUXFormStyler>();
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(*form), "Ledger");  // not hooked yet: nothing is taken

  styler.Init();
  EXPECT_EQ(WindowText(*form), " ");
  EXPECT_EQ(styler.Caption(), "Ledger");

  styler.SetOptions(styler.Options() + fsUseFormCaption);
  EXPECT_EQ(WindowText(*form), "Ledger");
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(*form), " ");

  styler.SetEnabled(false);
  EXPECT_EQ(WindowText(*form), "Ledger");
  styler.SetEnabled(false);
  styler.SetOptions(styler.Options() + fsUseFormCaption);
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(*form), "Ledger");  // disabled: the title stays the form's

  styler.SetEnabled(true);
  EXPECT_EQ(WindowText(*form), " ");
  styler.Free();
  EXPECT_EQ(WindowText(*form), "Ledger");
}

TEST_F(FormStyler, DisablingBeforeInitLeavesTheTitle) {
  form->SetCaption("Ledger");
  auto& styler = Add<TVUXFormStyler>();
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  styler.SetEnabled(false);
  styler.Init();
  EXPECT_EQ(WindowText(*form), "Ledger");
  styler.Free();
  EXPECT_EQ(WindowText(*form), "Ledger");
}

TEST_F(FormStyler, ColorsOutsideTheirRangeAreIgnored) {
  auto& styler = Add<TVUXFormStyler>();
  for (const int colors : {1, 237, -5}) {
    styler.SetColors(colors);
    EXPECT_EQ(styler.Colors(), 32);
  }
  styler.SetColors(236);
  EXPECT_EQ(styler.Colors(), 236);
}

}  // namespace
}  // namespace vux
