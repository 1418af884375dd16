#pragma once

#include <vux/platform/runtime/Strings.h>

#include <initializer_list>
#include <span>
#include <vector>

namespace vux {

/// What a sorted list does with a string that it holds already.
VUX_ENUM(TDuplicates, dupIgnore, dupAccept, dupError);

/// Strings in memory, which can be kept sorted and report their changes.
class TStringList : public TStrings {
  VUX_CLASS(TStringList, TStrings);

 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string_view> strings);

  int Count() const override { return static_cast<int>(items_.Size()); }
  std::string Get(int index) const override;
  TItemData Objects(int index) const override;
  void SetObjects(int index, TItemData data) override;

  /// In a sorted list these follow `Duplicates`; for an ignored string they return the index of its twin.
  int Add(std::string_view text) override { return AddObject(text, 0); }
  int AddObject(std::string_view text, TItemData data) override;

  /// A sorted list refuses these with EStringListError.
  void Put(int index, std::string_view text) override;
  void Insert(int index, std::string_view text) override { InsertObject(index, text, 0); }
  void InsertObject(int index, std::string_view text, TItemData data) override;
  void Exchange(int index1, int index2) override;
  void Move(int from, int to) override;

  void Delete(int index) override;
  void Clear() override;
  int IndexOf(std::string_view text) const override;

  /// Sorts in the order of the user's locale, without regard to case. Equal strings keep their order.
  void Sort();

  /// A sorted list stays sorted.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);

  void SetDuplicates(TDuplicates value) { duplicates_ = value; }

  /// Before and after each change, or each outermost update.
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  virtual void Changing();
  virtual void Changed();
  void SetUpdateState(bool updating) override;

 private:
  struct TItem {
    std::string text;
    TItemData data = 0;
  };

  /// The items in a ring of slots. Either end takes and gives up an item without moving the others, an insertion or
  /// a deletion moves only the items on its shorter side, and a new or cleared ring holds no memory.
  class TItemRing {
   public:
    std::size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const TItem& operator[](std::size_t index) const { return slots_[Slot(index)]; }
    TItem& operator[](std::size_t index) { return slots_[Slot(index)]; }

    /// `index` may be `Size()`, which appends.
    void Insert(std::size_t index, TItem item);
    void Erase(std::size_t index);
    /// Gives the memory back as well.
    void Clear();
    /// Lays the items out in order from the first slot, for work that wants them side by side.
    std::span<TItem> Straighten();

   private:
    std::size_t Slot(std::size_t index) const {
      const std::size_t slot = head_ + index;
      return slot < slots_.size() ? slot : slot - slots_.size();
    }
    void Grow();

    // The slots that hold no item hold an empty one, which owns no memory.
    std::vector<TItem> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
  };

  /// Makes a change between the two notifications.
  template <class Edit>
  void Modify(Edit edit);

  const TItem& Item(int index) const;
  TItem& Item(int index);
  void InsertItem(int index, TItem item);
  void RequireUnsorted() const;

  /// In a sorted list, the index of the first string that does not come before `text`.
  int LowerBound(std::string_view text) const;
  bool HoldsAt(int index, std::string_view text) const;

  TItemRing items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace vux
