#pragma once

#include <vux/platform/runtime/ClassInfo.h>

#include <string_view>
#include <utility>

namespace vux {

class TWeakLink;

/// The root of all objects that have an identity: it knows its class and can be watched through a TWeakRef.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }

  std::string_view ClassName() const { return ClassType().Name(); }
  bool ClassNameIs(std::string_view name) const;
  bool InheritsFrom(const TClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }

 protected:
  /// Makes every weak reference to this object null, ahead of its destructor.
  void DropWeakRefs();

 private:
  friend class TWeakLink;

  mutable TWeakLink* weak_links_ = nullptr;
};

/// The untyped part of TWeakRef: a node in the list that an object keeps of its watchers. Not thread-safe.
class TWeakLink {
 protected:
  explicit TWeakLink(const TObject* target) { Attach(target); }
  TWeakLink(const TWeakLink& other) : TWeakLink(other.target_) {}
  TWeakLink& operator=(const TWeakLink& other);
  ~TWeakLink() { Detach(); }

  const TObject* Target() const { return target_; }
  void Attach(const TObject* target);
  void Detach();

 private:
  friend class TObject;

  const TObject* target_ = nullptr;
  TWeakLink* next_ = nullptr;
  TWeakLink** pointed_at_from_ = nullptr;
};

/// A pointer that becomes null when its target dies. It costs no allocation, and `T` need be complete only where a
/// target is set. A component is still reachable through it while its removal is being announced.
template <class T>
class TWeakRef : private TWeakLink {
 public:
  TWeakRef() : TWeakLink(nullptr) {}
  TWeakRef(T* target) : TWeakLink(target), pointer_(target) {}

  T* Get() const { return Target() != nullptr ? pointer_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* pointer_ = nullptr;
};

/// Tells whether an object has survived a call into user code:
///
///     const TLifeGuard alive(this);
///     OnClick(this);
///     if (alive) Invalidate();
using TLifeGuard = TWeakRef<const TObject>;

/// Gives a member of `owner` a value until the scope is left, and leaves it alone if the owner has died by then.
template <class T>
class [[nodiscard]] TScopedMember {
 public:
  TScopedMember(const TObject* owner, T& member, T value)
      : owner_(owner), member_(member), saved_(std::exchange(member, std::move(value))) {}
  TScopedMember(const TScopedMember&) = delete;
  TScopedMember& operator=(const TScopedMember&) = delete;
  ~TScopedMember() {
    if (owner_) member_ = std::move(saved_);
  }

 private:
  TLifeGuard owner_;
  T& member_;
  T saved_;
};

/// Stores `value` and tells whether that was a change: `if (StoreIfChanged(flat_, value)) Invalidate();`
template <class T, class U = T>
bool StoreIfChanged(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

}  // namespace vux
