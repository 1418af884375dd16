/*
 * Checks how an information label formats numbers, joins its caption to the value, and repaints
 * when a lock key changes. The joined text is compared with the value that the system query
 * returns, so the test does not depend on the user's name. The last test counts change notices
 * while it moves the timers by hand.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/labels/VUXInformationLabel.h>

namespace vux {
namespace {

using InformationLabelTest = test::TFormTest;

TEST(NumberFormat, GroupsAndPads) {
  EXPECT_EQ(ApplyNumberFormat("4096", "0,000"), "4,096");
  // Digits fill the format from the right, so a lone 7 lands in the last place and zeros fill the
  // rest.
  EXPECT_EQ(ApplyNumberFormat("7", "0.000 KB"), "0.007 KB");
  // A format shorter than the number cuts nothing off.
  EXPECT_EQ(ApplyNumberFormat("4096", "00"), "4096");
}

TEST_F(InformationLabelTest, JoinsCaptionAndValue) {
  auto& label = Add<TVUXInformationLabel>();
  label.SetNumberFormat("0,0");  // not for a text
  const std::string user = GetSystemInfoString(TVUXInfoType::itUser, 0, "");
  EXPECT_EQ(label.ReturnCaption(), VUXSIInfoToString(TVUXInfoType::itUser) + '\t' + user);
  label.SetStandartCaption(false);
  struct {
    const char* caption;
    std::int8_t tabs, colon;
    std::string before_value;
  } const rows[] = {{"Me", 1, 0, "Me:\t"}, {"Me", 3, 2, "Me\t\t:\t"}, {"Me", 0, 0, "Me: "}, {"", 0, -1, ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.before_value);
    label.SetCaption(row.caption);
    label.SetTabs(row.tabs);
    label.SetDB(row.colon);
    EXPECT_EQ(label.ReturnCaption(), row.before_value + user);
  }
}

TEST_F(InformationLabelTest, RepaintsOnlyWhenALockKeyChanges) {
  class TCountingLabel : public TVUXInformationLabel {
   public:
    void GetChange(TObject*) override { ++changes; }
    int changes = 0;
  };
  test::TManualTimers timers;
  auto& label = Add<TCountingLabel>();
  label.SetInfo(TVUXInfoType::itScroll);
  timers.Advance(250);
  // Drops the notices that came from setting up.
  label.changes = 0;
  timers.Advance(1000);
  EXPECT_EQ(label.changes, 0);
  test::PressKey(VK_SCROLL);
  timers.Advance(250);
  EXPECT_EQ(label.changes, 1);
  // Toggles Scroll Lock back to the state it had before the test.
  test::PressKey(VK_SCROLL);
}

}  // namespace

}  // namespace vux
