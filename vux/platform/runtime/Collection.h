#pragma once

#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/runtime/UpdateScope.h>

#include <memory>
#include <ranges>
#include <vector>

namespace vux {

class TCollection;

/// One entry of a collection, made by its `Add` and ended by `Free` or with the collection.
///
/// The constructor and destructor see only the object itself. Whatever needs the collection belongs in
/// `AfterConstruction` and `BeforeDestruction`.
class TCollectionItem : public TPersistent {
  VUX_CLASS(TCollectionItem, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Removes the item from its collection and deletes it.
  void Free();

  TCollection* Collection() const { return collection_; }

  /// -1 without a collection.
  int Index() const;
  void SetIndex(int index);

  /// What the collection editor lists; by default the name of the class.
  virtual std::string DisplayName() const;

  TPersistent* GetOwner() const override;
  std::string GetNamePath() const override;

 protected:
  /// Runs when the item has its place. If it raises, the item is removed again.
  virtual void AfterConstruction() {}
  /// Runs while the item still has its place, and must not raise.
  virtual void BeforeDestruction() {}

  /// Tells the collection of a change that concerns this item alone, or all of them.
  void Changed(bool all_items);

 private:
  friend class TCollection;

  TCollection* collection_ = nullptr;
  bool is_being_freed_ = false;
};

/// An ordered list that owns items of one class and is stored with them in a form. Derive from TCollectionOf.
class TCollection : public TPersistent {
  VUX_CLASS(TCollection, TPersistent);

 public:
  /// `owner` is the object that the collection is a property of.
  explicit TCollection(TPersistent* owner = nullptr) : owner_(owner) {}
  /// Frees the items without calling `Update`.
  ~TCollection() override;

  virtual const TClassInfo& ItemClass() const = 0;

  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem& Items(int index) const;

  TCollectionItem& Add() { return Insert(Count()); }
  TCollectionItem& Insert(int index);
  void Delete(int index) { Items(index).Free(); }
  void Clear();

  /// Replaces the items by new ones that are assigned those of another collection.
  void Assign(const TPersistent& source) override;

  /// Between these, which nest, `Update` is not called; the outermost end calls it once. See TUpdateScope.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();

  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override;

 protected:
  virtual std::unique_ptr<TCollectionItem> NewItem() = 0;

  /// Called after a change: with the item that it concerns, or with null when it may concern all of them.
  virtual void Update(TCollectionItem* item);

  void Changed(TCollectionItem* item = nullptr);

 private:
  friend class TCollectionItem;

  void Destroy(TCollectionItem& item);
  void DestroyItems();

  TPersistent* owner_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int update_count_ = 0;
};

/// A collection that knows the class of its items:
///
///     class TPanels : public TCollectionOf<TPanel> {
///       VUX_CLASS(TPanels, TCollectionOf<TPanel>);
///
///      public:
///       using TCollectionOf::TCollectionOf;
template <std::derived_from<TCollectionItem> Item>
class TCollectionOf : public TCollection {
 public:
  using TCollection::TCollection;

  const TClassInfo& ItemClass() const override { return Item::StaticClass(); }

  Item& Items(int index) const { return static_cast<Item&>(TCollection::Items(index)); }
  Item& operator[](int index) const { return Items(index); }

  /// All items, for a loop that neither adds nor removes any.
  auto Items() const {
    return std::views::iota(0, Count()) | std::views::transform([this](int index) -> Item& { return Items(index); });
  }

  Item& Add() { return static_cast<Item&>(TCollection::Add()); }
  Item& Insert(int index) { return static_cast<Item&>(TCollection::Insert(index)); }

 protected:
  std::unique_ptr<TCollectionItem> NewItem() override { return std::make_unique<Item>(); }
};

}  // namespace vux
