#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace vux {
namespace {

/// The DC in which all text is measured, and the latest upright measures. A memory DC has the screen's measures but,
/// unlike a screen DC, costs nothing to fetch; and a caption that repaints is measured again each time, at a cost
/// close to that of drawing it. Both belong to the thread that paints.
class TMeasuring {
 public:
  HDC DC() {
    if (!dc_) dc_.emplace();
    return dc_->Get();
  }

  /// What DrawText finds for DT_CALCRECT with the font selected and the spacing set, where known.
  std::optional<TRect> Find(std::string_view text, const LOGFONTA& font, int tracing, UINT flags, const TRect& rect) {
    if (font_changes_ != Application().FontChanges()) Forget();
    for (const TEntry& entry : entries_) {
      if (entry.flags == flags && entry.tracing == tracing && entry.rect == rect && entry.text == text &&
          std::memcmp(&entry.font, &font, sizeof font) == 0) {
        return entry.measured;
      }
    }
    return std::nullopt;
  }

  void Add(std::string_view text, const LOGFONTA& font, int tracing, UINT flags, const TRect& rect,
           const TRect& measured) {
    TEntry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    entry.text.assign(text);
    entry.font = font;
    entry.tracing = tracing;
    entry.flags = flags;
    entry.rect = rect;
    entry.measured = measured;
  }

  void Free() {
    dc_.reset();
    Forget();
  }

 private:
  struct TEntry {
    std::string text;
    LOGFONTA font{};
    int tracing = 0;
    UINT flags = 0;  // never 0 once used, for DT_CALCRECT is among them
    TRect rect;
    TRect measured;
  };

  void Forget() {
    entries_ = {};
    font_changes_ = Application().FontChanges();
  }

  std::optional<TMemoryDC> dc_;
  // Enough for the captions of a form that repaints, few enough to search one by one.
  std::array<TEntry, 32> entries_{};
  std::size_t next_ = 0;
  unsigned font_changes_ = 0;
};

TMeasuring& Measuring() {
  static TMeasuring measuring;
  return measuring;
}

/// The measuring DC with a font and a letter spacing.
class TMeasuringDC {
 public:
  explicit TMeasuringDC(const TFont& font, int tracing = 0)
      : font_(Measuring().DC(), font.Handle()), previous_tracing_(SetTextCharacterExtra(Get(), tracing)) {}
  TMeasuringDC(const TMeasuringDC&) = delete;
  TMeasuringDC& operator=(const TMeasuringDC&) = delete;
  ~TMeasuringDC() { SetTextCharacterExtra(Get(), previous_tracing_); }

  HDC Get() const { return font_.Get(); }

  TSize Extent(std::string_view text) const {
    TSize size;
    GetTextExtentPoint32A(Get(), text.data(), static_cast<int>(text.size()), &size);
    return size;
  }

