/*
 * Reads a page control with three sheets from form text, places it on the test form and checks
 * that tabs, active page and visible sheet stay in step. The fixture builds the control anew for
 * each test and counts OnChange. The tests then change the page by mouse, by code, by showing a
 * control on a hidden sheet and by freeing sheets.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/PageControl.h>

#include <commctrl.h>

namespace vux {
namespace {

// ActivePage names Second before that object appears in the text, so the reader has to resolve the
// reference later. The active sheet is not the first one, so a lost reference would not pass for
// the default.
constexpr std::string_view kPages = R"(
object Pages: TPageControl
  Left = 8
  Top = 8
  Width = 300
  Height = 200
  ActivePage = Second
  object First: TTabSheet
    Caption = 'First'
    object FirstEdit: TEdit
      Left = 8
      Top = 8
    end
  end
  object Second: TTabSheet
    Caption = 'Second'
  end
  object Third: TTabSheet
    Caption = 'Third'
  end
end
)";

class PageControlTest : public test::TFormTest {
 protected:
  void SetUp() override {
    TFormTest::SetUp();
    // Has to come before the reading, which creates the components by their class names.
    RegisterPlatformClasses();
    pages = dynamic_cast<TPageControl*>(ReadComponentText(kPages).Release());
    ASSERT_NE(pages, nullptr);
    // Release gave up ownership of the control, and from here the form owns it.
    form->InsertComponent(*pages);
    pages->SetParent(form.Get());
    // Attached after loading, so that changes counts from zero whatever the loading itself raised.
    pages->OnChange = [this](TObject*) { ++changes; };
    test::Pump();
  }

  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    for (int index = 0; index < pages->PageCount(); ++index) {
      if (pages->Pages(index).Visible()) names.push_back(pages->Pages(index).Name());
    }
    return names;
  }

  TPoint TabCentre(int index) const {
    RECT rect{};
    // The native tab control reports the rectangle in its own client coordinates.
    SendMessageA(pages->Handle(), TCM_GETITEMRECT, index, ToLParam(&rect));
    return TRect(rect).CenterPoint();
  }

  TPageControl* pages = nullptr;
  int changes = 0;
};

TEST_F(PageControlTest, ShowsTheActiveSheetAloneOverTheRestOfItsArea) {
  ASSERT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->Tabs().Text(), "First\r\nSecond\r\nThird\r\n");
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_EQ(pages->TabIndex(), 1);
  EXPECT_EQ(Visible(), std::vector<std::string>{"Second"});
  EXPECT_EQ(pages->Pages(1).BoundsRect(), pages->DisplayRect());
}

TEST_F(PageControlTest, TheUsersChoiceOfTabShowsItsSheet) {
  test::Click(*pages, TabCentre(2));
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(Visible(), std::vector<std::string>{"Third"});
  EXPECT_EQ(changes, 1);

  pages->SetActivePageIndex(0);
  EXPECT_EQ(Visible(), std::vector<std::string>{"First"});
  // Still 1 after SetActivePageIndex: OnChange reports the user's choice, not a change made by
  // code.
  EXPECT_EQ(changes, 1);
}

TEST_F(PageControlTest, ShowingAControlOnAHiddenSheetBringsItForward) {
  // Second is active here, so the edit's sheet is hidden. Its sheet must come forward before the
  // edit can take the focus.
  pages->Get<TEdit>("FirstEdit").Show();
  pages->Get<TEdit>("FirstEdit").SetFocus();
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_TRUE(pages->Get<TEdit>("FirstEdit").Focused());
}

TEST_F(PageControlTest, TabsFollowTheSheetsCaptionsAndLife) {
  pages->Pages(0).SetCaption("Renamed");
  // Frees the active sheet. Third moves from index 2 to 1 and becomes the active one.
  pages->Pages(1).Free();
  EXPECT_EQ(pages->Tabs().Text(), "Renamed\r\nThird\r\n");
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_EQ(Visible(), std::vector<std::string>{"Third"});

  // The higher index goes first, because after freeing page 0 there would be no page 1.
  pages->Pages(1).Free();
  pages->Pages(0).Free();
  EXPECT_EQ(pages->ActivePage(), nullptr);
  EXPECT_EQ(pages->TabIndex(), -1);
}

}  // namespace
}  // namespace vux
