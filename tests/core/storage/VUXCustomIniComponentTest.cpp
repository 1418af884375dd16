/*
 * Checks how a component finds the storage it saves to and how it hooks into its form's life.
 * TKeeper exposes the storage and writes its restore and save calls to a shared trace. Creating
 * and freeing components on a form drives the linking; reading a form from text installs the
 * hooks, whose order the trace then shows.
 */
#include <gtest/gtest.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/storage/VUXCustomIniComponent.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

using enum TVUXIniUse;

// Shared by all keepers in the program, so a test that compares it has to clear it first.
std::string trace;

class TKeeper : public TVUXCustomIniComponent {
  VUX_CLASS(TKeeper, TVUXCustomIniComponent);

 public:
  using Base::Storage;

  // The base class sees the change first; an insertion is then offered as a possible storage,
  // which is how a late arrival gets linked.
  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    if (operation == TOperation::opInsert) NotificationStandard(component);
  }

 protected:
  void RestoreState() override { trace += "+" + Name(); }
  void SaveState() override { trace += "-" + Name(); }
  void CreateSectionDefault(std::string& section) override {
    if (section.empty()) section = "Default";
  }
};

TEST(IniComponent, LinksTheOnlyStorageOrOneThatArrives) {
  const auto form = CreateOwned<TForm>();
  auto* first = Create<TVUXIniCtrl>(form.Get());
  auto* keeper = Create<TKeeper>(form.Get());
  EXPECT_EQ(keeper->IniLink(), first);
  // A link alone does not redirect the component: until its use is set to ioUseLink, it works with
  // the application's storage.
  EXPECT_EQ(keeper->Storage(), &VUXApplication().IniCtrl());

  first->Free();
  Create<TVUXIniCtrl>(form.Get());
  // Freeing the linked storage cleared the link, and the replacement is not picked up while the
  // use is not ioUseLink.
  EXPECT_EQ(keeper->IniLink(), nullptr);

  keeper->SetIniUse(ioUseLink);
  auto* arrived = Create<TVUXIniCtrl>(form.Get());
  EXPECT_EQ(keeper->Storage(), arrived);
  // Two storages are now on the form, so a new keeper has no single candidate and stays unlinked.
  EXPECT_EQ(Create<TKeeper>(form.Get())->IniLink(), nullptr);

  keeper->SetSection("");
  EXPECT_EQ(keeper->Section(), "Default");
}

TEST(IniComponent, NeedsAForm) {
  const auto module = CreateOwned<TDataModule>();
  for (TComponent* owner : std::initializer_list<TComponent*>{nullptr, module.Get()}) {
    SCOPED_TRACE(owner != nullptr ? "owned by a data module" : "without an owner");
    try {
      Create<TKeeper>(owner);
      ADD_FAILURE();
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "TKeeper\rInvalid Owner (<>TForm)");
    }
  }
  // The failed creation must not leave a half-built component behind in its owner.
  EXPECT_EQ(module->ComponentCount(), 0);
}

TEST(IniComponent, RunsAheadOfTheFormsHandlersWhileItLives) {
  // The reader creates objects by class name and needs the class registered first.
  RegisterClasses<TKeeper>();
  trace.clear();
  auto form = CreateOwned<TForm>();
  form->OnCreate = [](TObject*) { trace += " create "; };
  form->OnDestroy = [](TObject*) { trace += " destroy"; };
  ReadComponentText(R"(
      object Form: TForm
        object A: TKeeper
        end
        object B: TKeeper
        end
      end)",
                    *form);
  // Made in code and not read with the form, it installs no hooks and leaves no mark in the trace.
  Create<TKeeper>(form.Get())->SetName("MadeInCode");

  form->OnCreate(form.Get());
  // B was loaded after A and so runs before it. Freeing A takes it out of the chain: A saves
  // nothing, while B still reaches the form's own destroy handler.
  form->Get<TKeeper>("A").Free();
  form.Reset();
  EXPECT_EQ(trace, "+B+A create -B destroy");
}

}  // namespace
}  // namespace vux
