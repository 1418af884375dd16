#pragma once

#include <vux/core/containers/VUXImageListItem.h>

#include <memory>
#include <vector>

namespace vux {

/// A strip that many glyphs share. Its images are slots, which are handed out and taken back; it never shrinks.
class TVUXGlyphList : public TVUXImageListItem {
  VUX_CLASS(TVUXGlyphList, TVUXImageListItem);

 public:
  TVUXGlyphList(int width, int height) : TVUXImageListItem(width, height) {}

  /// The pictures that have been added and not deleted.
  int Count() const { return slots_used_; }

  /// Marks the first free slot as taken, after making one if there is none.
  int AllocateIndex();

  /// These return the slot.
  int Add(const TBitmap& image, const TBitmap* mask = nullptr);
  int AddMasked(const TBitmap& image, TColor mask_color);

  /// Frees the slot for the next picture. Ignores one that is not taken.
  void Delete(int index);

 private:
  int FillSlot(TFunctionRef<void(int index)> store);

  std::vector<bool> taken_;
  int slots_used_ = 0;
};

/// One masked strip for each size of glyph.
class TVUXGlyphCache {
 public:
  /// Makes the strip if there is none of that size.
  TVUXGlyphList& GetList(int width, int height);

  /// Frees the strip if it holds no picture. `list` may be null.
  void FreeList(const TVUXGlyphList* list);

  bool Empty() const { return lists_.empty(); }

 private:
  std::vector<std::unique_ptr<TVUXGlyphList>> lists_;
};

/// The cache of all glyphs, for the main thread alone. A glyph makes it where it is missing, and frees it if it is
/// empty when that glyph dies.
extern std::unique_ptr<TVUXGlyphCache> VUXGlyphCache;

}  // namespace vux