 private:
  TSelection font_;
  int previous_tracing_;
};

TRect MeasureUpright(std::string_view text, const TVUX3DCaption* caption, TRect rect, const TFont& font,
                     bool show_accel_char, UINT flags) {
  const bool shows_nothing = text.empty() || (text == "&" && show_accel_char);
  if (shows_nothing) text = " ";
  const int tracing = caption != nullptr ? caption->Tracing() : 0;
  flags = (flags | DT_CALCRECT) & ~DT_MODIFYSTRING;
  font.Handle();  // so that the description is that of the font itself, whatever made it
  const LOGFONTA description = font.LogFont();
  if (const std::optional<TRect> known = Measuring().Find(text, description, tracing, flags, rect)) {
    rect = *known;
  } else {
    const TRect asked = rect;
    const TMeasuringDC dc(font, tracing);
    DrawTextA(dc.Get(), text.data(), static_cast<int>(text.size()), &rect, flags);
    Measuring().Add(text, description, tracing, flags, asked, rect);
  }
  if (caption != nullptr) VUXAdjustRect(rect, caption->EffectExtent(), caption->EffectExtent());
  return rect;
}

/// Also tells the caption where the text must start in order to lie in the middle of the result.
TRect MeasureTurned(std::string_view text, TVUXFxCaption& caption, const TFont& font) {
  const TSize size = TMeasuringDC(font, caption.Tracing()).Extent(text);
  const int extent = caption.EffectExtent();
  TRect box(0, 0, size.cx + extent, size.cy + extent);
  VUXCalcRotRect(box, caption.Angle());

  const double sine = std::sin(VUXRadians(caption.Angle()));
  const double cosine = std::cos(VUXRadians(caption.Angle()));
  const TPoint center(box.Width() / 2, box.Height() / 2);
  const TSize half(size.cx / 2, size.cy / 2);
  // The copies of an effect fall to the lower right whatever the angle; an outline surrounds the text evenly.
  const int shift = caption.Style() == TVUXThreeDStyle::tdOutline ? 0 : std::max(0, extent / 2 - 1);
  caption.SetPosX(static_cast<std::uint16_t>(Round(center.x - half.cx * cosine - half.cy * sine) - shift));
  caption.SetPosY(static_cast<std::uint16_t>(Round(center.y + half.cx * sine - half.cy * cosine) - shift));
  return box;
}

bool HoldsTrueTypeFont(HDC dc) {
  TEXTMETRICA metrics;
  return GetTextMetricsA(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
}

}  // namespace

TRect VUXDrawTextCalc(std::string_view text, TVUX3DCaption* caption, const TRect& rect, const TFont& font,
                      bool word_wrap, bool show_accel_char, int margin, UINT flags) {
  auto* fx = dynamic_cast<TVUXFxCaption*>(caption);
  TRect measured;
  if (fx != nullptr && fx->Angle() != 0) {
    measured = MeasureTurned(text, *fx, font);
  } else {
    if (fx != nullptr) fx->SetPosXY(0, 0);
    flags |= DT_EXPANDTABS | (word_wrap ? DT_WORDBREAK : 0) | (show_accel_char ? 0 : DT_NOPREFIX);
    measured = MeasureUpright(text, caption, rect, font, show_accel_char, flags);
  }
  VUXAdjustRect(measured, 2 * (margin + 1), 2 * (margin + 1));
  return measured;
}

TRect VUXDrawTextCalcExt(const TCanvas&, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                         const TFont& font, bool word_wrap, bool show_accel_char, int margin, UINT flags) {
  return VUXDrawTextCalc(text, caption, rect, font, word_wrap, show_accel_char, margin, flags);
}

TRect VUXAlignRect(TVUXAlignment alignment, const TRect& inner, const TRect& outer) {
  // The alignments run through a grid of three by three, and each step takes half of the spare room.
  const int column = Ord(alignment) % 3;
  const int row = Ord(alignment) / 3;
  const TPoint offset((outer.Width() - inner.Width()) * column / 2, (outer.Height() - inner.Height()) * row / 2);
  return {outer.TopLeft() + offset, inner.Size()};
}

TRect VUXAlignTextRect(TVUXAlignment alignment, std::string_view text, TVUX3DCaption* caption, const TRect& rect,
                       const TFont& font, bool word_wrap, bool show_accel_char, UINT flags) {
  const TRect room(rect.left, rect.top, rect.right - 1, rect.bottom);
  return VUXAlignRect(alignment, VUXDrawTextCalc(text, caption, room, font, word_wrap, show_accel_char, 0, flags),
                      rect);
}

int VUXGet3DTextWidth(std::string_view text, const TVUX3DCaption* caption, const TFont& font) {
  if (caption == nullptr) return 0;
  return TMeasuringDC(font, caption->Tracing()).Extent(text).cx + caption->CopyOffset();
}

int VUXGet3DTextHeight(const TVUX3DCaption* caption, const TFont& font) {
  return VUXGetFontHeight(font) + (caption != nullptr ? caption->CopyOffset() : 0);
}

int VUXGetFontHeight(const TFont& font) { return TMeasuringDC(font).Extent("W").cy; }

bool VUXIsTrueTypeFont(const TFont& font) { return HoldsTrueTypeFont(TMeasuringDC(font).Get()); }

bool VUXIsTrueTypeFontCheck(TCanvas& canvas) { return HoldsTrueTypeFont(canvas.Handle()); }

void InitializeTextMeasuring() { Measuring().DC(); }

void FinalizeTextMeasuring() { Measuring().Free(); }

}  // namespace vux
