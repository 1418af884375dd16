#include <tests/support/FormTest.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/controls/panels/VUXSimplePanel.h>

namespace vux::test {
namespace {

using enum TVUXBoundsChange;

class TCounter : public TVUXGraphicControl {
 public:
  int paints = 0;

 protected:
  void Paint() override { ++paints; }
};

using GraphicBases = TFormTest;

TEST_F(GraphicBases, ReportWhatChangedOfTheBounds) {
  auto& control = Add<TCounter>(Bounds(0, 0, 20, 20));
  std::vector<TVUXBoundsChangeState> states;
  control.OnBoundsChange = [&](TObject*, TVUXBoundsChangeState state) { states.push_back(state); };
  control.SetBounds(0, 0, 20, 20);
  control.SetLeft(5);
  control.SetHeight(9);
  control.SetBounds(1, 1, 1, 1);
  EXPECT_EQ(states, (std::vector<TVUXBoundsChangeState>{{bcPos}, {bcSize}, {bcSize, bcPos}}));
}

TEST_F(GraphicBases, AnOpaqueControlPaintsAtOnceOnlyWhereItCanBeSeen) {
  auto& control = Add<TCounter>(Bounds(0, 0, 20, 20));
  const auto paints_of_change = [&] {
    control.paints = 0;
    control.GetChange(nullptr);
    return control.paints;
  };
  EXPECT_EQ(paints_of_change(), 0) << "transparent";
  control.SetTransparent(false);
  EXPECT_EQ(paints_of_change(), 1);
  control.Hide();
  EXPECT_EQ(paints_of_change(), 0) << "hidden";
  control.Show();
  control.SetParent(nullptr);
  EXPECT_EQ(paints_of_change(), 0) << "without a parent";
  EXPECT_EQ(control.BackMapPoint(3, 4), TPoint(3, 4));
}

TEST_F(GraphicBases, UpdatesNest) {
  auto& control = Add<TCounter>(Bounds(0, 0, 20, 20));
  control.SetTransparent(false);
  control.paints = 0;
  control.BeginUpdate();
  control.BeginUpdate();
  control.Bevel().SetBorderWidth(2);
  control.EndUpdate(true);
  EXPECT_EQ(control.paints, 0);
  control.EndUpdate(true);
  EXPECT_EQ(control.paints, 1);
}

TEST_F(GraphicBases, HearTheMouseOnlyWhileEnabledAndAtRunTime) {
  auto& control = Add<TCounter>(Bounds(50, 50, 40, 40));
  std::string trace;
  control.OnMouseEnter = [&](TObject*) { trace += '+'; };
  control.OnMouseExit = [&](TObject*) { trace += '-'; };
  MoveMouse(control);
  MoveMouse(*form, TPoint(5, 5));
  control.SetEnabled(false);
  control.Perform(CM_MOUSEENTER);
  control.SetEnabled(true);
  control.SetDesigning(true);
  control.Perform(CM_MOUSEENTER);
  EXPECT_EQ(trace, "+-");
}

TEST_F(GraphicBases, FindNamesAndComponentsOfAForm) {
  Add<TCounter>().SetName("vuxlabel1");
  auto& panel = Add<TVUXSimplePanel>();
  EXPECT_EQ(VUXUniqueName("TVUXLabel", form.Get()), "VUXLabel2");
  EXPECT_EQ(VUXUniqueName("Edit", nullptr), "Edit1");
  EXPECT_EQ(VUXCheckForFormComponent(form.Get(), &TVUXCustomControl::StaticClass()), panel.ComponentIndex());
  EXPECT_EQ(VUXCheckForFormComponent(&panel, &TComponent::StaticClass()), -1);
}

}  // namespace
}  // namespace vux::test
