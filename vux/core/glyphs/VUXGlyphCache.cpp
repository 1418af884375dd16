/*
 * Hands out picture slots in strips shared by glyphs of one size, and keeps a strip per size.
 * Adding claims the first free slot, stores the picture and then counts it; deleting drops the
 * claim, so a later picture reuses the slot. GetList finds or makes a strip, and FreeList removes
 * it once its count is back to zero.
 */
#include <vux/core/glyphs/VUXGlyphCache.h>

#include <algorithm>

namespace vux {

constinit std::unique_ptr<TVUXGlyphCache> VUXGlyphCache;

int TVUXGlyphList::AllocateIndex() {
  const auto index = static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
  if (index == std::ssize(taken_)) {
    Base::Add();
    taken_.push_back(false);
  }
  taken_[index] = true;
  return index;
}

int TVUXGlyphList::FillSlot(TFunctionRef<void(int index)> store) {
  const int index = AllocateIndex();
  try {
    store(index);
  } catch (...) {
    // The slot was claimed but not yet counted, so a failed store has just the claim to undo.
    taken_[index] = false;
    throw;
  }
  ++slots_used_;
  return index;
}

int TVUXGlyphList::Add(const TBitmap& image, const TBitmap* mask) {
  return FillSlot([&](int index) { Replace(index, image, mask); });
}

int TVUXGlyphList::AddMasked(const TBitmap& image, TColor mask_color) {
  return FillSlot([&](int index) { ReplaceMasked(index, image, mask_color); });
}

void TVUXGlyphList::Delete(int index) {
  if (index < 0 || index >= std::ssize(taken_) || !taken_[index]) return;
  taken_[index] = false;
  --slots_used_;
}

TVUXGlyphList& TVUXGlyphCache::GetList(int width, int height) {
  const TSize size(width, height);
  const auto found = std::ranges::find_if(lists_, [size](const auto& list) { return list->ImageSize() == size; });
  if (found != lists_.end()) return **found;
  // Strips are held by pointer, so references returned earlier survive growth of the vector.
  TVUXGlyphList& list = *lists_.emplace_back(std::make_unique<TVUXGlyphList>(width, height));
  list.SetMasked(true);
  return list;
}

void TVUXGlyphCache::FreeList(const TVUXGlyphList* list) {
  if (list == nullptr || list->Count() != 0) return;
  std::erase_if(lists_, [list](const auto& held) { return held.get() == list; });
}

}  // namespace vux
