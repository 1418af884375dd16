#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>
#include <vux/platform/windowing/Cursor.h>

#include <array>
#include <map>

namespace vux {
namespace {

constexpr TIdentEntry kCursorNames[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},     {crSize, "crSize"},
};

// Windows has no cursors for splitting and dragging. In these pictures '#' is black, '.' white and the rest clear.
// clang-format off
constexpr std::string_view kSplitPicture[] = {
    "      .......      ",
    "      .##.##.      ",
    "      .##.##.      ",
    "      .##.##.      ",
    "   .. .##.##. ..   ",
    "  .#. .##.##. .#.  ",
    " .##...##.##...##. ",
    ".########.########.",
    " .##...##.##...##. ",
    "  .#. .##.##. .#.  ",
    "   .. .##.##. ..   ",
    "      .##.##.      ",
    "      .##.##.      ",
    "      .##.##.      ",
    "      .......      ",
};
constexpr std::string_view kDragPicture[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#....#####",
    "#..##",
    "#.#     ###########",
    "##      #.........#",
    "        #.#######.#",
    "        #.........#",
    "        #.#####...#",
    "        #.........#",
    "        ###########",
};
// clang-format on
constexpr TPoint kSplitHotSpot{9, 7};

using TCursorHandle = THandle<HCURSOR, DestroyCursor>;

struct TCursorShapes {
  std::map<TCursor, TCursorHandle> drawn;
  std::map<TCursor, HCURSOR> shared;  ///< the system's own, which nobody destroys
  TCursor override_cursor = crDefault;
};

TCursorShapes& Shapes() {
  static TCursorShapes shapes;
  return shapes;
}

TCursorHandle CursorFromPicture(std::span<const std::string_view> rows, TPoint hot_spot, bool transposed) {
  constexpr int kSide = 32;
  std::array<BYTE, kSide * kSide / 8> clear_bits;
  std::array<BYTE, kSide * kSide / 8> white_bits{};
  clear_bits.fill(0xFF);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const std::size_t pixel = transposed ? x * kSide + y : y * kSide + x;
      const auto bit = static_cast<BYTE>(0x80 >> pixel % 8);
      if (rows[y][x] != ' ') clear_bits[pixel / 8] ^= bit;
      if (rows[y][x] == '.') white_bits[pixel / 8] |= bit;
    }
  }
  if (transposed) std::swap(hot_spot.x, hot_spot.y);
  return TCursorHandle(CreateCursor(GetModuleHandleA(nullptr), hot_spot.x, hot_spot.y, kSide, kSide, clear_bits.data(),
                                    white_bits.data()));
}

HCURSOR DrawnCursor(TCursor cursor, std::span<const std::string_view> rows, TPoint hot_spot) {
  TCursorHandle& handle = Shapes().drawn[cursor];
  if (!handle) handle = CursorFromPicture(rows, hot_spot, cursor == crVSplit);
  return handle.Get();
}

LPCSTR SystemCursorName(TCursor cursor) {
  switch (cursor) {
    case crCross:
      return IDC_CROSS;
    case crIBeam:
      return IDC_IBEAM;
    case crSizeNESW:
      return IDC_SIZENESW;
    case crSizeNS:
      return IDC_SIZENS;
    case crSizeNWSE:
      return IDC_SIZENWSE;
    case crSizeWE:
      return IDC_SIZEWE;
    case crSizeAll:
      return IDC_SIZEALL;
    case crUpArrow:
      return IDC_UPARROW;
    case crHourGlass:
    case crSQLWait:
      return IDC_WAIT;
    case crNoDrop:
    case crNo:
      return IDC_NO;
    case crAppStart:
      return IDC_APPSTARTING;
    case crHelp:
      return IDC_HELP;
    case crHandPoint:
      return IDC_HAND;
    default:
      return IDC_ARROW;
  }
}

/// Windows asks for the cursor only when the mouse moves, so ask in its place.
void RefreshCursor() {
  TPoint pos;
  GetCursorPos(&pos);
  const HWND window = WindowFromPoint(pos);
  if (window == nullptr || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
  const LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(pos.x, pos.y));
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
}

}  // namespace

const TTypeInfo& DescribeType(TTypeTag<TCursor>) {
  static constexpr TTypeInfo kType{
      .name = "TCursor", .kind = TTypeKind::tkInteger, .min = INT16_MIN, .max = INT16_MAX, .idents = kCursorNames};
  return kType;
}

HCURSOR CursorHandle(TCursor cursor) {
  if (cursor == crNone) return nullptr;
  if (cursor == crHSplit || cursor == crVSplit) return DrawnCursor(cursor, kSplitPicture, kSplitHotSpot);
  if (cursor == crDrag || cursor == crMultiDrag) return DrawnCursor(crDrag, kDragPicture, TPoint());
  // Loading a stock cursor asks the window manager each time, and every new window wants the arrow.
  HCURSOR& shared = Shapes().shared[cursor];
  if (shared == nullptr) shared = LoadCursorA(nullptr, SystemCursorName(cursor));
  return shared;
}

TCursor OverrideCursor() { return Shapes().override_cursor; }

void SetOverrideCursor(TCursor cursor) {
  if (std::exchange(Shapes().override_cursor, cursor) == cursor) return;
  SetCursor(CursorHandle(cursor));
  if (cursor == crDefault) RefreshCursor();
}

void MakeCursors() {
  for (const TCursor drawn : {crHSplit, crVSplit, crDrag}) CursorHandle(drawn);
}

void ResetCursors() { Shapes() = {}; }

}  // namespace vux
