#include <tests/support/FormTest.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/hints/VUXHint.h>
#include <vux/system/hints/VUXHintWindow.h>

namespace vux {
namespace {

class HintTest : public test::TFormTest {
 protected:
  void TearDown() override { SetHintWindowClass(TClass::Of<THintWindow>()); }
};

TEST_F(HintTest, TheLastEnabledProvidesTheSettings) {
  auto& first = Add<TVUXHint>();
  auto& second = Add<TVUXHint>();
  first.SetEnabled(true);
  second.SetEnabled(true);
  EXPECT_EQ(HintControl, &second);
  EXPECT_EQ(HintWindowClass(), TClass::Of<TVUXHintWindow>());
  first.SetEnabled(false);
  EXPECT_EQ(HintControl, &second) << "disabling another leaves it";
  EXPECT_EQ(HintWindowClass(), TClass::Of<THintWindow>());
  second.SetEnabled(true);
  second.Free();
  EXPECT_EQ(HintControl, nullptr);
  EXPECT_EQ(HintWindowClass(), TClass::Of<TVUXHintWindow>()) << "freeing does not give the class back";
}

TEST_F(HintTest, WrapsAtItsMaximumWidth) {
  auto& hint = Add<TVUXHint>();
  const std::pair<int, int> rows[] = {{-4, Screen().Width() / 4}, {-1, Screen().Width()}, {0, 1}, {120, 120}};
  for (const auto& [max_width, expected] : rows) {
    hint.SetMaxWidth(max_width);
    EXPECT_EQ(hint.WrapWidth(), expected) << max_width;
  }
  hint.SetEnabled(true);
  hint.SetMaxWidth(120);
  TOwned<TVUXHintWindow> window = CreateOwned<TVUXHintWindow>();
  const std::string text = "A hint of many words that cannot all stand on one line of a narrow window";
  window->ActivateHint(Bounds(50, 60, 0, 0), text);
  const TRect shown = window->BoundsRect();
  EXPECT_EQ(shown.TopLeft(), TPoint(50, 60));
  EXPECT_LE(shown.Width(), 120 + 6);
  EXPECT_GT(shown.Height(), 3 * window->Canvas().TextHeight("A")) << "the text wraps";
  window->ReleaseHandle();
}

TEST_F(HintTest, OnePerFormWhileDesigning) {
  form->SetDesigning(true);
  Add<TVUXHint>();
  EXPECT_THROW(Add<TVUXHint>(), VUXEOneInstError);
  EXPECT_EQ(HintControl, nullptr) << "designing changes nothing";
}

}  // namespace
}  // namespace vux
