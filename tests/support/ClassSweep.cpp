/*
 * Puts one class at a time through creation, property changes, painting, and saving and loading,
 * and reports what goes wrong as test failures. SweepClass runs a TSweep, which collects the paths
 * of the published properties and hands each to Vary; Vary changes the value and calls back to
 * paint, or also to compare a reloaded copy. The form, the subject on it and the current step are
 * shared by these methods, so OpenForm must come before NewSubject, and NewSubject before Place.
 * Properties are kept as paths, not as objects, because the subject is replaced between them.
 * ExpectPaintWithDamagedBounds works without a TSweep.
 */
#include <tests/support/ClassSweep.h>

#include <tests/support/Faults.h>
#include <tests/support/Leaks.h>
#include <tests/support/Look.h>
#include <tests/support/Pump.h>
#include <tests/support/SampleValues.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>
#include <map>
#include <set>

namespace vux::test {
namespace {

using enum TSkip;

/// Those that hold for the classes of every library.
constexpr TExemption kCommonExemptions[] = {
    {"TComponent", "Name", kSetting, "the sweep finds the loaded component by it"},
};

/// Is stored as hidden, so that its thousands of copies are not shown.
class TQuietForm : public TForm {
  VUX_CLASS(TQuietForm, TForm);
  static void Describe(TClassBuilder<Self>& type);
};

void TQuietForm::Describe(TClassBuilder<Self>& type) { type.Publish("Visible").Stored(false); }

/// A property, and the sub-objects that lead to it from the subject. Null stands for a collection's first item.
using TPath = std::vector<const TPropInfo*>;

// The steps Columns, null and Width give ".Columns[0].Width". The leading dot lets the result
// follow a class name directly, and TakeSnapshot builds its names in the same way.
std::string PathName(const TPath& path) {
  std::string name;
  for (const TPropInfo* step : path) name += step != nullptr ? '.' + std::string(step->name) : "[0]";
  return name;
}

// An empty collection gets an item here, so a path through "[0]" also works on a fresh subject. A
// null step is valid only for a TCollection, since the cast is unchecked.
TObject* StepInto(TObject& object, const TPropInfo* step) {
  if (step != nullptr) return std::get<TObject*>(step->Get(object));
  auto& collection = static_cast<TCollection&>(object);
  return collection.Count() > 0 ? &collection.Items(0) : &collection.Add();
}

/// The object that has the path's last property.
TObject& ObjectAt(TObject& subject, const TPath& path) {
  // The last step is left out, so a path of one property leads to the subject itself. The path
  // must not be empty.
  TObject* object = &subject;
  for (const TPropInfo* step : std::span(path).first(path.size() - 1)) object = StepInto(*object, step);
  return *object;
}

/// The object that a property holds as a part of its owner, or null.
TObject* PartIn(const TObject& object, const TPropInfo& property) {
  if (property.type->kind != TTypeKind::tkClass) return nullptr;
  TObject* value = std::get<TObject*>(property.Get(object));
  // A plain reference to another component gives null here, so that the sweep replaces such a
  // value instead of descending into an object that belongs elsewhere.
  const auto* component = dynamic_cast<TComponent*>(value);
  return property.is_sub_object || (component != nullptr && component->IsSubComponent()) ? value : nullptr;
}

bool DescendsFrom(const TObject& object, std::string_view class_name) {
  for (const TClassInfo* type = &object.ClassType(); type != nullptr; type = type->Parent()) {
    if (type->Name() == class_name) return true;
  }
  return false;
}

/// A class may refuse a value, with one of the library's exceptions.
template <class Change>
void AllowRefusal(const Change& change) {
  // Only the library's own exception type counts as a refusal; anything else goes on to the
  // caller.
  try {
    change();
  } catch (const Exception&) {
  }
}

class TSweep {
 public:
  TSweep(TClass type, std::span<const TExemption> exemptions) : type_(type), exemptions_(exemptions) {}

  void Run() {
    // The holder's member initialiser dereferences this pointer, so it must be set before the
    // first THolder is created.
    THolder::held_class = &type_;
    RegisterClasses<THolder>();
    Application().OnException = [this](TObject*, const Exception& error) { Fail("raised " + error.Message()); };
    // Showing the class in both looks before the first leak check keeps what is allocated once, at
    // first use, out of the count. The form is closed too, so both ends of the count are without
    // one.
    for (const TLook look : {TLook::kThemed, TLook::kClassic}) ShowAsCreated(look, /*designing=*/false);
    CloseForm();

    const TLeakCheck leaks;
    SweepInAllModes();
    if (leaks.Report().empty()) return;

    // That may have been a cache filling. What grows a second time is lost.
    const TLeakCheck second_time;
    SweepInAllModes();
    BeginStep(" when freed");
    if (const std::string report = second_time.Report(); !report.empty()) Fail("leaks " + report);
  }

