/*
 * Checks the runtime's class tables, events and component ownership with a small family of cakes.
 * `TCustomCake` declares properties and counts the notices it receives, `TCake` publishes them in
 * its own order, and `TPlainCake` adds nothing. The tests go through the tables by name or through
 * components directly, and read the counters to see who was told what. Many free an object in the
 * middle of a call, as handlers in a program may do.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Startup.h>
#include <vux/platform/runtime/Types.h>
#include <functional>

namespace vux {
namespace {

VUX_ENUM(TFlavour, flPlain, flSweet, flSour);
using enum TFlavour;

class TTopping : public TPersistent {
  VUX_CLASS(TTopping, TPersistent);

 public:
  // A source of another class raises `std::bad_cast`, since the cast is to a reference.
  void Assign(const TPersistent& source) override { grams = dynamic_cast<const TTopping&>(source).grams; }

  int grams = 0;
};

class TCustomCake : public TComponent {
  VUX_CLASS(TCustomCake, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  std::uint8_t Layers() const { return layers_; }
  void SetLayers(std::uint8_t value) { layers_ = value; }
  TSet<TFlavour> Flavours() const { return flavours_; }
  void SetFlavours(TSet<TFlavour> value) { flavours_ = value; }
  TTopping& Topping() { return topping_; }
  const TTopping& Topping() const { return topping_; }
  TCustomCake* Twin() const { return twin_; }
  // Asks the twin to report its death, so this cake hears of it even when the two have different
  // owners. Null clears the reference.
  void SetTwin(TCustomCake* value) {
    twin_ = value;
    if (value != nullptr) value->FreeNotification(this);
  }
  void HearAll() { HearOwnersComponents(); }

  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    // Whatever is not an insertion counts as a removal.
    ++(operation == TOperation::opInsert ? inserts : removals);
    // Works only because `twin_` still points to the dying component while notices go out. The
    // handler may free this cake, so it comes last and nothing after it touches a member.
    if (operation == TOperation::opRemove && component == twin_) OnTwinGone(this);
  }

  // Has the signature of a notify event, so it can serve as a handler both by pointer and by its
  // name in the table.
  void Count(TObject*) { ++calls; }
  int AddLayers(int count) { return layers_ + count; }

  TNotifyEvent OnTwinGone;
  int calls = 0;
  int inserts = 0;
  int removals = 0;

 private:
  std::uint8_t layers_ = 1;
  TSet<TFlavour> flavours_;
  TTopping topping_;
  // Weak, so it turns null by itself when the twin is gone.
  TWeakRef<TCustomCake> twin_;
};

// `Declare` prepares a property for descendants without making it findable here, whereas `Publish`
// puts it in the table at once. Hence `FindProperty("Layers")` finds nothing on this class.
void TCustomCake::Describe(TClassBuilder<Self>& type) {
  type.Declare("Layers", &Self::Layers, &Self::SetLayers).Default(1);
  type.Declare("Flavours", &Self::Flavours, &Self::SetFlavours);
  type.Declare("OnTwinGone", &Self::OnTwinGone);
  type.Declare("Twin", &Self::Twin, &Self::SetTwin);
  type.Publish("Topping", &Self::Topping);
  type.Handler("Count", &Self::Count);
}

class TCake : public TCustomCake {
  VUX_CLASS(TCake, TCustomCake);
  static void Describe(TClassBuilder<Self>& type);
};

void TCake::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Twin", "Flavours"});
  // Changes the default recorded in the table, not the field, which still starts at 1 in a
  // `TCake`.
  type.Publish("Layers").Default(3);
  type.Publish({"Topping", "OnTwinGone"});
}

/// Adds nothing to its parent's table, so it declares no `Describe`.
class TPlainCake : public TCake {
  VUX_CLASS(TPlainCake, TCake);
};

// Looks in the table of `TCake` and dereferences the result unchecked, so it takes published names
// only.
const TPropInfo& Property(std::string_view name) { return *TCake::StaticClass().FindProperty(name); }

std::string PropertyNames(const TClassInfo& type) {
  std::string names;
  for (const TPropInfo& property : type.Properties()) names += std::string(property.name) + " ";
  return names;
}

TEST(ClassModel, DescendantsPublishInTheirOwnOrderWithTheirOwnDefaults) {
  // Topping keeps the place the parent gave it although it is published again later; the others
  // follow in the order of `TCake::Describe`.
  EXPECT_EQ(PropertyNames(TCake::StaticClass()), "Name Tag Topping Twin Flavours Layers OnTwinGone ");
  EXPECT_EQ(Property("LAYERS").default_value, ToValue(3));
  EXPECT_EQ(TCustomCake::StaticClass().FindProperty("Layers"), nullptr);
}

TEST(ClassModel, AClassWithoutADescriptionHasItsParentsTable) {
  const TClassInfo& plain = TPlainCake::StaticClass();
  EXPECT_EQ(plain.Name(), "TPlainCake");
  EXPECT_EQ(plain.Parent(), &TCake::StaticClass());
  EXPECT_EQ(PropertyNames(plain), PropertyNames(TCake::StaticClass()));
  EXPECT_EQ(plain.FindProperty("Layers")->default_value, ToValue(3));
  EXPECT_NE(plain.FindHandler("Count"), nullptr);
}

TEST(ClassModel, PropertiesCarryValuesOfEveryKind) {
  const auto cake = CreateOwned<TCake>();
  const auto other = CreateOwned<TCake>();
  other->Topping().grams = 40;

  // Values go in through the table and are read back through the members. Topping is assigned by
  // content, so 40 grams are copied and `cake` keeps its own object.
  Property("Flavours").Set(*cake, ToValue(TSet{flSweet, flSour}));
  Property("Topping").Set(*cake, &other->Topping());
  Property("Twin").Set(*cake, other.Get());
  // The handler is found without regard to case and bound to `other`, so raising the event of
  // `cake` counts on `other`.
  Property("OnTwinGone").Set(*cake, TCake::StaticClass().FindHandler("count")->Bind(*other));
  cake->OnTwinGone(nullptr);

  EXPECT_EQ(cake->Flavours(), TSet<TFlavour>::All() - flPlain);
  EXPECT_EQ(cake->Topping().grams, 40);
  EXPECT_EQ(Property("Twin").Get(*cake), TValue(other.Get()));
  EXPECT_EQ(other->calls, 1);
  EXPECT_EQ(cake->OnTwinGone.Name(), "Count");
  EXPECT_EQ(Property("Flavours").type->ValueOf("FLSOUR"), 2);
}

TEST(ClassModel, ImpossibleValuesAreRefused) {
  const auto cake = CreateOwned<TCake>();
  // In turn: one more than a byte holds, text for a number, 8 for a set whose members are numbered
  // 0 to 2, an object of the wrong class, and no object where content has to be copied.
  const std::pair<std::string_view, TValue> rows[] = {
      {"Layers", ToValue(256)},
      {"Layers", ToValue("2")},
      {"Flavours", ToValue(8)},
      {"Twin", &cake->Topping()},
      {"Topping", static_cast<TObject*>(nullptr)},
  };
  for (const auto& [name, value] : rows) EXPECT_THROW(Property(name).Set(*cake, value), EPropertyError) << name;
}

TEST(Event, ComparesByTargetAndFallsSilentWhenItDies) {
  auto cake = CreateOwned<TCake>();
  const TNotifyEvent event{cake.Get(), &TCake::Count};
  EXPECT_EQ(event, TNotifyEvent(cake.Get(), &TCake::Count));
  EXPECT_NE(event, TNotifyEvent([](TObject*) {}));
  // The event does not keep its receiver alive. Once that is gone, a call does nothing and the
  // receiver reads as null.
  cake.Reset();
  event(nullptr);
  EXPECT_EQ(event.Receiver(), nullptr);
}

TEST(Event, HandlerOutlivesItsSender) {
  const auto cake = CreateOwned<TCake>();
  std::string seen;
  // Freeing the cake destroys the event that holds this very lambda, while `text` is still to be
  // read. The call must keep the lambda alive until it returns. A hundred characters do not fit
  // inside the string object itself, so the text lies in memory that would be released too early.
  cake->OnTwinGone = [&, text = std::string(100, 'x')](TObject*) {
    cake->Free();
    seen = text;
  };
  cake->OnTwinGone(nullptr);
  EXPECT_FALSE(cake);
  EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST(Event, HandsBackWhatItsHandlerReturnsAndSharesItWithItsCopies) {
  using TCountEvent = TEvent<int(int)>;
  auto cake = CreateOwned<TCake>();
  TCountEvent counter = [total = 0](int count) mutable { return total += count; };
  const TCountEvent copy = counter;
  EXPECT_EQ(counter(2), 2);
  EXPECT_EQ(copy(3), 5);  // one handler, so one running total
  EXPECT_EQ(copy, counter);

  const TCountEvent method{cake.Get(), &TCake::AddLayers};
  EXPECT_EQ(method(4), 5);  // one layer and four
  EXPECT_EQ(method.Receiver(), cake.Get());
  // Bound by pointer and not looked up in a table, so there is no name to give.
  EXPECT_EQ(method.Name(), "");
  counter = method;
  EXPECT_EQ(copy(1), 6);  // the copy keeps the lambda that the event has let go
  cake.Reset();
  // With its receiver gone, the event returns a default value, 0, just like an event that was
  // never set.
  EXPECT_EQ(counter(4), 0);
  EXPECT_EQ(TCountEvent()(4), 0);

  // Stands for a method known by name alone. Such names compare without regard to case, and an
  // empty one makes an empty method.
  EXPECT_EQ(TMethod::Named("CakeReady").Name(), "CakeReady");
  EXPECT_EQ(TMethod::Named("CakeReady"), TMethod::Named("cakeready"));
  EXPECT_NE(TMethod::Named("CakeReady"), TMethod::Named("CakeGone"));
  EXPECT_FALSE(TMethod::Named(""));
}

TEST(Event, IsEmptyForANullFunction) {
  // Wrapping these as ordinary handlers would give events that look set and fail when called, so
  // both must come out empty.
  void (*none)(TObject*) = nullptr;
  const TNotifyEvent from_pointer = none;
  const TNotifyEvent from_function = std::function<void(TObject*)>();
  for (const TNotifyEvent& event : {from_pointer, from_function}) {
    EXPECT_FALSE(event);
    EXPECT_NO_THROW(event(nullptr));
  }
}

TEST(Component, SiblingsAndWatchersHearOfADeathBeforeTheirReferenceClears) {
  const auto form = CreateOwned<TComponent>();
  const auto stranger = CreateOwned<TCake>();
  auto* sibling = Create<TCake>(form.Get());
  auto* twin = Create<TCake>(form.Get());
  for (TCake* cake : {sibling, stranger.Get()}) {
    cake->SetTwin(twin);
    cake->OnTwinGone = {cake, &TCake::Count};
  }
  // `SetTwin` has already asked for this notice; asking twice must not make the stranger hear of
  // the death twice.
  twin->FreeNotification(stranger.Get());

  twin->Free();

  // A count of 1 shows that the reference was still set when the notice came, as `Notification`
  // compares with it; the check below shows that it was cleared afterwards.
  EXPECT_EQ(sibling->calls, 1);
  EXPECT_EQ(stranger->calls, 1);
  EXPECT_EQ(sibling->Twin(), nullptr);
  EXPECT_EQ(form->ComponentCount(), 1);
}

TEST(Component, ListenerMayFreeTheOwnerOfADyingComponent) {
  const auto form = CreateOwned<TComponent>();
  auto* listener = Create<TCake>(form.Get());
  listener->SetTwin(Create<TCake>(form.Get()));
  // The form owns both cakes, so it destroys the listener, whose handler is running, and is the
  // owner from which the twin is just being removed.
  listener->OnTwinGone = [&](TObject*) { form->Free(); };
  listener->Twin()->Free();
  EXPECT_FALSE(form);
}

TEST(Component, OnlyWatchersAndThoseWhoAskHearOfTheOwnersComponents) {
  const auto form = CreateOwned<TComponent>();
  const auto elsewhere = CreateOwned<TComponent>();
  // Neither watches nor asks, so its counters must stay at zero although it has the same owner as
  // the others.
  auto* bystander = Create<TCake>(form.Get());
  auto* listener = Create<TCake>(form.Get());
  listener->HearAll();
  auto* holder = Create<TCake>(form.Get());
  auto* deep = Create<TCake>(holder);
  deep->HearAll();
  auto* watcher = Create<TCake>(form.Get());
  auto* deep_watcher = Create<TCake>(holder);
  auto* twin = Create<TCake>(form.Get());
  for (TCake* cake : {watcher, deep_watcher}) {
    cake->SetTwin(twin);
    cake->OnTwinGone = {cake, &TCake::Count};
  }

  elsewhere->InsertComponent(*twin);  // moved, not freed: those that watch it let it go all the same

  EXPECT_EQ(listener->inserts, 3);  // the holder, the watcher and the twin
  EXPECT_EQ(deep->inserts, 3);      // the watcher and the twin passed on by its owner, and the one beside it
  EXPECT_EQ(listener->removals, 1);
  for (TCake* cake : {watcher, deep_watcher}) {
    SCOPED_TRACE(cake == watcher ? "watcher" : "deep watcher");
    EXPECT_EQ(cake->calls, 1);
    EXPECT_EQ(cake->inserts, 0);
  }
  EXPECT_EQ(bystander->inserts + bystander->removals, 0);
  twin->Free();
  // The move did not clear the reference, so the twin's later death matches it and counts a second
  // time.
  EXPECT_EQ(watcher->calls, 2);  // and of its death, wherever it is
}

TEST(Component, NamesAreFoundWithoutRegardToCaseThroughRenamesAndMoves) {
  const auto form = CreateOwned<TComponent>();
  const auto other = CreateOwned<TComponent>();
  auto* cake = Create<TCake>(form.Get());
  cake->SetName("Cake1");
  // The rename has to take the old name out of the form's lookup as well as enter the new one.
  cake->SetName("Pie");
  EXPECT_EQ(form->FindComponent("cake1"), nullptr);
  EXPECT_EQ(form->FindComponent("PIE"), cake);
  Create<TCake>(form.Get())->SetName("CAKE1");  // the old name is free again
  EXPECT_THROW(Create<TCake>(form.Get())->SetName("pie"), EComponentError);

  // The name moves with the component: it leaves the lookup of one owner and enters that of the
  // other.
  other->InsertComponent(*cake);
  EXPECT_EQ(form->FindComponent("Pie"), nullptr);
  EXPECT_EQ(other->FindComponent("pIE"), cake);
  // A component without a name cannot be found, and freeing a named one removes its entry.
  cake->SetName("");
  EXPECT_EQ(other->FindComponent("Pie"), nullptr);
  cake->SetName("Tart");
  cake->Free();
  EXPECT_EQ(other->FindComponent("Tart"), nullptr);
}

TEST(Component, NamesAreUniqueIdentifiers) {
  const auto form = CreateOwned<TComponent>();
  Create<TCake>(form.Get())->SetName("Cake1");
  auto* second = Create<TCake>(form.Get());
  EXPECT_THROW(second->SetName("CAKE1"), EComponentError);
  // A name must be an identifier, so it cannot start with a digit.
  EXPECT_THROW(second->SetName("1st"), EComponentError);
  EXPECT_EQ(&form->Get<TCake>("cake1"), form->Components(0));
  // `Get` raises for an unknown name, whereas `FindComponent` returns null.
  EXPECT_THROW(form->Get<TCake>("Pie"), EComponentError);
}

TEST(Startup, UndoesWhatRanWhenAStepRaises) {
  // Static, so that the lambdas can use it without a capture.
  static std::string log;
  const TInitialization steps[] = {
      {[] { log += 'A'; }, [] { log += 'a'; }},
      {[] { log += 'B'; }, [] { log += 'b'; }},
      {[] { throw EAbort(); }, [] { log += 'c'; }},
  };
  // The third step never completed, so its own cleanup is left out and the two before it are
  // undone in reverse, giving "ABba". This must happen inside the constructor, because an object
  // whose constructor raises is never destroyed.
  EXPECT_THROW(const TStartup startup{steps}, EAbort);
  EXPECT_EQ(log, "ABba");
}

TEST(Round, TakesHalvesToEvenAndSaturates) {
  // A half goes to the even neighbour: 2.5 to 2 and -3.5 to -4. A value beyond the range of int
  // stops at the limit, where a plain conversion would be undefined.
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(-3.5), -4);
  EXPECT_EQ(Round(1e300), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vux
