#pragma once

#include <span>
#include <string>

namespace vux::gallery {

class TGalleryForm;

/// Shows the pages whose titles begin with one of `titles`, or all, and saves each as FOLDER\title-LOOK.bmp. Raises the
/// first exception that comes up meanwhile.
void SaveScreenshots(TGalleryForm& form, const std::string& folder, const std::string& look,
                     std::span<const std::string> titles);

}  // namespace vux::gallery