 private:
  using TSnapshot = std::map<std::string, std::string>;

  // The class is that of the object with the property, which may be a sub-object of the subject.
  // The kind of skip must match too: an exemption from comparing does not stop the property from
  // being set.
  bool IsExempt(const TObject& object, const TPropInfo& property, TSkip skip) const {
    const auto covers = [&](const TExemption& exemption) {
      return exemption.skip == skip && (exemption.property == "*" || exemption.property == property.name) &&
             DescendsFrom(object, exemption.class_name);
    };
    return std::ranges::any_of(exemptions_, covers) || std::ranges::any_of(kCommonExemptions, covers);
  }

  /// Reports each complaint once, with the step at which it first came up.
  void Fail(const std::string& complaint, const std::string& detail = "") {
    // The detail is no part of the key: a property that loses the value 5 and later the value 7 is
    // reported once, with 5.
    if (complaints_.insert(complaint).second) ADD_FAILURE() << step_ << ": " << complaint << detail;
  }

  void BeginStep(const std::string& step) {
    step_ = std::string(type_.Name()) + step;
    SetCrashNote(step_);
  }

  // The subject

  void OpenForm(TLook look, bool designing) {
    // The old form is gone and the new one not yet created when the look changes, so no form of
    // the sweep lives through a change of look.
    CloseForm();
    SetLook(look);
    form_ = CreateOwned<TQuietForm>();
    form_->SetBounds(100, 100, 400, 300);
    form_->Show();
    Pump();
    form_->SetAutoScroll(false);
    form_->SetDesigning(designing);
  }

  void CloseForm() {
    form_.Reset();
    Pump();
  }

  void NewSubject() {
    // The form owns the earlier subject and any targets made for it, so this frees them all and
    // their names can be used again.
    form_->DestroyComponents();
    const bool is_component = type_.InheritsFrom(TComponent::StaticClass());
    // A class that is no component cannot be owned by the form, so a holder stands in as the
    // subject and the paths begin with ".Held".
    subject_ = is_component ? Create(type_, form_.Get()) : Create<THolder>(form_.Get());
    subject_->SetName("Subject");
  }

  void Place() {
    if (auto* control = dynamic_cast<TControl*>(subject_.Get())) control->SetParent(form_.Get());
  }

  void Paint() {
    constexpr UINT kEverythingNow = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
    if (form_->ControlCount() == 0) return;
    // Bounds are relative to the form's client area, as RedrawWindow expects. RDW_UPDATENOW paints
    // before the call returns, so an error falls into the current step.
    const TRect area = form_->Controls(0)->BoundsRect();
    RedrawWindow(form_->Handle(), &area, nullptr, kEverythingNow);
  }

  void ShowAsCreated(TLook look, bool designing) {
    BeginStep(" as created");
    OpenForm(look, designing);
    NewSubject();
    Place();
    Paint();
  }

  // Setting

  void CollectPaths(TObject& object, TPath path, std::vector<TPath>& paths) const {
    // This entry means "first item" while a collection is entered, and is then overwritten by each
    // property in turn. The path is passed by value, so deeper calls extend their own copy.
    path.push_back(nullptr);
    if (dynamic_cast<TCollection*>(&object) != nullptr) {
      // A collection may refuse to add an item; the paths through its items are then left out and
      // its own properties still follow.
      AllowRefusal([&] { CollectPaths(*StepInto(object, nullptr), path, paths); });
    }
    for (const TPropInfo& property : object.ClassType().Properties()) {
      if (property.type->kind == TTypeKind::tkMethod || IsExempt(object, property, kSetting)) continue;
      path.back() = &property;
      TObject* part = PartIn(object, property);
      // A part is listed even when read-only, since its content can change without the property
      // being set.
      if (part != nullptr || !property.IsReadOnly()) paths.push_back(path);
      if (part != nullptr) CollectPaths(*part, path, paths);
    }
  }

  /// A new component on the form that a reference can point to, or null where no registered class fits.
  TComponent* NewTarget(const TPropInfo& property) {
    for (const TClass& type : RegisteredClasses()) {
      if (!type.InheritsFrom(property.type->class_info()) || !type.InheritsFrom(TComponent::StaticClass())) continue;
      // A holder would bring along another object of the swept class, so it is no use as a neutral
      // target.
      if (type.Info() == THolder::StaticClass()) continue;
      TComponent* target = Create(type, form_.Get());
      target->SetName("Target");
      if (auto* control = dynamic_cast<TControl*>(target)) control->SetParent(form_.Get());
      return target;
    }
    return nullptr;
  }

