// Every registered class, on a form with siblings that it refers to, freed in random orders and from its own events,
// after which nothing has crashed and no GDI object, window or timer is left over.
//
//   ./dev test rough --gtest_filter='*Freeing*/TVUXTimer' --seed=7      or VUX_ROUGH_SEED

#include <gtest/gtest.h>
#include <tests/rough/Settings.h>
#include <tests/support/AllClasses.h>
#include <tests/support/ClassSweep.h>
#include <tests/support/Faults.h>
#include <tests/support/FormTest.h>
#include <tests/support/Leaks.h>
#include <tests/support/Modal.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <map>
#include <random>

namespace vux::test {
namespace {

constexpr int kOrders = 3;

/// The events that a component is freed from, where its class has them.
constexpr std::string_view kFreeingEvents[] = {"OnClick",     "OnDblClick", "OnChange",  "OnEnter",    "OnExit",
                                               "OnMouseDown", "OnMouseUp",  "OnKeyDown", "OnKeyPress", "OnKeyUp",
                                               "OnSelect",    "OnDropDown", "OnCloseUp", "OnTimer"};

/// Frees the component that it watches from one of that component's own events, whatever the event's type.
class TFreer : public TComponent {
  VUX_CLASS(TFreer, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TWeakRef<TComponent> victim;

  /// Binds the event to a handler that fits it; false if none does.
  bool Bind(TComponent& component, const TPropInfo& event) {
    for (const std::string_view name : {"Notify", "Mouse", "Key", "KeyPress"}) {
      const THandlerInfo* handler = ClassType().FindHandler(name);
      if (handler->type != event.type) continue;
      event.Set(component, handler->Bind(*this));
      victim = &component;
      return true;
    }
    return false;
  }

 private:
  void FreeVictim() {
    if (TComponent* component = victim.Get()) component->Free();
  }
  void Notify(TObject*) { FreeVictim(); }
  void Mouse(TObject*, TMouseButton, TShiftState, int, int) { FreeVictim(); }
  void Key(TObject*, WORD&, TShiftState) { FreeVictim(); }
  void KeyPress(TObject*, char&) { FreeVictim(); }
};

void TFreer::Describe(TClassBuilder<Self>& type) {
  type.Handler("Notify", &Self::Notify);
  type.Handler("Mouse", &Self::Mouse);
  type.Handler("Key", &Self::Key);
  type.Handler("KeyPress", &Self::KeyPress);
}

const TPropInfo* FindProperty(const TObject& object, std::string_view name) {
  for (const TPropInfo& property : object.ClassType().Properties()) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

class Freeing : public testing::TestWithParam<std::string> {
 protected:
  Freeing() {
    RegisterAllClasses();
    Application().OnException = [this](TObject*, const Exception& error) { ++exceptions_[error.Message()]; };
  }

  ~Freeing() override {
    Application().OnException = nullptr;
    ReleaseInput();
    for (const auto& [message, count] : exceptions_) {
      ADD_FAILURE() << GetParam() << ": " << count << " x raised \"" << message << '"';
    }
  }

  /// A new subject, owned by the form and placed in `parent`.
  TComponent& NewSubject(TWinControl& parent) {
    TComponent& subject = *Create(FindClass(GetParam()), form.Get());
    if (auto* control = dynamic_cast<TControl*>(&subject)) {
      control->SetParent(&parent);
      control->SetBounds(8 + static_cast<int>(parts_.size()) * 4, 8, 120, 60);
    }
    parts_.emplace_back(&subject);
    return subject;
  }

  template <class T>
  T& NewSibling(TWinControl& parent, const TRect& bounds) {
    T& sibling = *Create<T>(form.Get());
    sibling.SetParent(&parent);
    sibling.SetBoundsRect(bounds);
    parts_.emplace_back(&sibling);
    return sibling;
  }

  /// Points each reference of the subject that a sibling fits at one of them, so that freeing has others to tell.
  void Link(TComponent& subject, std::mt19937& random) {
    for (const TPropInfo& property : subject.ClassType().Properties()) {
      if (property.type->kind != TTypeKind::tkClass || property.is_sub_object || property.IsReadOnly()) continue;
      std::vector<TComponent*> fitting;
      for (const TWeakRef<TComponent>& part : parts_) {
        if (part && part.Get() != &subject && part->InheritsFrom(property.type->class_info()))
          fitting.push_back(part.Get());
      }
      if (fitting.empty()) continue;
      try {
        property.Set(subject, static_cast<TObject*>(fitting[random() % fitting.size()]));
      } catch (const Exception&) {
        // The class may refuse such a link.
      }
    }
  }

  /// The subject twice, one of them in a panel, among siblings, and a child of its own where it takes one.
  void Build(std::mt19937& random) {
    parts_.clear();
    TComponent& first = NewSubject(*form);
    auto& panel = NewSibling<TPanel>(*form, Bounds(150, 8, 200, 140));
    try {
      NewSubject(panel);
    } catch (const Exception&) {
      // A class may allow one instance only, on a form or in the program.
    }
    NewSibling<TButton>(*form, Bounds(8, 160, 75, 25));
    NewSibling<TEdit>(*form, Bounds(100, 160, 120, 23));
    NewSibling<TLabel>(panel, Bounds(8, 100, 60, 15));
    if (auto* container = dynamic_cast<TWinControl*>(&first);
        container != nullptr && container->ControlStyle().Contains(TControlStyleFlag::csAcceptsControls)) {
      NewSibling<TButton>(*container, Bounds(4, 4, 40, 20));
    }
    for (const TWeakRef<TComponent>& part : std::vector(parts_)) {
      if (part->ClassType().Name() == GetParam()) Link(*part, random);
    }
    Pump();
  }

  void FreeInRandomOrder(std::mt19937& random) {
    std::ranges::shuffle(parts_, random);
    for (TWeakRef<TComponent>& part : parts_) {
      if (TComponent* component = part.Get()) component->Free();
      if (random() % 2 == 0) Pump();
    }
    parts_.clear();
    Pump();
  }

  /// Input that would raise the event, until the subject is gone.
  void RaiseEvent(const TWeakRef<TComponent>& subject, TControl& elsewhere) {
    auto* control = dynamic_cast<TControl*>(subject.Get());
    if (control == nullptr) {
      static_cast<void>(PumpUntil([&] { return !subject; }, std::chrono::milliseconds(300)));
      return;
    }
    const std::function<void()> steps[] = {
        [&] { Click(*control); },
        [&] { DoubleClick(*control); },
        [&] {
          if (auto* window = dynamic_cast<TWinControl*>(control); window != nullptr && window->CanFocus()) {
            window->SetFocus();
          }
        },
        [&] { PressKey('A'); },
        [&] { PressKey(VK_DOWN); },
        [&] { PressKey(VK_DOWN, {TShiftKey::ssAlt}); },
        [&] { PressKey(VK_RETURN); },
        [&] { PressKey(VK_ESCAPE); },
        [&] { Click(elsewhere); },
        [&] { Click(*control, TPoint(2, 2), TMouseButton::mbRight); },
    };
    for (const auto& step : steps) {
      if (!subject) return;
      rescue_.Run(step);
    }
    static_cast<void>(PumpUntil([&] { return !subject; }, std::chrono::milliseconds(100)));
  }

  /// Frees each subject from one of its events, one event at a time.
  void FreeFromHandlers(std::mt19937& random) {
    // A component may open a dialog of its own, which Escape closes.
    const TAnyModalAnswer answer([](HWND) { PressKey(VK_ESCAPE); });
    TFreer& freer = *Create<TFreer>(form.Get());
    for (const std::string_view event_name : kFreeingEvents) {
      Build(random);
      auto* first = parts_.front().Get();
      const TPropInfo* event = FindProperty(*first, event_name);
      if (event == nullptr || event->type->kind != TTypeKind::tkMethod || !freer.Bind(*first, *event)) {
        FreeInRandomOrder(random);
        continue;
      }
      SetCrashNote(GetParam() + " freed from its " + std::string(event_name) + ", seed " + std::to_string(seed_));
      const TWeakRef<TComponent> subject = first;
      RaiseEvent(subject, *static_cast<TControl*>(parts_[3].Get()));
      ReleaseInput();
      FreeInRandomOrder(random);
      EXPECT_TRUE(HeapsAreSound()) << "the heap is damaged after " << GetParam() << " was freed from its "
                                   << event_name;
    }
    freer.Free();
  }

  // The rounds that a test repeats.
 public:
  void FreeInRandomOrders(unsigned seed) {
    std::mt19937 random(seed);
    for (int order = 0; order < kOrders; ++order) {
      SetCrashNote(GetParam() + " freed in a random order, seed " + std::to_string(seed));
      Build(random);
      FreeInRandomOrder(random);
    }
    SetCrashNote("");
  }

  void FreeFromHandlers(unsigned seed) {
    std::mt19937 random(seed);
    FreeFromHandlers(random);
    SetCrashNote("");
  }

 protected:
  /// Does it once, so that caches fill, and then looks for what it leaves.
  void ExpectNoLeaks(void (Freeing::*round)(unsigned seed)) {
    if (!FindClass(GetParam()).InheritsFrom(TComponent::StaticClass())) GTEST_SKIP() << "it is no component";
    SCOPED_TRACE("seed " + std::to_string(seed_));
    (this->*round)(seed_ + 1);
    const TLeakCheck leaks;
    (this->*round)(seed_);
    if (leaks.Report().empty()) return;
    const TLeakCheck second_time;
    (this->*round)(seed_);
    EXPECT_EQ(second_time.Report(), "");
  }

  TOwned<TForm> form = ShownForm();
  std::vector<TWeakRef<TComponent>> parts_;
  std::map<std::string, int> exceptions_;
  unsigned seed_ = RoughSeed();
  TStuckInputRescue rescue_;
};

TEST_P(Freeing, InRandomOrders) { ExpectNoLeaks(&Freeing::FreeInRandomOrders); }

TEST_P(Freeing, FromItsOwnEvents) { ExpectNoLeaks(&Freeing::FreeFromHandlers); }

INSTANTIATE_TEST_SUITE_P(Platform, Freeing, testing::ValuesIn(NamesOfClasses(RegisterPlatformClasses)), CaseName);
INSTANTIATE_TEST_SUITE_P(Core, Freeing, testing::ValuesIn(NamesOfClasses(RegisterCoreClasses)), CaseName);
INSTANTIATE_TEST_SUITE_P(Controls, Freeing, testing::ValuesIn(NamesOfClasses(RegisterControlsClasses)), CaseName);
INSTANTIATE_TEST_SUITE_P(System, Freeing, testing::ValuesIn(NamesOfClasses(RegisterSystemClasses)), CaseName);
INSTANTIATE_TEST_SUITE_P(EditList, Freeing, testing::ValuesIn(NamesOfClasses(RegisterEditListClasses)), CaseName);

}  // namespace
}  // namespace vux::test
