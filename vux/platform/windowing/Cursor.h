#pragma once

#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/runtime/Win32.h>

#include <cstdint>

namespace vux {

/// A mouse cursor by number: one of the stock ones below.
enum TCursor : std::int16_t {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22,
  crSize = crSizeAll,
};

const TTypeInfo& DescribeType(TTypeTag<TCursor>);

/// The shape of a cursor: null for crNone, the arrow for a number that has none.
HCURSOR CursorHandle(TCursor cursor);

/// The cursor that is shown over every control in place of its own; crDefault for none.
TCursor OverrideCursor();
void SetOverrideCursor(TCursor cursor);

/// Draws the shapes that the system lacks, a step of the platform's start-up. They last as long as the program, so
/// made on first use, such as the first drag of a text, they would seem to be lost there.
void MakeCursors();
/// Forgets the override and all shapes that were made: a step of the platform's shutdown.
void ResetCursors();

}  // namespace vux
