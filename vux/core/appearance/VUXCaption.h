#pragma once

#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/graphics/Font.h>

namespace vux {

class TCanvas;

/// A caption with a text, a font, an effect and a place of its own, for controls that write inside a figure.
///
/// Only a TrueType font can be turned: choosing another font resets the angle, and choosing an angle replaces such a
/// font with VUX_DEFAULTFONT.
class TVUXCaption : public TVUXObject {
  VUX_CLASS(TVUXCaption, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCaption();

  /// A caption that draws its own text when it is given none. An empty name and a size below 1 keep the default.
  TVUXCaption(std::string_view caption, std::string_view font_name, int font_size, TColor font_color,
              TNotifyEvent on_change);

  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override { return "{" + caption_ + "}"; }

  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value) { StoreAndNotify(alignment_, value); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value) { StoreAndNotify(caption_, value); }
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { StoreAndNotify(multi_line_, value); }

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }

  /// Draws `text` at its place in `rect`, and leaves the canvas with this font and a clear brush. With dtClip, whose
  /// rectangle is in device coordinates, a graphic control passes its Left and Top as `clip_offset`.
  void DrawCaption(TCanvas& canvas, std::string_view text, const TRect& rect, TVUXDrawTextStyles styles,
                   TColor back_color, TPoint clip_offset = {});

 private:
  void FontChanged(TObject* sender);

  /// Whether the text must be measured to find its place, because the DrawText flags cannot put it there.
  bool NeedsMeasuring() const;

  TVUXAlignment alignment_ = TVUXAlignment::agCenter;
  std::string caption_;
  TFont font_;
  TVUXFxCaption font_fx_;
  bool multi_line_ = false;
  bool own_caption_ = false;
};

}  // namespace vux
