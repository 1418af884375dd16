#pragma once

#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Persistent.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vux {

class TComponent;
class TReader;

VUX_ENUM(TOperation, opInsert, opRemove);
VUX_ENUM(TComponentStateFlag, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating,
         csInline);
using TComponentState = TSet<TComponentStateFlag>;

using TGetChildProc = std::function<void(TComponent& child)>;

/// Frees a component when it goes, unless that has happened already (its parent control may have freed it, or its
/// own event handler).
template <class T>
class TOwned {
 public:
  TOwned() = default;
  TOwned(std::nullptr_t) {}
  explicit TOwned(T* component) : component_(component) {}
  TOwned(TOwned&& other) noexcept : component_(other.Release()) {}
  template <std::derived_from<T> U>
  TOwned(TOwned<U>&& other) noexcept : component_(other.Release()) {}
  TOwned& operator=(TOwned&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~TOwned() { Reset(); }

  T* Get() const { return component_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  T* Release() { return std::exchange(component_, nullptr); }

  void Reset(T* component = nullptr) {
    if (T* old = std::exchange(component_, component)) old->Free();
  }

 private:
  TWeakRef<T> component_;
};

/// A persistent object with a name and an owner: what a form is made of.
///
/// A component is made by `Create<T>(owner)` and ended by `Free()`, its owner's or its own; it is never a local or a
/// member. The constructor and destructor see only the object itself. Whatever needs the owner, the final class or
/// other components belongs in `AfterConstruction` and `BeforeDestruction`.
class TComponent : public TPersistent {
  VUX_CLASS(TComponent, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TComponent();
  ~TComponent() override;

  /// Ends the component and all that it owns. A call made while that is under way does nothing.
  void Free();

  const std::string& Name() const { return name_; }
  /// Raises EComponentError for a name that is no identifier or that another component of the owner has.
  virtual void SetName(std::string_view name);

  int Tag() const { return tag_; }
  void SetTag(int value) { tag_ = value; }

  /// Where the designer shows a non-visual component: Left in the low word, Top in the high one.
  int DesignInfo() const { return design_info_; }
  void SetDesignInfo(int value) { design_info_ = value; }

  // Ownership

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_[CheckedIndex(index, components_.size())].get(); }

  /// The owned components as they are now. An entry becomes null if its component dies during the walk.
  std::vector<TWeakRef<TComponent>> Components() const;

  /// The place in the owner's list; -1 without an owner.
  int ComponentIndex() const;

  /// The owned component of that name, without regard to case, or null.
  TComponent* FindComponent(std::string_view name) const;

  /// The owned `T` of that name, which must be there: how a form reaches what it has loaded.
  template <class T>
  T& Get(std::string_view name) const {
    return static_cast<T&>(RequireComponent(name, T::StaticClass()));
  }

  /// Takes a component over, from its present owner if it has one.
  void InsertComponent(TComponent& component);

  /// Gives a component up; the caller must see to it that it is freed.
  void RemoveComponent(TComponent& component);

  /// Frees the owned components, the newest first.
  void DestroyComponents();

  // Notifications

  /// Tells of a component that its owner gains or loses, or that is watched and dies. The owner hears of each one;
  /// of its other components, those that watch the one that goes, and those that asked to hear of every one.
  /// Passed on to the owned components that asked to hear of every one.
  virtual void Notification(TComponent* component, TOperation operation);

  /// Makes each of the two hear of the other's death, even if they have different owners.
  void FreeNotification(TComponent* watcher);
  void RemoveFreeNotification(TComponent* watcher);

  // State

  TComponentState ComponentState() const { return state_; }
  bool IsDesigning() const { return state_.Contains(TComponentStateFlag::csDesigning); }
  bool IsLoading() const { return state_.Contains(TComponentStateFlag::csLoading); }
  bool IsReading() const { return state_.Contains(TComponentStateFlag::csReading); }
  bool IsDestroying() const { return state_.Contains(TComponentStateFlag::csDestroying); }

  /// For the form streams, which mark what they are working on.
  void SetStateFlag(TComponentStateFlag flag, bool on) { state_.Set(flag, on); }

  /// Puts this component and all that it owns, now or later, into or out of design mode.
  void SetDesigning(bool designing);

  /// A sub-component's properties are stored as part of its owner's property that returns it.
  bool IsSubComponent() const { return is_sub_component_; }
  void SetSubComponent(bool value) { is_sub_component_ = value; }

  // Streaming

  /// Reads the properties and children.
  virtual void ReadState(TReader& reader);

  /// Called once the whole form is read and its references are resolved. The base ends the loading state.
  virtual void Loaded();

  /// Reports the components that are stored inside this one when `root` is written.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);

  /// The owner for children that are read; null for the root.
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  virtual void SetChildOrder(TComponent& child, int order);

  /// The component inside which this one is stored, where that is not simply the owner.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent);

  /// "Left" and "Top", from DesignInfo.
  void DefineProperties(TFiler& filer) override;
  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override { return name_; }

  /// The second half of `Create`: enters a constructed component in its owner's list and lets it finish.
  static TComponent* Adopt(std::unique_ptr<TComponent> component, TComponent* owner);

 protected:
  /// Runs when the object is whole and has its owner. Call the base first. If it raises, the component is freed.
  virtual void AfterConstruction() {}

  /// Runs while the object is still whole, and must not raise. Call the base last: it tells the watchers, frees the
  /// owned components and leaves the owner.
  virtual void BeforeDestruction();

  /// May refuse, by raising, the new name of an owned component or of this one. Passed on to the owner at design time.
  virtual void ValidateRename(TComponent& component, std::string_view current_name, std::string_view new_name);

  /// Asks to hear of every component that the owner gains or loses, and not only of those that this one watches:
  /// for a component that links itself to what is added beside it. Telling every component of every other would
  /// make a form's cost grow with the square of its components.
  void HearOwnersComponents();

 private:
  TComponent& RequireComponent(std::string_view name, const TClassInfo& type) const;
  void Disown(TComponent& component);
  void MarkDestroying();
  void IndexName(TComponent& component);
  void UnindexName(const TComponent& component);
  void TellWatchersOfRemoval(TComponent& component);
  bool IsWithin(const TComponent& ancestor) const;

  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TComponent*> watchers_;
  std::vector<TComponent*> listeners_;                    ///< owned components that hear of every other
  std::unordered_map<std::string, TComponent*> by_name_;  ///< owned components by upper-case name
  std::string name_;
  int tag_ = 0;
  int design_info_ = 0;
  TComponentState state_;
  bool is_sub_component_ = false;
  bool is_being_freed_ = false;
  bool hears_owners_components_ = false;
};

/// Makes a component that belongs to `owner`. Without an owner the caller must free it; see CreateOwned.
template <std::derived_from<TComponent> T, class... Args>
T* Create(TComponent* owner, Args&&... args) {
  return static_cast<T*>(TComponent::Adopt(std::make_unique<T>(std::forward<Args>(args)...), owner));
}

/// The same for a class that is known only at run time.
inline TComponent* Create(const TClass& type, TComponent* owner) {
  return TComponent::Adopt(type.New<TComponent>(), owner);
}

/// Makes a component that lives no longer than the result.
template <std::derived_from<TComponent> T, class... Args>
TOwned<T> CreateOwned(TComponent* owner = nullptr, Args&&... args) {
  return TOwned<T>(Create<T>(owner, std::forward<Args>(args)...));
}

}  // namespace vux
