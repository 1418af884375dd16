/*
 * Draws text as LED cells from two things prepared in advance: the outlines of the segments and a
 * bitmap of one dark cell. Painting rebuilds both when the look they were built for no longer
 * matches, then walks the text, copies the dark cell to each place and draws the lit segments over
 * it. Measuring takes the same walk without drawing, so both update the row and column counts and
 * both advance the flash. A table of bit masks links characters to segments.
 */
#include <vux/core/appearance/VUXLED.h>

#include <algorithm>

namespace vux {
namespace {

using TSegment = TVUXLED::TSegment;

/// Bit n lights segment n of MakeSegments. The masks are written in groups from the high bits: the three dots, the
/// four slants, the two centre bars and the seven classic segments.
struct TCharacterMask {
  std::string_view characters;
  std::uint16_t segments;
};

// For example, "2" has bits 0, 2, 3, 4 and 6: top, upper right, middle, lower left and bottom.
constexpr TCharacterMask kCharacterMasks[] = {
    {"\"", 0b000'0000'01'0000010},  {"'", 0b000'0000'01'0000000},   {"(<", 0b000'1010'00'0000000},
    {")>", 0b000'0101'00'0000000},  {"*", 0b000'1111'11'0000000},   {"+", 0b000'0000'11'0001000},
    {"-", 0b000'0000'00'0001000},   {".", 0b100'0000'00'0000000},   {"/", 0b000'0110'00'0000000},
    {"0", 0b000'1001'00'1110111},   {"2", 0b000'0000'00'1011101},   {"3", 0b000'0000'00'1101101},
    {"4", 0b000'0000'00'0101110},   {"5Ss", 0b000'0000'00'1101011}, {"7", 0b000'0000'00'0100101},
    {"8", 0b000'0000'00'1111111},   {"9", 0b000'0000'00'1101111},   {":", 0b101'0000'00'0000000},
    {"=", 0b000'0000'00'1001000},   {"\\", 0b000'1001'00'0000000},  {"]", 0b000'0000'00'1100101},
    {"_", 0b000'0000'00'1000000},   {"Aa", 0b000'0000'00'0111111},  {"Bb", 0b000'0000'11'1101101},
    {"Cc[", 0b000'0000'00'1010011}, {"Dd", 0b000'0000'11'1100101},  {"Ee", 0b000'0000'00'1011011},
    {"Ff", 0b000'0000'00'0011011},  {"Gg6", 0b000'0000'00'1111011}, {"Hh", 0b000'0000'00'0111110},
    {"Ii1", 0b000'0000'11'0000000}, {"Jj", 0b000'0000'00'1110100},  {"Kk", 0b000'1010'00'0011010},
    {"Ll", 0b000'0000'00'1010010},  {"Mm", 0b000'0011'00'0110110},  {"Nn", 0b000'1001'00'0110110},
    {"Oo", 0b000'0000'00'1110111},  {"Pp", 0b000'0000'00'0011111},  {"Qq", 0b000'1000'00'1110111},
    {"Rr", 0b000'1000'00'0011111},  {"Tt", 0b000'0000'11'0000001},  {"Uu", 0b000'0000'00'1110110},
    {"Vv", 0b000'0110'00'0010010},  {"Ww", 0b000'1100'00'0110110},  {"Xx", 0b000'1111'00'0000000},
    {"Yy", 0b000'0011'10'0000000},  {"Zz", 0b000'0110'00'1000001},
};

// Unlisted characters keep the mask 0 and so show a dark cell. The cast to an unsigned byte keeps
// codes above 127 from becoming negative indices where char is signed.
constexpr auto kMaskOfCharacter = [] {
  std::array<std::uint16_t, 256> masks{};
  for (const auto& [characters, segments] : kCharacterMasks) {
    for (const char character : characters) masks[static_cast<std::uint8_t>(character)] = segments;
  }
  return masks;
}();

constexpr int kLargestSmallDigit = 3;
constexpr std::uint16_t kClassicSegments = 0b000'0000'00'1111111;
constexpr std::uint16_t kRightSegments = 0b000'0000'00'0100100;

// A flat hexagon with pointed ends, length + 2 * half wide and 2 * half high; (x, y) is the corner
// of its bounding box.
TSegment BarAcross(int x, int y, int length, int half) {
  return {{{x, y + half},
           {x + half, y},
           {x + half + length, y},
           {x + 2 * half + length, y + half},
           {x + half + length, y + 2 * half},
           {x + half, y + 2 * half}}};
}

TSegment BarDown(int x, int y, int length, int half) {
  return {{{x + half, y},
           {x + 2 * half, y + half},
           {x + 2 * half, y + half + length},
           {x + half, y + 2 * half + length},
           {x, y + half + length},
           {x, y + half}}};
}

/// All zeros where the cell has no room for it.
TSegment Slant(int x, int y, int across, int down, int width) {
  if (across == 0 || down == 0) return {};
  // The signs of across and down give the direction, and dx and dy follow them so that the
  // thickness points towards the far end.
  const int dx = Round((across < 0 ? -width : width) / 2.0);
  const int dy = Round((down < 0 ? -width : width) / 2.0);
  const TPoint end(x + across, y + down);
  return {{{x, y}, {x + dx, y}, {end.x, end.y - dy}, end, {end.x - dx, end.y}, {x, y + dy}}};
}

// A square has four corners, so the top left one is repeated to fill the six points of a segment.
TSegment Dot(int x, int y, int size) {
  const TRect dot = Bounds(x, y - 1, size, size);
  return {
      {{dot.right, dot.top}, dot.BottomRight(), {dot.left, dot.bottom}, dot.TopLeft(), dot.TopLeft(), dot.TopLeft()}};
}

/// For the segment lengths `h` and `v` and the thickness `t`.
std::array<TSegment, 16> MakeSegments(int h, int v, int t) {
  const int half = t / 2;
  // The left edge of the centre bars. With h = 9 and t = 2 it is 8, and with half = 1 the bars
  // centre on 9 in a cell 19 wide.
  const int middle = (4 * t + h) / 2;
  const int left_of_middle = middle - half;
  const int right_of_middle = middle + Round(1.5 * t);
  // The index here is the bit number in the masks, so a segment cannot move without the table.
  return {
      BarAcross(2 * t, t, h, half),                            // top
      BarDown(t, 2 * t, v, half),                              // upper left
      BarDown(3 * t + h, 2 * t, v, half),                      // upper right
      BarAcross(2 * t, 3 * t + v, h, half),                    // middle
      BarDown(t, 4 * t + v, v, half),                          // lower left
      BarDown(3 * t + h, 4 * t + v, v, half),                  // lower right
      BarAcross(2 * t, 5 * t + 2 * v, h, half),                // bottom
      BarDown(middle, 2 * t, v, half),                         // upper centre
      BarDown(middle, 4 * t + v, v, half),                     // lower centre
      Slant(left_of_middle, 2 * t + v, t - h / 2, t - v, t),   // to the upper left
      Slant(right_of_middle, 2 * t + v, h / 2 - t, t - v, t),  // to the upper right
      Slant(left_of_middle, 5 * t + v, t - h / 2, v - t, t),   // to the lower left
      Slant(right_of_middle, 5 * t + v, h / 2 - t, v - t, t),  // to the lower right
      Dot(middle - 1, 3 * t + v, t),                           // middle
      Dot(middle - 1, t, t),                                   // top
      Dot(middle - 1, 5 * t + 2 * v, t),                       // bottom
  };
}

void DrawSegment(TCanvas& canvas, TSegment segment, TPoint offset) {
  if (segment == TSegment{}) return;
  for (TPoint& point : segment) point = point + offset;
  canvas.Polygon(segment);
}

TBitmap Dither(TColor odd, TColor even) {
  constexpr int kSize = 8;
  const TPixel24 pixels[] = {TPixel24::FromRGB(ColorToRGB(even)), TPixel24::FromRGB(ColorToRGB(odd))};
  TBitmap dither(kSize, kSize, TPixelFormat::pf24bit);
  const auto rows = dither.Rows<TPixel24>();
  for (int y = 0; y < kSize; ++y) {
    // A checkerboard: pixels with an even x + y take the second argument, the others the first.
    for (int x = 0; x < kSize; ++x) rows[y][x] = pixels[(x + y) % 2];
  }
  return dither;
}

}  // namespace

void TVUXLED::Describe(TClassBuilder<Self>& type) {
  // These defaults come from the member initialisers of TLook and cannot drift from them; the one
  // for DisabledDigits is written out and has to be kept equal by hand.
  constexpr TLook kDefault;
  type.Publish("ActiveColor", &Self::ActiveColor, &Self::SetActiveColor).Default(kDefault.active_color);
  type.Publish("DisabledDigits", &Self::DisabledDigits, &Self::SetDisabledDigits).Default(true);
  type.Publish("Horzsize", &Self::Horzsize, &Self::SetHorzsize).Default(kDefault.horzsize);
  type.Publish("InActiveColor", &Self::InActiveColor, &Self::SetInActiveColor).Default(kDefault.inactive_color);
  type.Publish("Thickness", &Self::Thickness, &Self::SetThickness).Default(kDefault.thickness);
  type.Publish("Vertsize", &Self::Vertsize, &Self::SetVertsize).Default(kDefault.vertsize);
}

void TVUXLED::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXLED*>(&source);
  if (other == nullptr) return Base::Assign(source);
  const TColor back_color = look_.back_color;
  look_ = other->look_;
  look_.back_color = back_color;
  disabled_digits_ = other->disabled_digits_;
  Change();
}

void TVUXLED::EndFlash() {
  flashing_ = false;
  Change();
}

TVUXLED::TLook TVUXLED::CellLook() const {
  TLook look = look_;
  // The lit colour has no part in the dark cell, so changing it must not force a rebuild.
  look.active_color = clNone;
  look.inactive_color = ToColor(ColorToRGB(look.inactive_color));
  look.back_color = ToColor(ColorToRGB(look.back_color));
  return look;
}

void TVUXLED::CreateBmp() {
  segments_ = MakeSegments(Horzsize(), Vertsize(), Thickness());
  cell_bitmap_.SetSize(GetWidth(), GetHeight());
  // Recorded before the early return, so a cell of zero size is not rebuilt at every paint.
  built_look_ = CellLook();
  if (cell_bitmap_.Empty()) return;

  TCanvas& canvas = cell_bitmap_.Canvas();
  canvas.FillRect(cell_bitmap_.Rect(), BackColor());
  const TBitmap dither = Dither(BackColor(), InActiveColor());
  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Brush().SetBitmap(&dither);
  for (const TSegment& segment : segments_) DrawSegment(canvas, segment, {});
  // The brush was given the address of a local bitmap, so it is cleared before that bitmap is
  // destroyed.
  canvas.Brush().SetBitmap(nullptr);
}

// With the default sizes, "A", "B", a carriage return and "C" are visited at (0, 0), (19, 0) and
// (0, 28), which leaves 2 rows and 2 columns.
void TVUXLED::LayOut(std::string_view text, TFunctionRef<void(TPoint offset, char character)> visit) {
  // Both counts start at 1, so an empty text still measures one cell.
  rows_ = 1;
  columns_ = 1;
  int column = 0;
  for (const char character : text) {
    if (character == '\r') {
      ++rows_;
      column = 0;
    } else if (static_cast<std::uint8_t>(character) >= ' ') {
      visit({column * GetWidth(), (rows_ - 1) * GetHeight()}, character);
      columns_ = std::max(columns_, ++column);
    }
  }
}

void TVUXLED::AdvanceFlash() {
  if (flashing_) flash_phase_ = !flash_phase_;
}

std::uint16_t TVUXLED::SegmentsOf(char character) const {
  const std::uint16_t segments = kMaskOfCharacter[static_cast<std::uint8_t>(character)];
  // Both lengths must exceed 3 for the full set. Otherwise "+" keeps just its middle bar and ":"
  // stays dark.
  if (Horzsize() > kLargestSmallDigit && Vertsize() > kLargestSmallDigit) return segments;
  // A large "1" stands in the centre, where a small digit has no segments.
  return character == '1' ? kRightSegments : segments & kClassicSegments;
}

void TVUXLED::PaintCell(TCanvas& canvas, TPoint at, std::uint16_t lit_segments) const {
  // The dark cell brings the background and the unlit segments, so it has to go first.
  canvas.Draw(at.x, at.y, cell_bitmap_);
  for (std::size_t index = 0; index < segments_.size(); ++index) {
    if ((lit_segments >> index & 1) != 0) DrawSegment(canvas, segments_[index], at);
  }
}

void TVUXLED::PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled) {
  // An empty built_look_ differs from any look, so the first paint builds too.
  if (built_look_ != CellLook()) CreateBmp();
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  canvas.Pen().SetColor(ActiveColor());
  canvas.Brush().SetColor(ActiveColor());
  // Settled before AdvanceFlash, which turns the phase for the next step.
  const bool dark = (disabled_digits_ && !enabled) || (flashing_ && !flash_phase_);
  LayOut(text, [&](TPoint offset, char character) {
    PaintCell(canvas, rect.TopLeft() + offset, dark ? 0 : SegmentsOf(character));
  });
  AdvanceFlash();
}

void TVUXLED::PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled, bool draw) {
  if (draw) {
    PaintLED(canvas, rect, text, enabled);
  } else {
    // Called for its effect on the counts and the flash; the rectangle is dropped.
    CalcBoundsRect(text, 0);
  }
}

TRect TVUXLED::CalcBoundsRect(std::string_view text, int margin) {
  LayOut(text, [](TPoint, char) {});
  AdvanceFlash();
  // Two default cells side by side with a margin of 1 give 2 * 19 + 2 + 1 = 41 by 28 + 2 = 30.
  return {0, 0, columns_ * GetWidth() + 2 * margin + 1, rows_ * GetHeight() + 2 * margin};
}

}  // namespace vux
