#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/CommonDialog.h>

namespace vux {

VUX_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor);
using TColorDialogOptions = TSet<TColorDialogOption>;

inline constexpr int kCustomColorCount = 16;
/// The value of a custom colour that is not in use.
inline constexpr std::string_view kFreeCustomColor = "FFFFFFFF";

/// "ColorA" for 0, up to "ColorP".
inline std::string CustomColorKey(int index) { return std::string("Color") + static_cast<char>('A' + index); }

/// The system's dialog for choosing a colour.
class TColorDialog : public TCommonDialog {
  VUX_CLASS(TColorDialog, TCommonDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Execute() override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }

  /// Lines such as "ColorA=FF8000", with hexadecimal values.
  TStrings& CustomColors() { return custom_colors_; }
  const TStrings& CustomColors() const { return custom_colors_; }
  void SetCustomColors(const TStrings& value) { custom_colors_.Assign(value); }

  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }

 private:
  TStringList custom_colors_;
  TColor color_ = clBlack;
  TColorDialogOptions options_;
};

}  // namespace vux
