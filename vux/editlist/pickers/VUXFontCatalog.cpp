/*
 * Finds the faces and point sizes for font pickers by having GDI enumerate them. The callbacks get
 * their search record through the LPARAM and gather the results in it; returning FALSE ends the
 * enumeration. Both lists turn to the screen first and to the printer after it.
 */
#include <vux/editlist/pickers/VUXFontCatalog.h>

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/stock/Printer.h>

#include <algorithm>
#include <set>

namespace vux {
namespace {

using enum TVUXFontCBOption;

constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr double kPointsPerInch = 72;

struct TFaceSearch {
  bool true_type_only;
  std::vector<TVUXFontFace> faces{};
  std::set<std::string> seen{};
};

int CALLBACK EnumFontsProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM data) {
  auto& search = *reinterpret_cast<TFaceSearch*>(data);
  const bool is_wanted = !search.true_type_only || (type & TRUETYPE_FONTTYPE) != 0;
  // Names are compared in lower case, so a face that both screen and printer offer is listed once,
  // with the spelling and type met first.
  if (is_wanted && search.seen.insert(AnsiLowerCase(font->lfFaceName)).second) {
    search.faces.push_back({font->lfFaceName, static_cast<unsigned>(type)});
  }
  return TRUE;
}

struct TSizeSearch {
  int pixels_per_inch;
  TVUXFontSizes found{};
};

int CALLBACK FontSizeEnumProc(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD type, LPARAM data) {
  auto& search = *reinterpret_cast<TSizeSearch*>(data);
  // A font that is TrueType or not a raster font counts as scalable: the standard sizes replace
  // whatever was found, and the search ends.
  if ((type & TRUETYPE_FONTTYPE) != 0 || (type & RASTER_FONTTYPE) == 0) {
    search.found = {{std::begin(kStandardSizes), std::end(kStandardSizes)}, true};
    return FALSE;
  }
  // A height of 16 with 3 of internal leading at 96 pixels per inch gives 13 * 72 / 96 = 9.75,
  // hence 10.
  const int size = Round((metrics->tmHeight - metrics->tmInternalLeading) * kPointsPerInch / search.pixels_per_inch);
  if (std::ranges::count(search.found.sizes, size) == 0) search.found.sizes.push_back(size);
  return TRUE;
}

TVUXFontSizes SizesOn(HDC dc, const std::string& face) {
  TSizeSearch search{GetDeviceCaps(dc, LOGPIXELSY)};
  EnumFontFamiliesA(dc, face.c_str(), FontSizeEnumProc, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

std::vector<TVUXFontFace> VUXListFontFaces(TVUXFontCBOptions options) {
  TFaceSearch search{options.Contains(foTrueTypeOnly)};
  const auto add_faces_of = [&](HDC dc) {
    if (dc != nullptr) EnumFontsA(dc, nullptr, EnumFontsProc, reinterpret_cast<LPARAM>(&search));
  };
  if (options.Contains(foScreenFonts)) add_faces_of(TScreenDC().Get());
  if (options.Contains(foPrinterFonts)) add_faces_of(OpenPrinterInfo().Get());
  return std::move(search.faces);
}

TVUXFontSizes VUXListFontSizes(std::string_view face) {
  if (face.empty()) return {};
  const std::string name(face);
  TVUXFontSizes found = SizesOn(TScreenDC().Get(), name);
  // The printer is asked only about a face for which the screen has no sizes.
  if (!found.sizes.empty()) return found;
  const auto printer = OpenPrinterInfo();
  return printer ? SizesOn(printer.Get(), name) : found;
}

int TVUXFontSizes::GetNearestValue(int size) const {
  if (is_scalable || sizes.empty()) return size;
  // Of two sizes equally near, the earlier in the list wins: with 8 and 10, a size of 9 gives 8.
  return std::ranges::min(sizes, {}, [size](int candidate) { return std::abs(candidate - size); });
}

}  // namespace vux
