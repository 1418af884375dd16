#pragma once

#include <vux/controls/buttons/VUXButtonBase.h>

namespace vux {

/// Lets a TVUXButtonCore show one of the library's pictures, which then takes the place of every other glyph.
template <class Root>
class TVUXBuiltInGlyphs : public Root {
 public:
  TVUXGlyphKind GlyphKind() const { return glyph_kind_; }
  /// Except while loading, gives up the glyph and the image list.
  void SetGlyphKind(TVUXGlyphKind value) {
    if (value == glyph_kind_) return;
    if (!this->IsLoading()) this->SetGlyph(TBitmap());
    glyph_kind_ = value;
  }

 protected:
  template <class Class>
  static void DeclareGlyphKind(TClassBuilder<Class>& type) {
    type.Declare("GlyphKind", &TVUXBuiltInGlyphs::GlyphKind, &TVUXBuiltInGlyphs::SetGlyphKind)
        .Default(TVUXGlyphKind::gkCustom);
  }

  bool HasBuiltInGlyph() const { return glyph_kind_ != TVUXGlyphKind::gkCustom; }

  /// Before painting: fetches the picture of a built-in kind, unless there is a glyph.
  void RequestDefaultGlyph() {
    if (!HasBuiltInGlyph() || !this->Glyph().Empty()) return;
    this->glyph_.SetNumGlyphs(1);
    this->glyph_.SetGlyph(VUXGetGlyphKind(glyph_kind_));
  }

  void GetIMLChange(TObject* sender) override {
    if (!HasBuiltInGlyph()) Root::GetIMLChange(sender);
  }

  bool ActionChangeable() const override { return !HasBuiltInGlyph(); }

 private:
  TVUXGlyphKind glyph_kind_ = TVUXGlyphKind::gkCustom;
};

}  // namespace vux
