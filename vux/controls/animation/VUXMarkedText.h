#pragma once

// Text in which "<b>" and "</b>" switch bold print on and off.

#include <vux/platform/runtime/Types.h>

#include <string>
#include <vector>

namespace vux {

class TFont;
class TStrings;
class TVUX3DCaption;

/// A piece of a line that is printed in one weight.
struct TVUXTextRun {
  std::string text;
  bool bold = false;
  int left = 0;  ///< Both count from the start of the line.
  int right = 0;
};

struct TVUXMarkedLine {
  std::vector<TVUXTextRun> runs;

  int Width() const { return runs.empty() ? 0 : runs.back().right; }
};

/// Takes the marks out and measures what is left. The weight carries on from line to line. With `joined` the result is
/// a single line, in which each of `lines` is followed by a blank.
std::vector<TVUXMarkedLine> VUXLayOutMarkedText(const TStrings& lines, bool joined, const TFont& font,
                                                TVUX3DCaption& effect);

/// Makes `font` bold or not, whatever it was.
void VUXSetBold(TFont& font, bool bold);

}  // namespace vux
