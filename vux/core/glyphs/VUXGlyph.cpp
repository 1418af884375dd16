#include <vux/core/glyphs/VUXGlyph.h>

#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/glyphs/VUXGlyphCache.h>

#include <algorithm>

namespace vux {

using enum TVUXButtonState;

namespace {

TVUXGlyphCache& NeedCache() {
  if (!VUXGlyphCache) VUXGlyphCache = std::make_unique<TVUXGlyphCache>();
  return *VUXGlyphCache;
}

}  // namespace

TVUXGlyph::TVUXGlyph() {
  slots_.entries.fill(kNoSlot);
  glyph_.OnChange = {this, &TVUXGlyph::GlyphChanged};
  NeedCache();
}

TVUXGlyph::~TVUXGlyph() {
  Init();
  if (VUXGlyphCache && VUXGlyphCache->Empty()) VUXGlyphCache.reset();
}

void TVUXGlyph::SetGlyph(const TBitmap& value) {
  // The number comes first, so that OnChange finds the glyph complete.
  if (value.Height() > 0 && value.Width() % value.Height() == 0) {
    const int squares = value.Width() / value.Height();
    SetNumGlyphs(squares <= kMaxNumGlyphs ? squares : 1);
  }
  Init();
  glyph_.Assign(value);
}

void TVUXGlyph::SetNumGlyphs(TVUXNumGlyphs value) {
  if (value >= 1 && StoreIfChanged(num_glyphs_, std::min(value, kMaxNumGlyphs))) Init();
}

void TVUXGlyph::SetStyle(TVUXGlyphStyle value) {
  if (StoreIfChanged(style_, value)) Init();
}

void TVUXGlyph::GlyphChanged(TObject* /*sender*/) {
  transparent_color_ = glyph_.TransparentColor();
  Init();
  OnChange(this);
}

void TVUXGlyph::Init() {
  // A strip dies with the cache, so where there is one there is the other.
  if (list_) {
    for (const int slot : slots_.entries) list_->Delete(slot);
    VUXGlyphCache->FreeList(list_);
  }
  list_ = nullptr;
  slots_.entries.fill(kNoSlot);
}

/// The state whose picture stands in for that of `state`.
TVUXButtonState TVUXGlyph::ShownState(TVUXButtonState state) const {
  if (IsOneOf(state, bsDisabledUp, bsDisabledDown)) return bsDisabledUp;
  if (HoldsPictureOf(state)) return state;
  if (style_ == TVUXGlyphStyle::gsStandard) return bsUp;
  return state == bsDropDownOpen ? bsDown : bsMouseOver;
}

TBitmap TVUXGlyph::MakePicture(TVUXButtonState state, TSize size) const {
  const int position = HoldsPictureOf(state) ? Ord(state) : 0;
  TBitmap picture(size);
  picture.Canvas().CopyRect(picture.Rect(), glyph_.Canvas(), picture.Rect().Moved(position * size.cx, 0));
  if (state == bsUp && style_ == TVUXGlyphStyle::gsExplorer) {
    VUXBmpCreateGrayscale(picture, picture);
  } else if (state == bsDisabledUp && !HoldsPictureOf(state)) {
    // The background of the engraving must be the colour that is masked, which need not be that of a corner.
    picture.SetTransparentColor(transparent_color_);
    VUXBmpDrawDisabledState(picture, picture, 0, 0);
  }
  return picture;
}

void TVUXGlyph::DropPicturesOfOtherColors() {
  if (list_ && made_in_ != TSystemColors::Now()) Init();
}

int TVUXGlyph::GetButtonGlyph(TVUXButtonState state) {
  DropPicturesOfOtherColors();
  state = ShownState(state);
  int& slot = slots_[state];
  if (slot != kNoSlot) return slot;

  const TSize size(glyph_.Width() / num_glyphs_, glyph_.Height());
  if (size.cx == 0 || size.cy == 0) return kNoSlot;
  if (!list_) {
    list_ = &NeedCache().GetList(size.cx, size.cy);
    made_in_ = TSystemColors::Now();
  }
  slot = list_->AddMasked(MakePicture(state, size), transparent_color_);
  return slot;
}

void TVUXGlyph::GetStateBitmap(TVUXButtonState state, TBitmap& bitmap) {
  const int slot = GetButtonGlyph(state);
  if (slot == kNoSlot) return;
  // By way of a copy, since `bitmap` may be the glyph's own, whose change frees the strip.
  TBitmap picture;
  list_->GetBitmap(slot, picture);
  bitmap.SetSize(picture.Size());
  bitmap.Canvas().Draw(0, 0, picture);
}

void TVUXGlyph::DrawButtonGlyphAndText(TCanvas& canvas, std::string_view caption, TVUX3DCaption* fx, const TRect& rect,
                                       TVUXButtonState state, const TVUXGlyphTextLayout& layout,
                                       TVUXDrawTextStyles style, bool word_wrap, UINT flags) {
  TVUXGlyphSource source;
  if (const int slot = GetButtonGlyph(state); slot != kNoSlot) {
    source = {.Canvas = &list_->GetImageBitmap().Canvas(),
              .Rect = list_->GetImageRect(slot),
              .MaskCanvas = &list_->GetImageMaskBitmap().Canvas(),
              .TransparentColor = transparent_color_};
  }
  VUXDrawTextAndGlyphExt(
      canvas, caption, fx, rect, source, layout,
      {.word_wrap = word_wrap, .show_accel_char = true, .transparent = true, .style = style, .flags = flags});
}

}  // namespace vux
