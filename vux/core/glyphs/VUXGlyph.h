#pragma once

#include <vux/core/base/VUXButtonStyles.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/core/base/VUXTextStyles.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

class TVUX3DCaption;
class TVUXGlyphList;
class TVUXGlyphTextLayout;

using TVUXNumGlyphs = int;
inline constexpr TVUXNumGlyphs kMaxNumGlyphs = 5;
inline constexpr TTypeInfo kNumGlyphsType = IntegerRangeType("TVUXNumGlyphs", 0, kMaxNumGlyphs);

/// gsExplorer shows a glyph in grey until the mouse is over it.
VUX_ENUM(TVUXGlyphStyle, gsStandard, gsExplorer);

/// The glyph of a button: a bitmap with pictures side by side for the first few TVUXButtonState values. It derives the
/// missing ones, and keeps each state's picture, from its first use on, in a strip of VUXGlyphCache. The derived
/// disabled picture is engraved in system colours, so the kept pictures are made anew after those change.
class TVUXGlyph : public TObject {
 public:
  TVUXGlyph();
  ~TVUXGlyph() override;

  /// Fires when the bitmap changes.
  TNotifyEvent OnChange;

  TBitmap& Glyph() { return glyph_; }
  const TBitmap& Glyph() const { return glyph_; }
  /// A bitmap that is a row of squares also sets NumGlyphs: to their number, or to 1 if they are too many.
  void SetGlyph(const TBitmap& value);

  /// The number of pictures in the bitmap. A value below 1 is ignored.
  TVUXNumGlyphs NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(TVUXNumGlyphs value);

  TVUXGlyphStyle Style() const { return style_; }
  void SetStyle(TVUXGlyphStyle value);

  /// That of the bitmap.
  TColor TransparentColor() const { return transparent_color_; }

  /// Drops the pictures that have been made.
  void Init();

  /// The slot of the state's picture in the shared strip; -1 if the bitmap yields none.
  int GetButtonGlyph(TVUXButtonState state);

  /// Makes `bitmap` a copy of the state's picture, in which the transparent pixels are black. Does nothing without one.
  void GetStateBitmap(TVUXButtonState state, TBitmap& bitmap);

  /// Draws the state's picture, if there is one, and the caption, as VUXDrawTextAndGlyphExt does.
  void DrawButtonGlyphAndText(TCanvas& canvas, std::string_view caption, TVUX3DCaption* fx, const TRect& rect,
                              TVUXButtonState state, const TVUXGlyphTextLayout& layout, TVUXDrawTextStyles style,
                              bool word_wrap, UINT flags);

 private:
  static constexpr int kNoSlot = -1;

  void GlyphChanged(TObject* sender);
  bool HoldsPictureOf(TVUXButtonState state) const { return Ord(state) < num_glyphs_; }
  TVUXButtonState ShownState(TVUXButtonState state) const;
  void DropPicturesOfOtherColors();
  TBitmap MakePicture(TVUXButtonState state, TSize size) const;

  TBitmap glyph_;
  TWeakRef<TVUXGlyphList> list_;
  TEnumArray<TVUXButtonState, int> slots_;
  TSystemColors made_in_;  ///< The colours of the pictures in the slots.
  TVUXNumGlyphs num_glyphs_ = 1;
  TVUXGlyphStyle style_ = TVUXGlyphStyle::gsStandard;
  TColor transparent_color_ = clBlack;
};

}  // namespace vux
