/*
 * Tries ever shorter candidates and returns the first that the canvas measures as fitting. One
 * walk up the path records where each folder ends, and a second loop uses those offsets to cut
 * folders from the left.
 */
#include <vux/platform/graphics/MinimizeName.h>

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FileNames.h>

#include <vector>

namespace vux {

std::string MinimizeName(std::string_view file_name, const TCanvas& canvas, int max_width) {
  const auto fits = [&](std::string_view text) { return canvas.TextWidth(text) <= max_width; };
  if (fits(file_name)) return std::string(file_name);

  // Where the folders end, the innermost first. What remains of the path is its root.
  std::vector<std::size_t> folder_ends;
  // The one added is for the backslash after the drive.
  const std::size_t root_length = ExtractFileDrive(file_name).size() + 1;
  std::string root = ExtractFilePath(ExcludeTrailingBackslash(file_name));
  const std::string last_part(file_name.substr(root.size()));
  while (root.size() > root_length) {
    std::string outer = ExtractFilePath(ExcludeTrailingBackslash(root));
    // An outer path that is no shorter would keep the loop running for ever.
    if (outer.size() >= root.size()) break;
    folder_ends.push_back(root.size());
    root = std::move(outer);
  }
  if (root.empty() && folder_ends.empty()) return last_part;

  constexpr std::string_view kEllipsis = "...\\";
  // For "C:\A\B\N.txt" the ends are 7 and 5, so this tries "C:\...\B\N.txt", then "C:\...\N.txt".
  for (; !folder_ends.empty(); folder_ends.pop_back()) {
    std::string shortened = std::string(root).append(kEllipsis).append(file_name.substr(folder_ends.back()));
    if (fits(shortened)) return shortened;
  }
  const std::string without_root = std::string(kEllipsis).append(last_part);
  return fits(without_root) ? without_root : last_part;
}

}  // namespace vux
