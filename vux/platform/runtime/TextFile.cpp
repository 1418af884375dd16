#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/TextFile.h>

namespace vux {

TTextFile::TTextFile(std::string_view file_name, TStart start)
    : file_(file_name,
            start == TStart::kAtEnd && FileExists(file_name) ? TFileMode::fmOpenWrite : TFileMode::fmCreate) {
  file_.SetPosition(file_.Size());
}

void TTextFile::Write(std::string_view text) {
  if (file_.Write(text.data(), text.size()) != text.size()) throw EInOutError(SysErrorMessage(GetLastError()));
}

void TTextFile::WriteLn(std::string_view text) { Write(std::string(text) + "\r\n"); }

}  // namespace vux
