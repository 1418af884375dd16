#pragma once

#include <vux/core/buffers/VUXBuffer.h>

#include <deque>

namespace vux {

/// A stack of memory blocks that can forget its oldest one when it is full, as an undo history does.
class TVUXDynLIFOBuffer : public TVUXBuffer {
  VUX_CLASS(TVUXDynLIFOBuffer, TVUXBuffer);

 public:
  ~TVUXDynLIFOBuffer() override;

  /// Whether a full stack discards its oldest item to take a new one, or refuses the new one.
  bool Overwrite() const { return overwrite_; }
  void SetOverwrite(bool value) { overwrite_ = value; }

  int Count() const override { return static_cast<int>(items_.size()); }
  bool isEmpty() const override { return items_.empty(); }
  bool isFull() const override { return MaxCount() != kNoLimit && Count() >= MaxCount(); }

  bool Put(void* item) override;
  [[nodiscard]] void* Get() override;

  /// Discards from the newest to the oldest.
  void Clear() override;

  TNode FirstNode() const override { return 0; }
  TNode NextNode(TNode node) const override { return node + 1; }
  bool EOFBuffer(TNode node) const override { return node >= items_.size(); }
  void* GetItem(TNode node) const override { return EOFBuffer(node) ? nullptr : items_[node]; }

 private:
  void MakeRoom();

  std::deque<void*> items_;  ///< The oldest first.
  bool overwrite_ = true;
};

}  // namespace vux
