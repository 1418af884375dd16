#pragma once

#include <vux/platform/runtime/FormPlace.h>

#include <string>
#include <string_view>
#include <vector>

// The two forms of a form, and the ways between them. Neither way needs the classes that the form names.
//
//     object Main: TMainForm                 "inherited" or "inline" for "object", and [position] after the class
//       Caption = 'It''s'#13#10'here'        long strings go on after a +
//       Font.Style = [fsBold]
//       Scale = 1.5                          suffixes: s single, d date, c ten-thousandths of an amount
//       Lines.Strings = ('one' 'two')
//       Panels = <item Width = $40 end>
//       Glyph.Data = {424D3E00}
//       object Ok: TButton
//       end
//     end

namespace vux {

class TStream;

/// Tells whether a binary form comes next. If a resource header stands before it, as in a form file, skips that.
bool SeekBinaryForm(TStream& stream);

/// Writes the binary form of `text`, which is in the ANSI code page or in UTF-8 with a byte-order mark. The result
/// says, in ascending order, on which line each component and property began. Raises EReadError, naming the line.
std::vector<TLineMark> ObjectTextToBinary(std::string_view text, TStream& binary);

/// Reads one binary form and returns its text: plain ASCII, with lines ending in CR LF. Raises EReadError.
std::string ObjectBinaryToText(TStream& binary);

}  // namespace vux