  /// Changes one property in every way, and calls `check` after each.
  void Vary(const TPath& path, const std::function<void()>& check) {
    const TPropInfo& property = *path.back();
    const auto attempt = [&](const std::string& what, const std::function<void()>& change) {
      BeginStep(PathName(path) + what);
      // The check also runs after a refusal: the object must still paint and save when it has
      // turned a value down.
      AllowRefusal(change);
      check();
    };
    const auto set = [&](const TValue& value) {
      // The object is looked up anew for each value, because an earlier change may have replaced
      // something along the path.
      attempt(" = " + ValueText(*property.type, value), [&] { property.Set(ObjectAt(*subject_, path), value); });
    };

    TObject& object = ObjectAt(*subject_, path);
    if (TObject* part = PartIn(object, property)) {
      attempt(" with content", [&] { AddSampleContent(*part); });
    } else if (property.type->kind != TTypeKind::tkClass) {
      const TValue initial = property.Get(object);
      // Values are set one after another without going back to the initial one, so each change
      // starts from what the last left behind.
      for (const TValue& value : SampleValues(property, initial)) {
        if (value != initial) set(value);
      }
    } else if (const TWeakRef<TComponent> target = NewTarget(property)) {
      set(static_cast<TObject*>(target));
      // The temporary owner deletes the target while the subject may still refer to it. The paint
      // that follows shows whether the subject has let go.
      attempt(" after its target has died", [&] { TOwned<TComponent>(target.Get()).Reset(); });
    }
  }

  void SweepProperty(const TPath& path, bool saving) {
    // A control first takes all values without a parent and is placed only afterwards, which tests
    // that settings made early still work once it is shown. One mode is enough for this.
    if (saving && type_.InheritsFrom(TControl::StaticClass())) {
      NewSubject();
      Vary(path, [] {});
      Place();
      Paint();
    }
    NewSubject();
    Place();
    Vary(path, [&] {
      Paint();
      if (saving) SaveLoadAndCompare();
    });
    // Messages that the changes have posted are handled while this subject still exists, before
    // the next one replaces it.
    Pump();
  }

  void SweepProperties(TLook look, bool designing, bool saving) {
    ShowAsCreated(look, designing);
    if (saving) SaveLoadAndCompare();

    std::vector<TPath> paths;
    // Collecting may add items to this subject, which does no harm as SweepProperty starts with a
    // new one.
    CollectPaths(*subject_, {}, paths);
    for (const TPath& path : paths) {
      // The time limit thus applies to each property, not to the whole sweep.
      RestartWatchdog();
      try {
        SweepProperty(path, saving);
      } catch (const std::exception& error) {
        // An exception ends the work on this property only; the next begins with a new subject.
        Fail(std::string("raised ") + error.what());
      }
    }
    CloseForm();
  }

  void SweepInAllModes() {
    // Three of the eight combinations: each look, the design state and saving all occur at least
    // once.
    SweepProperties(TLook::kThemed, /*designing=*/false, /*saving=*/false);
    SweepProperties(TLook::kClassic, /*designing=*/true, /*saving=*/false);
    SweepProperties(TLook::kClassic, /*designing=*/false, /*saving=*/true);
  }

  // Saving

  void TakeSnapshot(TObject& object, const std::string& name, TSnapshot& snapshot) const {
    // Content that need not be published as properties is recorded as a short summary: text in
    // full, a graphic by whether it is empty, a picture by its width.
    if (const auto* strings = dynamic_cast<TStrings*>(&object)) snapshot[name] = strings->Text();
    if (const auto* graphic = dynamic_cast<TGraphic*>(&object))
      snapshot[name] = graphic->Empty() ? "empty" : "a picture";
    if (const auto* picture = dynamic_cast<TPicture*>(&object))
      snapshot[name] = std::to_string(picture->Width()) + " wide";
    if (const auto* collection = dynamic_cast<TCollection*>(&object)) {
      snapshot[name] = std::to_string(collection->Count()) + " items";
      // The first item is compared in detail; the count stands for the others.
      if (collection->Count() > 0) TakeSnapshot(collection->Items(0), name + "[0]", snapshot);
    }
    for (const TPropInfo& property : object.ClassType().Properties()) {
      // Whether a property is stored can depend on its present value, so a name may be in one
      // snapshot and not in the other.
      if (!property.IsStored(object) || IsExempt(object, property, kComparing)) continue;
      const std::string full_name = name + '.' + std::string(property.name);
      if (TObject* part = PartIn(object, property)) {
        TakeSnapshot(*part, full_name, snapshot);
      } else if (!property.IsReadOnly()) {
        snapshot[full_name] = ValueText(*property.type, property.Get(object));
      }
    }
  }

