#pragma once

#include <span>
#include <string>

namespace vux::gallery {

class TGalleryForm;

/// What the screenshots show: whole pages, or each component of the library alone, as the documents picture them.
enum class TShots { kPages, kComponents };

/// Shows the pages whose titles begin with one of `titles`, or all, and saves each as FOLDER\title-LOOK.bmp, or each
/// of its components as FOLDER\class-LOOK.bmp; the dialogs that a page opens as FOLDER\title-dialog-LOOK.bmp. Raises
/// the first exception that comes up meanwhile.
void SaveScreenshots(TGalleryForm& form, const std::string& folder, const std::string& look,
                     std::span<const std::string> titles, TShots shots = TShots::kPages);

}  // namespace vux::gallery
