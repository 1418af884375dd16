#pragma once

#include <vux/platform/runtime/Strings.h>

#include <deque>
#include <initializer_list>

namespace vux {

/// What a sorted list does with a string that it holds already.
VUX_ENUM(TDuplicates, dupIgnore, dupAccept, dupError);

/// Strings in memory, which can be kept sorted and report their changes.
class TStringList : public TStrings {
  VUX_CLASS(TStringList, TStrings);

 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string_view> strings);

  int Count() const override { return static_cast<int>(items_.size()); }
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

  // Either end takes and gives up items without moving the others, and an insertion moves only the shorter side.
  std::deque<TItem> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace vux