  TSnapshot Snapshot(TComponent& component) const {
    TSnapshot snapshot;
    TakeSnapshot(component, "", snapshot);
    return snapshot;
  }

  void SaveLoadAndCompare() {
    // A made-up property named "*" matches only exemptions for all properties, so a class exempt
    // as a whole skips the round trip, while an exemption for one property does not.
    if (IsExempt(*subject_, {.name = "*", .accessor = {}}, kComparing)) return;
    const TSnapshot saved = Snapshot(*subject_);
    TMemoryStream stream;
    // The whole form is written, so that a target the subject refers to goes along with it.
    WriteComponent(stream, *form_);
    stream.SetPosition(0);

    const TOwned<TForm> copy = CreateOwned<TQuietForm>();
    ReadComponent(stream, *copy);
    TSnapshot loaded = Snapshot(copy->Get<TComponent>("Subject"));
    // Only names from the saved side are checked. If ".Width" was 75 and comes back as 100, or has
    // no entry, that fails; an extra name in the copy does not.
    for (const auto& [name, value] : saved) {
      const auto found = loaded.find(name);
      if (found != loaded.end() && found->second == value) continue;
      Fail(name + " does not survive saving",
           ": it was " + value + " and is " + (found != loaded.end() ? found->second : "no longer stored"));
    }
  }

  TClass type_;
  // Not a copy: the caller's table must outlive the sweep.
  std::span<const TExemption> exemptions_;
  TOwned<TForm> form_;
  // Weak, because the form owns the subject and destroys it.
  TWeakRef<TComponent> subject_;
  std::string step_;
  std::set<std::string> complaints_;
};

}  // namespace

void THolder::Describe(TClassBuilder<Self>& type) { type.Publish("Held", &Self::Held); }

std::vector<std::string> NamesOfClasses(void (*register_classes)()) {
  // The classes are unregistered again once named, so they must be registered anew before
  // SweepClass looks one up.
  register_classes();
  std::vector<std::string> names;
  for (const TClass& type : RegisteredClasses()) {
    names.emplace_back(type.Name());
    UnRegisterClass(type.Info());
  }
  return names;
}

void SweepClass(std::string_view class_name, std::span<const TExemption> exemptions) {
  // The handler that Run installs refers to a TSweep that lives only for the last statement, so it
  // must be removed even when Run throws.
  const TScopeExit clean_up([] {
    Application().OnException = nullptr;
    SetCrashNote("");
  });
  TSweep(FindClass(class_name), exemptions).Run();
}

void ExpectPaintWithDamagedBounds(TForm& form, const std::string& class_name, std::string_view look) {
  // The largest control in both directions is larger than any bitmap of its whole client area.
  constexpr std::string_view kDamagedBounds[] = {
      "Width = 2147483647",
      "Height = 2147483647",
      "Constraints.MinWidth = 2147483647",
      "Constraints.MinHeight = 2147483647",
      "Width = 32767\nHeight = 32767",
  };
  const TClass type = FindClass(class_name);
  if (!type.InheritsFrom(TControl::StaticClass())) return;
  std::vector<std::string> errors;
  Application().OnException = [&](TObject*, const Exception& error) { errors.push_back(error.Message()); };
  // Declared after the list of errors and so destroyed before it: the handler never outlives the
  // list it writes to.
  const TScopeExit restore([] { Application().OnException = nullptr; });

  for (const std::string_view bounds : kDamagedBounds) {
    SCOPED_TRACE(bounds);
    auto& control = dynamic_cast<TControl&>(*Create(type, &form));
    control.SetParent(&form);
    try {
      // For TButton with no look, the text is "object Subject: TButton", an empty line, the bounds
      // and "end".
      ReadComponentText(
          "object Subject: " + class_name + "\n" + std::string(look) + "\n" + std::string(bounds) + "\nend", control);
    } catch (const Exception&) {
      // A refusal with a message is a clear answer.
    }
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(errors, std::vector<std::string>());
    // Each case is judged by itself, with an empty list and a new control.
    errors.clear();
    form.DestroyComponents();
  }
}

}  // namespace vux::test
