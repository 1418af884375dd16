#include <tests/support/FormTest.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/shell/VUXFMDrop.h>

namespace vux {
namespace {

constexpr UINT kProbe = WM_USER + 7;

/// Writes its name into a log for every probe and every WM_DESTROY that it sees.
class TLoggingHook : public TVUXHookComponent {
  VUX_CLASS(TLoggingHook, TVUXHookComponent);

 public:
  std::string* log = nullptr;

 protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == kProbe || message.Msg == WM_DESTROY) *log += Name() + (message.Msg == WM_DESTROY ? "! " : " ");
    Base::WndProc(message);
  }
};

using HookComponent = test::TFormTest;

TEST_F(HookComponent, HooksLeaveInAnyOrderAmongFormDecorators) {
  std::string log;
  const auto hook = [&](const char* name) -> TLoggingHook& {
    auto& made = Add<TLoggingHook>();
    made.SetName(name);
    made.log = &log;
    made.SetControl(form.Get());
    return made;
  };
  TLoggingHook& first = hook("first");
  auto& enhancer = Add<TVUXForm>();
  enhancer.OnCompacting = [&](TObject*, int) { log += "enhancer "; };
  enhancer.Init();
  TLoggingHook& second = hook("second");
  TLoggingHook& third = hook("third");
  const auto probe = [&] {
    log.clear();
    SendMessageA(form->Handle(), kProbe, 0, 0);
    SendMessageA(form->Handle(), WM_COMPACTING, 0, 0);
    return log;
  };
  EXPECT_EQ(probe(), "third second first enhancer ");
  second.Free();
  EXPECT_EQ(probe(), "third first enhancer ");
  enhancer.Free();
  EXPECT_EQ(probe(), "third first ");
  hook("fourth");
  first.Free();
  EXPECT_EQ(probe(), "fourth third ");
  third.SetEnabled(false);
  EXPECT_EQ(probe(), "fourth ");
  third.SetEnabled(true);
  EXPECT_EQ(probe(), "third fourth ");
  // The hooks that are left see the window's end, and write it into the log, which must still be there.
  log.clear();
  form.Reset();
  EXPECT_EQ(log, "third! fourth! ");
}

TEST_F(HookComponent, TheWindowsEndReachesTheEarlierHooks) {
  std::string log;
  auto& other = *Create<TForm>(form.Get());
  other.Show();
  auto& older = Add<TLoggingHook>();
  auto& newer = Add<TLoggingHook>();
  older.SetName("older");
  newer.SetName("newer");
  for (TLoggingHook* made : {&older, &newer}) {
    made->log = &log;
    made->SetControl(&other);
  }
  other.Free();
  EXPECT_EQ(log, "newer! older! ");
  EXPECT_EQ(older.Control(), nullptr);
  EXPECT_EQ(newer.Control(), nullptr);
}

TEST_F(HookComponent, AControlWithoutAWindowIsHookedLaterAndForgottenWhenFreed) {
  auto& drop = Add<TVUXFMDrop>();
  auto& loose = *Create<TForm>(form.Get());
  ASSERT_FALSE(loose.HandleAllocated());
  drop.SetControl(&loose);
  drop.SetControl(&loose);
  EXPECT_FALSE(loose.HandleAllocated());
  drop.Init();
  EXPECT_TRUE(loose.HandleAllocated());
  EXPECT_NE(GetWindowLongA(loose.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  loose.Free();
  EXPECT_EQ(drop.Control(), nullptr);
}

}  // namespace
}  // namespace vux
