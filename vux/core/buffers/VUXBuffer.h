#pragma once

#include <vux/core/base/VUXObject.h>

#include <cstddef>
#include <string_view>

namespace vux {

class TStream;

/// A container of untyped memory blocks, which it owns, with a stream format of its own. A descendant decides in which
/// order they come out. Items come from `std::malloc`, unless OnDisposeItem knows another way to free them; those that
/// are loaded from a stream always do.
class TVUXBuffer : public TVUXObject {
  VUX_CLASS(TVUXBuffer, TVUXObject);

 public:
  /// The place of an item during a walk; valid until the buffer changes.
  using TNode = std::size_t;

  static constexpr int kNoLimit = -1;

  /// Frees an item that the buffer discards, in place of `std::free`. Also fires while the buffer is destroyed.
  TEvent<void(TObject* sender, void* item)> OnDisposeItem;

  /// Tells how many bytes of an item are saved. Without a handler none are.
  TEvent<void(TObject* sender, void* item, int& size)> OnGetItemSize;

  /// The capacity: kNoLimit, or at least 1. Lowering it discards nothing.
  int MaxCount() const { return max_count_; }
  void SetMaxCount(int value);

  virtual int Count() const = 0;
  virtual bool isEmpty() const = 0;
  virtual bool isFull() const = 0;

  /// Takes the item over. Returns false if it is refused, and then it stays the caller's.
  virtual bool Put(void* item) = 0;

  /// Takes the next item out and hands it to the caller; null when there is none.
  [[nodiscard]] virtual void* Get() = 0;

  /// Discards all items.
  virtual void Clear() = 0;

  /// Frees an item in the way that the buffer frees those it discards.
  void clearItem(void* item);

  // A walk over the items, from the oldest to the newest.
  virtual TNode FirstNode() const = 0;
  virtual TNode NextNode(TNode node) const = 0;
  virtual bool EOFBuffer(TNode node) const = 0;
  virtual void* GetItem(TNode node) const = 0;
  int GetItemSize(TNode node);

  /// Writes a signature and then, oldest first, each item's size and bytes.
  virtual void SaveToStream(TStream& stream);

  /// Replaces the items by those from here to the end of the stream; does nothing if the signature is another.
  /// A damaged stream raises EReadError, and the items before the damage stay.
  virtual void LoadFromStream(TStream& stream);

  void SaveToFile(std::string_view file_name);
  void LoadFromFile(std::string_view file_name);

  // Unlike the base's, these updates nest. They are only a mark for the buffer's users, and hold nothing back.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();
  bool Updating() const { return update_count_ > 0; }

 private:
  void LoadItem(TStream& stream);

  int update_count_ = 0;
  int max_count_ = kNoLimit;
};

}  // namespace vux
