#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/GraphicsObject.h>
#include <vux/platform/runtime/Enum.h>

#include <string>
#include <string_view>

namespace vux {

VUX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
VUX_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);
using TFontStyles = TSet<TFontStyle>;

/// One of the ..._CHARSET numbers: `TFontCharset{ANSI_CHARSET}`.
enum TFontCharset : std::uint8_t {};
const TTypeInfo& DescribeType(TTypeTag<TFontCharset>);

inline constexpr TTypeInfo kFontNameType{.name = "TFontName", .kind = TTypeKind::tkString};

/// The screen's vertical resolution.
int ScreenPixelsPerInch();

/// How text looks. A new font is "MS Sans Serif", 8 points, in the window text colour.
class TFont : public TGraphicsObject {
  VUX_CLASS(TFont, TGraphicsObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The copy shares the source's GDI font, so handing a control's font to a canvas on every paint costs nothing.
  void Assign(const TPersistent& source) override;

  TFontCharset Charset() const { return face_.charset; }
  void SetCharset(TFontCharset value) { StoreAndNotify(face_.charset, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// In pixels: negative without the internal leading, positive with it, 0 for the system's choice.
  int Height() const { return face_.height; }
  void SetHeight(int value) { StoreAndNotify(face_.height, value); }
  const std::string& Name() const { return face_.name; }
  /// An empty name is ignored.
  void SetName(std::string_view value);
  TFontPitch Pitch() const { return face_.pitch; }
  void SetPitch(TFontPitch value) { StoreAndNotify(face_.pitch, value); }
  /// The height in points, at PixelsPerInch.
  int Size() const;
  void SetSize(int value);
  TFontStyles Style() const { return face_.style; }
  void SetStyle(TFontStyles value) { StoreAndNotify(face_.style, value); }

  int PixelsPerInch() const { return pixels_per_inch_; }
  void SetPixelsPerInch(int value);

  /// Valid until the font changes in more than its colour.
  HFONT Handle() const { return static_cast<HFONT>(Object(0)); }

  /// Takes the handle over and reads the properties from it. What they cannot express, such as a rotation, lasts
  /// until one of them other than the colour changes.
  void SetHandle(TFontHandle handle);

  LOGFONTA LogFont() const;
  /// SetHandle with a font made from `value`.
  void SetLogFont(const LOGFONTA& value);

  /// Whether all published properties are equal.
  bool SameAs(const TFont& other) const { return color_ == other.color_ && face_ == other.face_; }

 private:
  struct TFace {
    std::string name = "MS Sans Serif";
    int height = -MulDiv(8, ScreenPixelsPerInch(), 72);
    TFontCharset charset{DEFAULT_CHARSET};
    TFontPitch pitch = TFontPitch::fpDefault;
    TFontStyles style;

    bool operator==(const TFace&) const = default;
  };

  HGDIOBJ CreateObject(COLORREF rgb) const override;

  TFace face_;
  TColor color_ = clWindowText;
  int pixels_per_inch_ = ScreenPixelsPerInch();
};

}  // namespace vux
