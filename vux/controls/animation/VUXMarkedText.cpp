#include <vux/controls/animation/VUXMarkedText.h>

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Strings.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kBoldOn = "<b>";
constexpr std::string_view kBoldOff = "</b>";

/// What VUXDrawTextCalc adds to a text's width besides its effect.
constexpr int kMeasuringMargin = 2;

/// Removes the marks that `rest` begins with; true if there were any.
bool TakeMarks(std::string_view& rest, bool& bold) {
  const std::size_t before = rest.size();
  while (rest.starts_with(kBoldOn) || rest.starts_with(kBoldOff)) {
    bold = rest.starts_with(kBoldOn);
    rest.remove_prefix((bold ? kBoldOn : kBoldOff).size());
  }
  return rest.size() != before;
}

std::string_view TakeToken(std::string_view& rest) {
  const std::string_view token = rest.substr(0, std::min(rest.find(kBoldOn), rest.find(kBoldOff)));
  rest.remove_prefix(token.size());
  return token;
}

}  // namespace

void VUXSetBold(TFont& font, bool bold) {
  TFontStyles style = font.Style();
  style.Set(TFontStyle::fsBold, bold);
  font.SetStyle(style);
}

std::vector<TVUXMarkedLine> VUXLayOutMarkedText(const TStrings& lines, bool joined, const TFont& font,
                                                TVUX3DCaption& effect) {
  TFont run_font;
  run_font.Assign(font);
  bool bold = false;
  std::vector<TVUXMarkedLine> result;
  for (std::string text : lines) {
    if (joined) text += ' ';
    if (!joined || result.empty()) result.emplace_back();
    TVUXMarkedLine& line = result.back();
    for (std::string_view rest = text; !rest.empty();) {
      const bool follows_mark = TakeMarks(rest, bold);
      const std::string_view token = TakeToken(rest);
      if (token.empty()) break;
      // Joined lines stay separate runs, so that a frame need not draw them all, but they touch as if they were one.
      const bool continues_run = !follows_mark && !line.runs.empty();
      const int left = line.Width() - (continues_run ? kMeasuringMargin + effect.EffectExtent() : 0);
      VUXSetBold(run_font, bold);
      const int width = VUXDrawTextCalc(token, &effect, {}, run_font, false, true, 0, DT_SINGLELINE).Width();
      line.runs.push_back({std::string(token), bold, left, left + width});
    }
  }
  return result;
}

}  // namespace vux
