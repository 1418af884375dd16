#include <tests/support/FormTest.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/Panel.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>
#include <vux/system/decorators/VUXFormFill.h>

#include <commctrl.h>

#include <vector>

namespace vux {
namespace {

/// Three forms to host, named and captioned "A", "B" and "C".
class FormHostTest : public test::TFormTest {
 protected:
  FormHostTest() {
    for (const char* name : {"A", "B", "C"}) {
      TForm& hosted = *Create<TForm>(form.Get());
      hosted.SetName(name);
      hosted.SetCaption(name);
      hosted.SetBounds(0, 0, 120, 80);
      hosted_.push_back(&hosted);
    }
  }

  template <class Host>
  void AddAll(Host& host) {
    for (TForm* hosted : hosted_) host.AddForm(*hosted, false);
  }

  std::vector<TForm*> hosted_;
};

TEST_F(FormHostTest, RemovingAnEarlierFormKeepsTheDisplayOnTheShownOne) {
  auto& display = Add<TVUXFormDisplay>(Bounds(0, 0, 300, 200));
  display.SetSaveResources(true);
  AddAll(display);
  EXPECT_FALSE(hosted_[1]->HandleAllocated());
  display.SetActiveFormIndex(2);
  display.RemoveForm(hosted_[0], false);
  EXPECT_EQ(display.ActiveFormIndex(), 1);
  EXPECT_EQ(display.ActiveForm(), hosted_[2]);
  EXPECT_TRUE(hosted_[2]->Visible());

  hosted_[2]->Free();  // freed elsewhere
  EXPECT_EQ(display.FormCount(), 1);
  EXPECT_EQ(display.ActiveForm(), nullptr);
  EXPECT_EQ(display.ActiveFormIndex(), -1);
  display.SetActiveFormIndex(0);
  EXPECT_EQ(display.ActiveForm(), hosted_[1]);
}

TEST_F(FormHostTest, TheDisplayForgetsAFreedSingleForm) {
  auto& display = Add<TVUXFormDisplay>(Bounds(0, 0, 300, 200));
  EXPECT_THROW(display.Execute(nullptr), Exception);
  display.SetFormName("Missing");
  EXPECT_EQ(display.Form(), nullptr);
  display.SetFormName("B");
  ASSERT_EQ(display.Form(), hosted_[1]);
  EXPECT_EQ(hosted_[1]->Parent(), &display);
  hosted_[1]->Free();
  EXPECT_EQ(display.Form(), nullptr);
  EXPECT_EQ(display.FormName(), "");
}

TEST_F(FormHostTest, TheTabControlFollowsRemovedAndFreedForms) {
  auto& tabs = Add<TVUXFormTabControl>(Bounds(0, 0, 300, 200));
  AddAll(tabs);
  tabs.SetActiveFormIndex(2);
  tabs.RemoveForm(hosted_[0], false);  // the form that takes its index is shown
  EXPECT_EQ(tabs.Tabs().Count(), 2);
  EXPECT_EQ(tabs.ActiveForm(), hosted_[1]);
  EXPECT_EQ(tabs.TabIndex(), 0);

  tabs.OnChanging = [](TObject*, TCustomForm*, bool& cancel) { cancel = true; };
  RECT second{};
  SendMessageA(tabs.Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  test::Click(tabs, TPoint(second.left + 4, second.top + 4));
  EXPECT_EQ(tabs.TabIndex(), 0);
  EXPECT_EQ(tabs.ActiveForm(), hosted_[1]);
  tabs.OnChanging = nullptr;
  test::Click(tabs, TPoint(second.left + 4, second.top + 4));
  EXPECT_EQ(tabs.ActiveForm(), hosted_[2]);

  hosted_[1]->Free();
  EXPECT_EQ(tabs.Tabs().Count(), 1);
  EXPECT_EQ(tabs.Tabs()[0], "C");
  EXPECT_EQ(tabs.ActiveForm(), hosted_[2]);
  EXPECT_TRUE(tabs.SetActiveFormByName("C"));
  EXPECT_FALSE(tabs.SetActiveFormByName("c"));
}

/// Ctrl+Tab reaches the tab control from a memo of a hosted form, also from one that keeps no Parent of its own and so
/// is the outermost form of its controls; neither end wraps round.
TEST_F(FormHostTest, CtrlTabStepsThroughTheFormsWithoutWrapping) {
  const TShiftState ctrl{TShiftKey::ssCtrl};
  const TShiftState ctrl_shift{TShiftKey::ssCtrl, TShiftKey::ssShift};
  const struct {
    TShiftState shift;
    int expected;
  } steps[] = {{ctrl, 1}, {ctrl, 2}, {ctrl, 2}, {ctrl_shift, 1}, {ctrl_shift, 0}, {ctrl_shift, 0}};
  for (const bool use_res_forms : {false, true}) {
    SCOPED_TRACE(use_res_forms ? "UseResForms" : "parented");
    auto& tabs = Add<TVUXFormTabControl>(Bounds(0, 0, 300, 200));
    tabs.SetUseResForms(use_res_forms);
    TMemo* first_memo = nullptr;
    for (int i = 0; i < 3; ++i) {
      tabs.AddFormClass(TClass::Of<TForm>(), false);
      TMemo& memo = *Create<TMemo>(tabs.Forms(i));
      memo.SetParent(tabs.Forms(i));
      if (i == 0) first_memo = &memo;
    }
    tabs.SetActiveFormIndex(0);
    test::Click(*first_memo);
    ASSERT_EQ(GetFocus(), first_memo->Handle());
    for (int step = 0; const auto& [shift, expected] : steps) {
      SCOPED_TRACE(step++);
      test::PressKey(VK_TAB, shift);
      test::Pump();
      EXPECT_EQ(tabs.ActiveFormIndex(), expected);
      EXPECT_EQ(tabs.TabIndex(), expected);
    }
    tabs.Free();
  }
}

/// The windows of hosted forms that keep their own Parent go down before the host's, by the forms' own hand: each form
/// knows that it has none, and the focus that one of them held stays with the form that holds the host.
TEST_F(FormHostTest, FormsThatKeepTheirParentGetNewWindowsWithTheHosts) {
  auto& page = Add<TPanel>(Bounds(0, 0, 380, 280));
  auto& display = Add<TVUXFormDisplay>(Bounds(8, 8, 170, 200), &page);
  auto& tabs = Add<TVUXFormTabControl>(Bounds(190, 8, 170, 200), &page);
  display.SetUseResForms(true);
  tabs.SetUseResForms(true);
  std::vector<TEdit*> edits;
  for (TForm* hosted : hosted_) {
    Create<TVUXFormFill>(hosted)->Init();
    edits.push_back(Create<TEdit>(hosted));
    edits.back()->SetParent(hosted);
    edits.back()->SetText(hosted->Name());
  }
  display.Execute(hosted_[0]);
  tabs.AddForm(*hosted_[1], true);
  tabs.AddForm(*hosted_[2], true);
  tabs.SetActiveFormIndex(0);  // the last form is hidden, its window still in the tab control's

  edits[0]->SetFocus();

  page.RecreateWnd();
  test::Pump();
  EXPECT_TRUE(GetFocus() == form->Handle() || IsChild(form->Handle(), GetFocus()));
  tabs.SetActiveFormIndex(1);
  test::Pump();
  for (const auto& [hosted, host] : {std::pair<TForm*, TWinControl*>{hosted_[0], &display}, {hosted_[2], &tabs}}) {
    SCOPED_TRACE(hosted->Name());
    EXPECT_EQ(GetAncestor(hosted->Handle(), GA_PARENT), host->Handle());
    EXPECT_TRUE(IsWindowVisible(hosted->Handle()));
  }
  for (TEdit* edit : edits) EXPECT_EQ(edit->Text(), edit->Owner()->Name());
  if (hosted_[1]->HandleAllocated()) EXPECT_TRUE(IsWindow(hosted_[1]->WindowHandle()));
}

}  // namespace
}  // namespace vux
