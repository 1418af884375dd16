#pragma once

#include <vux/platform/runtime/RegIniFile.h>

namespace vux {

/// The registry as TVUXIniCtrl opens it: for reading only, or with all rights and the key made when it is missing.
class TVUXRegIniFile : public TRegIniFile {
 public:
  TVUXRegIniFile(HKEY root_key, bool read_only, std::string_view path) : TRegIniFile(path, root_key, read_only) {}
};

}  // namespace vux
