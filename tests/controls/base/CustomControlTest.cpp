#include <tests/support/FormTest.h>
#include <vux/controls/base/VUXCustomControl.h>

#include <vsstyle.h>

namespace vux::test {
namespace {

class TField : public TVUXCustomControl {
 public:
  using TVUXCustomControl::GetXPBevelParams;
  using TVUXCustomControl::InvalidateFrame;

  bool read_only = false;
  int theme_changes = 0;

 protected:
  bool GetReadOnly() const override { return read_only; }
  void DoThemeChanged() override {
    ++theme_changes;
    TVUXCustomControl::DoThemeChanged();
  }
};

using CustomControl = TFormTest;

TEST_F(CustomControl, TheAfterEventsFollowTheWholeChangeOfFocus) {
  auto& first = Add<TField>(Bounds(0, 0, 50, 20));
  auto& second = Add<TField>(Bounds(0, 30, 50, 20));
  first.SetFocus();
  Pump();
  std::string trace;
  first.OnExit = [&](TObject*) { trace += "exit "; };
  first.OnAfterExit = [&](TObject*) { trace += "after-exit "; };
  second.OnEnter = [&](TObject*) { trace += "enter "; };
  second.OnAfterEnter = [&](TObject*) { trace += "after-enter"; };
  second.SetFocus();
  Pump();
  EXPECT_EQ(trace, "exit enter after-exit after-enter");
}

TEST_F(CustomControl, EachBorderStateOverridesTheOneBefore) {
  auto& field = Add<TField>(Bounds(50, 50, 50, 20));
  field.SetFocus();
  EXPECT_EQ(field.GetXPBevelParams().state, ETS_FOCUSED);
  MoveMouse(field);
  EXPECT_EQ(field.GetXPBevelParams().state, ETS_HOT);
  field.read_only = true;
  EXPECT_EQ(field.GetXPBevelParams().state, ETS_READONLY);
  field.SetEnabled(false);
  EXPECT_EQ(field.GetXPBevelParams().state, ETS_DISABLED);
}

TEST_F(CustomControl, AThemeChangeReachesTheChildren) {
  auto& outer = Add<TField>(Bounds(0, 0, 50, 50));
  auto& inner = Add<TField>(Bounds(0, 0, 20, 20), &outer);
  outer.SetCtlXP(false);
  form->NotifyControls(CM_VUXTHEMECHANGED);
  EXPECT_EQ(inner.theme_changes, 2);
}

TEST_F(CustomControl, AMouseHandlerMayFreeIt) {
  const TWeakRef<TField> field = &Add<TField>(Bounds(50, 50, 50, 20));
  field->OnMouseEnter = [&](TObject*) { field->Free(); };
  MoveMouse(*field);
  EXPECT_FALSE(field);
}

TEST_F(CustomControl, NeedsNoParentForItsBorder) {
  const auto field = CreateOwned<TField>();
  field->SetFlat(true);
  field->SetFlat(false);
  field->InvalidateFrame();
  EXPECT_EQ(field->BackBitmapPalette(), nullptr);
  EXPECT_FALSE(field->HandleAllocated());
  auto& parent = Add<TField>(Bounds(0, 0, 50, 50));
  EXPECT_EQ(Add<TField>(Bounds(0, 0, 20, 20), &parent).BackBitmapPalette(), nullptr) << "a parent without a bitmap";
}

}  // namespace
}  // namespace vux::test
