/*
 * Keeps one process-wide list of classes, which registration fills and name lookups walk from the
 * front. Registering looks the name up first, so a name stands for one class at most, whatever its
 * case. Anything that is not found comes back empty from one lookup and as an exception from the
 * other.
 */
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

std::vector<TClass>& Registry() {
  // Built at the first call, so classes can register while other files' statics are still being
  // initialized.
  static std::vector<TClass> classes;
  return classes;
}

}  // namespace

std::unique_ptr<TObject> TClass::Construct(const TClassInfo& ancestor) const {
  // Must come before the factory runs, since `New` casts the result to the ancestor without a
  // check of its own.
  if (!InheritsFrom(ancestor)) throw EConvertError(std::string(Name()) + " is not a " + std::string(ancestor.Name()));
  return factory_();
}

void RegisterClass(TClass type) {
  const std::optional<TClass> known = GetClass(type.Name());
  if (!known) {
    Registry().push_back(type);
  } else if (*known != type) {
    throw EComponentError("A class named " + std::string(type.Name()) + " already exists");
  }
}

void UnRegisterClass(const TClassInfo& info) {
  std::erase_if(Registry(), [&info](const TClass& type) { return type.Info() == info; });
}

std::optional<TClass> GetClass(std::string_view name) {
  for (const TClass& type : Registry()) {
    if (SameText(type.Name(), name)) return type;
  }
  return std::nullopt;
}

TClass FindClass(std::string_view name) {
  if (const std::optional<TClass> type = GetClass(name)) return *type;
  throw EClassNotFound("Class " + PrintableText(name) + " not found");
}

std::vector<TClass> RegisteredClasses() { return Registry(); }

}  // namespace vux
