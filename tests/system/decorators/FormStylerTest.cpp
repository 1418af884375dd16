/*
 * Checks how a form's title passes between the form and the styler, and which colour counts the
 * styler accepts. Without fsUseFormCaption an enabled, initialised styler keeps the title in its
 * own Caption and leaves a single space as the window text. Setting the option, disabling the
 * styler or freeing it hands the title back.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Leaks.h>
#include <vux/system/decorators/VUXFormStyler.h>

namespace vux {
namespace {

using FormStyler = test::TFormTest;
using test::WindowText;
using enum TVUXFormStyleOption;

TEST_F(FormStyler, TheTitleMovesWithTheOptionAndComesBackOnlyIfTaken) {
  form->SetCaption("Ledger");
  auto& styler = Add<TVUXFormStyler>();
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");  // not hooked yet: nothing is taken

  styler.Init();
  EXPECT_EQ(WindowText(form->Handle()), " ");
  EXPECT_EQ(styler.Caption(), "Ledger");

  styler.SetOptions(styler.Options() + fsUseFormCaption);
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(form->Handle()), " ");

  styler.SetEnabled(false);
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");
  // Disabling twice and then switching the option must neither take the title nor give it back a
  // second time.
  styler.SetEnabled(false);
  styler.SetOptions(styler.Options() + fsUseFormCaption);
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");  // disabled: the title stays the form's

  styler.SetEnabled(true);
  EXPECT_EQ(WindowText(form->Handle()), " ");
  styler.Free();
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");
}

TEST_F(FormStyler, DisablingBeforeInitLeavesTheTitle) {
  form->SetCaption("Ledger");
  auto& styler = Add<TVUXFormStyler>();
  styler.SetOptions(styler.Options() - fsUseFormCaption);
  // Init on a disabled styler takes nothing, so Free has nothing to return and must not overwrite
  // the title with its own caption.
  styler.SetEnabled(false);
  styler.Init();
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");
  styler.Free();
  EXPECT_EQ(WindowText(form->Handle()), "Ledger");
}

TEST_F(FormStyler, ColorsOutsideTheirRangeAreIgnored) {
  auto& styler = Add<TVUXFormStyler>();
  // Refused values leave the initial 32 in place. 237 is refused and 236 taken below, so the upper
  // limit is inclusive.
  for (const int colors : {1, 237, -5}) {
    SCOPED_TRACE(testing::Message() << colors << " colours");
    styler.SetColors(colors);
    EXPECT_EQ(styler.Colors(), 32);
  }
  styler.SetColors(236);
  EXPECT_EQ(styler.Colors(), 236);
}

}  // namespace
}  // namespace vux
