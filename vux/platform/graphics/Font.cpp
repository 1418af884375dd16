/*
 * Keeps a font's description in step with a GDI font object. Setters change the description, from
 * which CreateObject builds an object through LogFont; SetHandle goes the other way, taking over
 * an existing object and reading the description from it. Height is the stored measure, and Size
 * is converted from it with the font's own pixels per inch. The colour is kept apart, since a GDI
 * font has none.
 */
#include <vux/platform/graphics/Font.h>

#include <cstring>

namespace vux {
namespace {

constexpr int kPointsPerInch = 72;
// The low two bits of lfPitchAndFamily hold the pitch, the higher ones the family.
constexpr BYTE kPitchMask = 0x03;

constexpr TIdentEntry kCharsets[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

constexpr TTypeInfo kCharsetType{.name = "TFontCharset", .kind = TTypeKind::tkInteger, .max = 255, .idents = kCharsets};

BYTE PitchBits(TFontPitch pitch) {
  if (pitch == TFontPitch::fpVariable) return VARIABLE_PITCH;
  return pitch == TFontPitch::fpFixed ? FIXED_PITCH : DEFAULT_PITCH;
}

TFontPitch PitchOf(const LOGFONTA& font) {
  const int bits = font.lfPitchAndFamily & kPitchMask;
  if (bits == VARIABLE_PITCH) return TFontPitch::fpVariable;
  return bits == FIXED_PITCH ? TFontPitch::fpFixed : TFontPitch::fpDefault;
}

TFontStyles StyleOf(const LOGFONTA& font) {
  using enum TFontStyle;
  TFontStyles style;
  // Weights from 600 up count as bold, so 600 and 700 both do and 500 does not.
  style.Set(fsBold, font.lfWeight >= FW_SEMIBOLD);
  style.Set(fsItalic, font.lfItalic != 0);
  style.Set(fsUnderline, font.lfUnderline != 0);
  style.Set(fsStrikeOut, font.lfStrikeOut != 0);
  return style;
}

}  // namespace

const TTypeInfo& DescribeType(TTypeTag<TFontCharset>) { return kCharsetType; }

int ScreenPixelsPerInch() {
  // The system is asked only once; later calls return the first answer.
  static const int pixels_per_inch = GetDeviceCaps(TScreenDC().Get(), LOGPIXELSY);
  return pixels_per_inch;
}

void TFont::Describe(TClassBuilder<Self>& type) {
  type.Publish("Charset", &Self::Charset, &Self::SetCharset);
  type.Publish("Color", &Self::Color, &Self::SetColor);
  type.Publish("Height", &Self::Height, &Self::SetHeight);
  type.Publish("Name", &Self::Name, &Self::SetName).As(kFontNameType);
  type.Publish("Pitch", &Self::Pitch, &Self::SetPitch).Default(TFontPitch::fpDefault);
  // Size follows from Height, so storing Height is enough.
  type.Publish("Size", &Self::Size, &Self::SetSize).Stored(false);
  type.Publish("Style", &Self::Style, &Self::SetStyle);
}

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (font == nullptr) return Base::Assign(source);

  TFace face = font->face_;
  std::shared_ptr<TSlot> slot = font->Slot();
  // Between different resolutions the size in points is kept, not the height in pixels. A height
  // of -13 at 96 pixels per inch is 10 points and becomes -20 at 144. The source's GDI object has
  // the wrong height then, so it is not shared.
  if (font->pixels_per_inch_ != pixels_per_inch_) {
    face.height = -MulDiv(font->Size(), pixels_per_inch_, kPointsPerInch);
    slot.reset();
  }
  const bool face_changed = StoreIfChanged(face_, std::move(face));
  const bool color_changed = StoreIfChanged(color_, font->color_);
  SetSlot(std::move(slot));
  if (face_changed || color_changed) Changed();
}

void TFont::SetColor(TColor value) {
  // CreateObject ignores the colour, so the present GDI font stays usable and its slot is left
  // alone.
  if (StoreIfChanged(color_, value)) Changed();
}

void TFont::SetName(std::string_view value) {
  if (!value.empty()) StoreAndNotify(face_.name, std::string(value));
}

// A negative height measures the characters without internal leading, hence the minus sign. MulDiv
// rounds to the nearest integer: -13 at 96 pixels per inch is 9.75 and gives 10.
int TFont::Size() const { return MulDiv(face_.height, -kPointsPerInch, pixels_per_inch_); }

void TFont::SetSize(int value) { SetHeight(MulDiv(value, -pixels_per_inch_, kPointsPerInch)); }

void TFont::SetPixelsPerInch(int value) {
  // The height stays as it is, so Size changes: -16 is 12 points at 96 pixels per inch but 8 at
  // 144. Size divides by this value, so it must not become 0.
  if (value > 0) pixels_per_inch_ = value;
}

void TFont::SetHandle(TFontHandle handle) {
  LOGFONTA font{};
  if (GetObjectA(handle.Get(), sizeof font, &font) == 0) return;
  // A name that fills the whole array may lack a terminator, so the search for one is bounded.
  face_ = {.name = std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)),
           .height = font.lfHeight,
           .charset = TFontCharset{font.lfCharSet},
           .pitch = PitchOf(font),
           .style = StyleOf(font)};

  auto slot = std::make_shared<TSlot>();
  // The given object itself is kept, because it may have properties that face_ cannot express,
  // such as a width or an angle.
  slot->object.Reset(handle.Release());
  SetSlot(std::move(slot));
  Changed();
}

LOGFONTA TFont::LogFont() const {
  using enum TFontStyle;
  LOGFONTA font{};
  // An existing object knows its exact properties, such as a weight of 600, where face_ would give
  // 700. HandleAllocated is asked first because CreateObject calls this method, and asking for a
  // handle that does not exist yet could lead back there.
  if (HandleAllocated() && GetObjectA(Handle(), sizeof font, &font) != 0) return font;

  font.lfHeight = face_.height;
  font.lfWeight = face_.style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = face_.style.Contains(fsItalic);
  font.lfUnderline = face_.style.Contains(fsUnderline);
  font.lfStrikeOut = face_.style.Contains(fsStrikeOut);
  font.lfCharSet = face_.charset;
  font.lfPitchAndFamily = PitchBits(face_.pitch);
  // At most 31 characters are copied; the zeroed structure supplies the terminator.
  face_.name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

void TFont::SetLogFont(const LOGFONTA& value) { SetHandle(TFontHandle(GdiCheck(CreateFontIndirectA(&value)))); }

HGDIOBJ TFont::CreateObject(COLORREF) const {
  const LOGFONTA font = LogFont();
  return CreateFontIndirectA(&font);
}

}  // namespace vux
