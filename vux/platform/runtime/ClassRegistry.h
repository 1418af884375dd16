#pragma once

#include <vux/platform/runtime/Object.h>

#include <memory>
#include <optional>
#include <vector>

namespace vux {

/// A class as a value: its info, and the means to make an instance. See `Create` in Component.h for components.
class TClass {
 public:
  template <class T>
  static TClass Of() {
    return TClass(T::StaticClass(), []() -> std::unique_ptr<TObject> { return std::make_unique<T>(); });
  }

  const TClassInfo& Info() const { return *info_; }
  std::string_view Name() const { return info_->Name(); }
  bool InheritsFrom(const TClassInfo& ancestor) const { return info_->InheritsFrom(ancestor); }
  bool operator==(const TClass& other) const { return info_ == other.info_; }

  /// A new instance, seen as its ancestor `T`. Raises EConvertError when the class is no `T`.
  template <class T>
  std::unique_ptr<T> New() const {
    return std::unique_ptr<T>(static_cast<T*>(Construct(T::StaticClass()).release()));
  }

 private:
  using TFactory = std::unique_ptr<TObject> (*)();

  TClass(const TClassInfo& info, TFactory factory) : info_(&info), factory_(factory) {}

  std::unique_ptr<TObject> Construct(const TClassInfo& ancestor) const;

  const TClassInfo* info_;
  TFactory factory_;
};

/// Lets the form reader make instances of a class. Registering it again does nothing; registering another class of
/// the same name raises EComponentError.
void RegisterClass(TClass type);
void UnRegisterClass(const TClassInfo& info);

template <class... Classes>
void RegisterClasses() {
  (RegisterClass(TClass::Of<Classes>()), ...);
}

/// The registered class of that name, without regard to case.
std::optional<TClass> GetClass(std::string_view name);

/// Like GetClass, but raises EClassNotFound.
TClass FindClass(std::string_view name);

/// In the order of registration.
std::vector<TClass> RegisteredClasses();

}  // namespace vux
