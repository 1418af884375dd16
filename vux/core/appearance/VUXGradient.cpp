/*
 * Turns gradient settings into a ready list of colour steps and an optional palette, and paints
 * from these. Change rebuilds both before it passes the news to the base class. Painting first
 * compares the system colours with those of the last build, which is why the cached members can be
 * rebuilt from const methods. The colour list is streamed apart from the published properties.
 */
#include <vux/core/appearance/VUXGradient.h>

#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

#include <algorithm>

namespace vux {

void TVUXGradient::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBlue);
  type.Publish("ColorCount", &Self::ColorCount, &Self::SetColorCount).As(kColorCountType).Default(16);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXGradientStyle::gstVertical);
  type.Publish("EndColor", &Self::EndColor, &Self::SetEndColor).Default(clBlack);
  type.Publish("PaletteRealize", &Self::PaletteRealize, &Self::SetPaletteRealize).Default(false);
  type.Publish("TwoColors", &Self::TwoColors, &Self::SetTwoColors).Default(true);
}

void TVUXGradient::Assign(const TPersistent& source) {
  const auto* gradient = dynamic_cast<const TVUXGradient*>(&source);
  if (gradient == nullptr) return Base::Assign(source);
  color_ = gradient->color_;
  end_color_ = gradient->end_color_;
  color_count_ = gradient->color_count_;
  style_ = gradient->style_;
  palette_realize_ = gradient->palette_realize_;
  two_colors_ = gradient->two_colors_;
  color_list_ = gradient->color_list_;
  EndUpdate(true);
}

// The steps come first, so whatever the base class sets off already sees the new colours.
void TVUXGradient::Change() {
  InitPalette();
  Base::Change();
}

// Values are clamped to 0 to 255, so 300 becomes 255 and -5 becomes 0.
void TVUXGradient::SetColorCount(int value) { StoreAndNotify(color_count_, std::clamp(value, 0, UINT8_MAX)); }

std::string TVUXGradient::GetSetStr() const {
  // Indexed by the ordinal of the style, so the words must keep the order of the enum.
  static constexpr const char* kStyleWords[kEnumCount<TVUXGradientStyle>] = {
      "horizontal", "vertical",    "square",       "elliptic",      "top left",
      "top right",  "bottom left", "bottom right", "top left diag", "top right diag"};
  return kStyleWords[Ord(style_)] + (", Col: " + std::to_string(color_count_)) +
         (two_colors_ ? ", 2 col mode" : ", mult. col mode");
}

void TVUXGradient::InitPalette() { BuildSteps(); }

void TVUXGradient::BuildSteps() const {
  palette_.Reset();
  steps_.clear();
  steps_colors_ = TSystemColors::Now();
  if (two_colors_) {
    if (color_count_ > 0) steps_ = VUXGradientSteps(color_, end_color_, color_count_);  // else there are none
  } else if (!color_list_.empty()) {
    // The count is divided by the number of listed colours and the remainder dropped: 16 over 3
    // colours passes 5.
    steps_ = VUXGradientChain(color_list_, color_count_ / static_cast<int>(color_list_.size()));
  }
  // Made from the finished steps, hence last.
  if (palette_realize_) palette_ = VUXGradientCreatePalette(steps_);
}

bool TVUXGradient::UsesSystemColors() const {
  // Just the colours of the current mode count, so a system colour in an unused list causes no
  // rebuild.
  if (two_colors_) return IsSystemColor(color_) || IsSystemColor(end_color_);
  return std::ranges::any_of(color_list_, IsSystemColor);
}

void TVUXGradient::FollowSystemColors() const {
  if (UsesSystemColors() && steps_colors_ != TSystemColors::Now()) BuildSteps();
}

// The steps stay empty until the next build, which a paint starts only if system colours in use
// have changed.
void TVUXGradient::DestroyPalette() {
  palette_.Reset();
  steps_.clear();
}

void TVUXGradient::SetRealPalette(TCanvas& canvas) const {
  if (palette_realize_) VUXRealizePalette(canvas.Handle(), GetPalette());
}

void TVUXGradient::PaintGradient(TCanvas& canvas, const TRect& rect) const {
  TVUXDrawFlags flags;
  flags.Set(TVUXDrawFlag::dsfPalette, palette_realize_);
  // Has to precede the call below, which reads steps_ and palette_ directly.
  FollowSystemColors();
  VUXGradientPaintExt(canvas, rect, style_, steps_, palette_.Get(), flags);
}

void TVUXGradient::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Reading appends, so a list that an inherited form already has must not be written again.
  const auto* ancestor = dynamic_cast<const TVUXGradient*>(filer.Ancestor());
  const bool is_inherited = ancestor != nullptr && ancestor->color_list_ == color_list_;
  filer.DefineProperty(
      "ColorList", [this](TReader& reader) { ReadColorList(reader); },
      [this](TWriter& writer) { WriteColorList(writer); }, !color_list_.empty() && !is_inherited);
}

void TVUXGradient::ReadColorList(TReader& reader) {
  // Collected in a copy, so an exception while reading leaves the stored list as it was.
  std::vector<TColor> colors = color_list_;
  reader.ReadListBegin();
  while (!reader.EndOfList()) colors.push_back(ToColor(reader.ReadInteger()));
  reader.ReadListEnd();
  SetColors(std::move(colors));
  EndUpdate(true);
}

void TVUXGradient::WriteColorList(TWriter& writer) const {
  writer.WriteListBegin();
  for (const TColor color : color_list_) writer.WriteInteger(color);
  writer.WriteListEnd();
}

}  // namespace vux
