#pragma once

#include <vux/core/containers/VUXBaseContainer.h>
#include <vux/core/containers/VUXListItem.h>
#include <vux/core/routines/VUXPaths.h>

#include <optional>
#include <vector>

namespace vux {

/// Where a bitmap list finds the picture of an item that has none yet.
VUX_ENUM(TVUXContainerSource, sdComponent, sdFile, sdAppResource, sdLibResource, sdPath);

/// An ordered list of items that controls refer to instead of holding pictures, sounds or texts themselves. It owns
/// its items, and a form stores them as its children. Every operation on the list ends with Change.
class TVUXCustomContainer : public TVUXBaseContainer {
  VUX_CLASS(TVUXCustomContainer, TVUXBaseContainer);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// From a container of the same class.
  void Assign(const TPersistent& source) override;

  /// The kind of list file; icInvalid for a container that has none.
  TVUXListItemClassType ItemClassType() const { return item_class_type_; }
  const std::optional<TClass>& ItemClass() const { return item_class_; }

  /// What the editors give a new item. The container only keeps it.
  bool DefaultCompressed() const { return default_compressed_; }
  void SetDefaultCompressed(bool value) { default_compressed_ = value; }

  /// Choosing another source drops the data of all items. Prefix and FileName say where the source is.
  TVUXContainerSource Source() const { return source_; }
  void SetSource(TVUXContainerSource value);
  TVUXPathPrefix Prefix() const { return prefix_; }
  void SetPrefix(TVUXPathPrefix value) { StoreAndNotify(prefix_, value); }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view value) { file_name_ = value; }

  virtual int GetCount() const { return static_cast<int>(items_.size()); }
  int Count() const { return GetCount(); }
  virtual bool GetEmpty() const { return GetCount() == 0; }
  bool Empty() const { return GetEmpty(); }
  bool HasIndex(int index) const { return index >= 0 && index < GetCount(); }

  virtual TVUXListItem& GetItem(int index) const { return *items_[CheckedIndex(index, items_.size())]; }
  int IndexOf(const TVUXListItem* item) const;

  /// The first item with exactly that description, or null.
  TVUXListItem* GetItemByName(std::string_view name) const;

  /// These take the item over, or make a new one when given none. Add returns the index.
  int Add(TVUXListItem* item = nullptr);
  void Insert(int index, TVUXListItem* item = nullptr);
  void Delete(int index);
  void Move(int cur_index, int new_index);
  void Clear();

  /// Appends copies of the items of `source`, which may be this container.
  void AddList(const TVUXCustomContainer& source);

  /// How an item reports a change: fires OnChange with the item as sender, even during an update.
  void Update(TObject* item) { OnChange(item); }

  /// The stream form is the count and the records. Damage raises EReadError and leaves the items read so far.
  void LoadFromStream(TStream& stream) { ReadData(stream, false); }
  void SaveToStream(TStream& stream) const { WriteData(stream, false); }

  /// See VUXListFile.h. Another kind of file raises an exception and changes nothing.
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  /// For a container that keeps its entries in some other way.
  TVUXCustomContainer() = default;

  /// Registers the item class, so that the form reader can make the items.
  TVUXCustomContainer(TClass item_class, TVUXListItemClassType item_class_type);

  /// The work of Assign, inside its update. `source` is of this object's class.
  virtual void AssignContents(const TVUXCustomContainer& source);

  virtual void ReadData(TStream& stream, bool with_offsets);
  virtual void WriteData(TStream& stream, bool with_offsets) const;

 private:
  /// A new item that the container owns but does not list yet.
  TOwned<TVUXListItem> NewItem();
  void Enlist(int index, TVUXListItem& item);

  /// Runs `work` as one update, which ends with Change however the work ends.
  void Batch(TFunctionRef<void()> work);

  std::vector<TVUXListItem*> items_;
  std::optional<TClass> item_class_;
  TVUXListItemClassType item_class_type_ = TVUXListItemClassType::icInvalid;
  std::string file_name_;
  TVUXPathPrefix prefix_ = TVUXPathPrefix::ppProgram;
  TVUXContainerSource source_ = TVUXContainerSource::sdComponent;
  bool default_compressed_ = false;
};

/// A container that knows the class of its items.
template <std::derived_from<TVUXListItem> Item, TVUXListItemClassType kClassType, class Parent = TVUXCustomContainer>
class TVUXContainerOf : public Parent {
 public:
  Item& Items(int index) const { return static_cast<Item&>(this->GetItem(index)); }
  Item& operator[](int index) const { return Items(index); }
  Item* ItemByName(std::string_view name) const { return static_cast<Item*>(this->GetItemByName(name)); }

  /// Appends an empty item.
  Item& AddItem() { return Items(this->Add()); }

 protected:
  TVUXContainerOf() : Parent(TClass::Of<Item>(), kClassType) {}
};

}  // namespace vux
