/*
 * Tests a wizard control and its pages: which page becomes active when others are removed,
 * inserted or freed, which events are raised on the way, and how the buttons change up to the
 * finish. The fixture sets up three pages on one wizard, and tests that need another wizard add it
 * to the same form.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>

#include <algorithm>
#include <vector>

namespace vux {
namespace {

using enum TVUXInternalButtons;

/// A wizard with three pages, the first one shown.
class WizardTest : public test::TFormTest {
 protected:
  WizardTest() {
    // A reference to the array's element, so that creating the page also fills `pages`.
    for (TVUXAssistPage*& page : pages) {
      page = Create<TVUXAssistPage>(form.Get());
      page->SetAssistControl(&wizard);
    }
    wizard.FirstPage();
  }

  // Made before the constructor's body runs, which hands it to the pages.
  TVUXAssist& wizard = Add<TVUXAssist>(Bounds(0, 0, 400, 300));
  std::array<TVUXAssistPage*, 3> pages{};
};

TEST_F(WizardTest, RemovingTheActivePageCannotBeVetoed) {
  int changes = 0;
  // Refuses every change it is asked about, so page 1 can become active below only because a
  // removal does not heed the veto.
  wizard.OnChanging = [](TObject*, TVUXAssistPage*, bool& cancel) { cancel = true; };
  wizard.OnChange = [&](TObject*) { ++changes; };
  ASSERT_EQ(wizard.ActivePage(), pages[0]);

  wizard.RemovePage(pages[2]);  // not the active one: the veto holds
  EXPECT_EQ(wizard.ActivePage(), pages[0]);
  wizard.RemovePage(pages[0]);
  EXPECT_EQ(wizard.ActivePage(), pages[1]);
  // The removal of page 2 changed nothing, so only that of page 0 counts.
  EXPECT_EQ(changes, 1);
  pages[1]->Free();
  EXPECT_EQ(wizard.ActivePage(), nullptr);
  EXPECT_EQ(wizard.PageCount(), 0);
  // A removed page still exists, but has no place in a wizard.
  EXPECT_EQ(pages[0]->PageIndex(), -1);
}

TEST_F(WizardTest, RemovingTheLastPageActivatesTheOneBefore) {
  wizard.LastPage();
  // No page follows the last one, so the choice falls back to its neighbor before.
  wizard.RemovePage(pages[2]);
  EXPECT_EQ(wizard.ActivePage(), pages[1]);
}

TEST_F(WizardTest, AnInsertedPageBelongsToOneWizardAndLeavesItWhenFreed) {
  auto& other = Add<TVUXAssist>(Bounds(0, 0, 400, 300));
  // Inserting also takes the page out of its former wizard, which goes from three pages to two.
  other.InsertPage(pages[1]);
  EXPECT_EQ(wizard.PageCount(), 2);
  EXPECT_EQ(other.PageCount(), 1);
  EXPECT_EQ(pages[1]->PageIndex(), 0);
  EXPECT_EQ(other.ActivePage(), pages[1]);
  pages[1]->Free();
  EXPECT_EQ(other.PageCount(), 0);
  EXPECT_EQ(other.ActivePage(), nullptr);
}

TEST_F(WizardTest, AFreedWizardTakesItsPagesQuietly) {
  int events = 0;
  // The weak references show afterwards that the pages went with the wizard, although the form was
  // given as their owner.
  std::vector<TWeakRef<TVUXAssistPage>> held;
  for (TVUXAssistPage* page : pages) {
    page->OnAfterShowPage = page->OnBeforeShowPage = [&](TObject*) { ++events; };
    held.emplace_back(page);
  }
  wizard.OnChanging = [&](TObject*, TVUXAssistPage*, bool&) { ++events; };
  wizard.OnChange = [&](TObject*) { ++events; };
  wizard.Free();
  // None of the handlers may run while the wizard goes down, neither those of the pages nor its
  // own.
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(std::ranges::none_of(held, [](const TWeakRef<TVUXAssistPage>& page) { return bool(page); }));

  auto& loose = *Create<TVUXAssistPage>(form.Get());
  loose.SetPageIndex(2);  // without a wizard: nothing
  EXPECT_EQ(loose.PageIndex(), -1);
}

TEST_F(WizardTest, NextWithoutAnActivePageDoesNothing) {
  for (TVUXAssistPage* page : pages) page->SetIncluded(false);
  // This wizard has no pages at all, so its calls for the next and first page find nothing to
  // show.
  auto& empty = Add<TVUXAssist>(Bounds(0, 0, 400, 300));
  empty.Loaded();
  empty.NextPage();
  empty.FirstPage();
  EXPECT_EQ(empty.ActivePage(), nullptr);
  EXPECT_FALSE(empty.GetButton(btnPrev).Enabled());
}

TEST_F(WizardTest, NextTurnsIntoFinishAndCancelIntoClose) {
  TStringList custom;
  // The strings go by line: three empty ones, then the fourth for the Next button.
  custom.SetText("\n\n\nOn >\n");
  wizard.SetCustomStrings(custom);
  EXPECT_EQ(wizard.GetButton(btnNext).Caption(), "On >");
  // Page 1 refuses to count as completed. The click still leaves page 0, but then finds Next
  // disabled on page 1.
  pages[1]->OnCompleted = [](TObject*, bool& cancel) { cancel = true; };
  wizard.GetButton(btnNext).Click();
  EXPECT_EQ(wizard.ActivePage(), pages[1]);
  EXPECT_FALSE(wizard.GetButton(btnNext).Enabled());
  pages[1]->OnCompleted = nullptr;
  // Asks the page again now that its handler is gone; the click below needs Next enabled.
  wizard.VerifyNext();
  wizard.GetButton(btnNext).Click();
  EXPECT_EQ(wizard.ActivePage(), pages[2]);
  EXPECT_EQ(wizard.GetButton(btnNext).Caption(), "&Finish");

  // On the last page the click finishes the wizard, since there is no page to move to.
  wizard.GetButton(btnNext).Click();
  EXPECT_TRUE(wizard.Finished());
  EXPECT_EQ(wizard.GetButton(btnCancel).Caption(), "&Close");
  // After the finish the Cancel button closes with mrOk, so the caller does not take it for a
  // cancelled wizard.
  EXPECT_EQ(wizard.GetButton(btnCancel).ModalResult(), mrOk);
  EXPECT_FALSE(wizard.GetButton(btnPrev).Enabled() || wizard.GetButton(btnNext).Enabled());
  // Buttons of BtnHeight - 1, in the row under the pages.
  EXPECT_EQ(wizard.GetButton(btnNext).Height(), wizard.BtnHeight() - 1);
  EXPECT_EQ(wizard.GetButton(btnCancel).BoundsRect().right, 400 - 6);
}

}  // namespace
}  // namespace vux
