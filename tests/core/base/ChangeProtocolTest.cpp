/*
 * Covers the change protocol of the base classes, using a small part with two values and a
 * component that owns two such parts. A part's setter stores the value, then notifies; the owner
 * receives this as its own Change, which recalculates and then raises OnChange with the owner as
 * sender. BeginUpdate and EndUpdate hold notifications back. The remaining tests cover the theme
 * switch, published properties and the docking error.
 */
#include <gtest/gtest.h>
#include <tests/support/Look.h>
#include <vux/core/base/VUXComponent.h>
#include <vux/core/base/VUXDocking.h>
#include <vux/core/base/VUXObject.h>

#include <vector>

namespace vux {
namespace {

class TPart : public TVUXObject {
 public:
  int Depth() const { return depth_; }
  void SetDepth(int value) { StoreAndNotify(depth_, value); }
  void SetText(std::string_view value) { StoreAndNotify(text_, value); }

 private:
  int depth_ = 6;
  std::string text_;
};

class TWhole : public TVUXComponent {
  VUX_CLASS(TWhole, TVUXComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TWhole() { ForwardChangesOf(first, second); }

  void Change() override {
    // Counted before Base::Change, which may hold the notification back or run a handler that
    // frees this object.
    ++recalculations;
    Base::Change();
  }

  TPart first;
  TPart second;
  int recalculations = 0;
  int theme_changes = 0;

 protected:
  void DoThemeChange() override { ++theme_changes; }
};

void TWhole::Describe(TClassBuilder<Self>& type) { type.Publish({"About", "OnChange"}); }

TEST(ChangeProtocol, ASetterNotifiesAfterStoringAndOnlyOfAChange) {
  TPart part;
  std::vector<int> seen;
  // The handler reads the depth back, so a notification sent before storing would record 6 instead
  // of 7.
  part.OnChange = [&](TObject* sender) { seen.push_back(static_cast<TPart*>(sender)->Depth()); };

  // Both this depth and the empty text equal the initial values and stay silent, as does the
  // repeated "new". Two real changes remain, both seen at depth 7.
  part.SetDepth(6);
  part.SetText("");
  part.SetDepth(7);
  part.SetText("new");
  part.SetText("new");
  EXPECT_EQ(seen, (std::vector{7, 7}));
}

TEST(ChangeProtocol, UpdatesHoldChangesBackAndDoNotNest) {
  TPart part;
  int changes = 0;
  part.OnChange = [&](TObject*) { ++changes; };

  part.BeginUpdate();
  part.SetDepth(1);
  part.SetDepth(2);
  part.EndUpdate(true);
  EXPECT_EQ(changes, 1);

  part.BeginUpdate();
  part.BeginUpdate();
  part.SetDepth(3);
  // One EndUpdate closes both BeginUpdate calls, and false drops the change made in between. The
  // next setter therefore notifies at once.
  part.EndUpdate(false);
  EXPECT_EQ(changes, 1);
  part.SetDepth(4);
  EXPECT_EQ(changes, 2);

  // EndUpdate(true) notifies even though no update is open and no value has changed.
  part.EndUpdate(true);
  EXPECT_EQ(changes, 3);
}

TEST(ChangeProtocol, AChangeOfAPartBecomesOneOfTheWhole) {
  const auto whole = CreateOwned<TWhole>();
  std::vector<TObject*> senders;
  whole->OnChange = [&](TObject* sender) { senders.push_back(sender); };

  whole->first.SetDepth(1);
  whole->BeginUpdate();
  // While the owner is updating, a part's change still runs Change, so recalculations reaches 2;
  // only OnChange is held back.
  whole->second.SetDepth(1);
  EXPECT_EQ(senders, std::vector<TObject*>{whole.Get()});
  EXPECT_EQ(whole->recalculations, 2);
}

TEST(ChangeProtocol, AHandlerMayFreeTheOwnerOfTheChangedPart) {
  const auto whole = CreateOwned<TWhole>();
  // Frees the owner, and the part with it, while SetDepth is still on the stack. After notifying,
  // neither the setter nor the forwarding code may touch members of these objects. The owning
  // pointer becomes empty by itself.
  whole->OnChange = [&](TObject*) { whole->Free(); };
  whole->first.SetDepth(1);
  EXPECT_FALSE(whole);
}

TEST(CustomComponent, ReactsOnlyToAChangedThemeSwitch) {
  const auto whole = CreateOwned<TWhole>();
  // The switch is on from the start, so this changes nothing. Turning it off triggers the theme
  // reaction but not Change.
  whole->SetCtlXP(true);
  EXPECT_EQ(whole->theme_changes, 0);
  whole->SetCtlXP(false);
  EXPECT_EQ(whole->theme_changes, 1);
  EXPECT_EQ(whole->recalculations, 0);
}

TEST(CustomComponent, UsesVisualStylesOnlyWhenEverySwitchIsOn) {
  const auto whole = CreateOwned<TWhole>();
  EXPECT_FALSE(whole->UseXP());
  // The component's own switch is on, but the look also has to be themed; either one being off
  // disables visual styles.
  test::SetLook(test::TLook::kThemed);
  EXPECT_TRUE(whole->UseXP());
  whole->SetCtlXP(false);
  EXPECT_FALSE(whole->UseXP());
}

TEST(CustomComponent, LeavesPublishingToItsDescendants) {
  EXPECT_EQ(TVUXComponent::StaticClass().FindProperty("About"), nullptr);
  EXPECT_TRUE(TWhole::StaticClass().InheritsFrom(TComponent::StaticClass()));
  const TPropInfo* about = TWhole::StaticClass().FindProperty("About");
  ASSERT_NE(about, nullptr);
  // Compares addresses: the property must refer to this very type description, not to an equal
  // one.
  EXPECT_EQ(about->type, &kAboutType);
}

TEST(DockError, NamesBothComponents) {
  const auto label = CreateOwned<TComponent>();
  const auto edit = CreateOwned<TComponent>();
  label->SetName("Label1");
  edit->SetName("Edit1");
  try {
    // The first argument is the component being refused, the second the control that already has a
    // label or button.
    VUXRaiseDockError(*label, *edit);
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              "Component Label1:\rA TVUXDockLabel- or Button component was already attached to the component: Edit1\r"
              "Only one VUXDockXXXX per control is allowed.");
  }
}

}  // namespace
}  // namespace vux
