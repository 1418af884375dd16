#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>

#include <algorithm>

namespace vux {
namespace {

DWORD AccessRights(TFileMode mode) {
  if (mode == TFileMode::fmOpenRead) return GENERIC_READ;
  if (mode == TFileMode::fmOpenWrite) return GENERIC_WRITE;
  return GENERIC_READ | GENERIC_WRITE;
}

DWORD ShareFlags(TFileShare share) {
  if (share == TFileShare::fmShareExclusive) return 0;
  if (share == TFileShare::fmShareDenyWrite) return FILE_SHARE_READ;
  return FILE_SHARE_READ | FILE_SHARE_WRITE;
}

HANDLE Open(const std::string& file_name, TFileMode mode, TFileShare share) {
  const bool create = mode == TFileMode::fmCreate;
  const HANDLE file = CreateFileA(file_name.c_str(), AccessRights(mode), ShareFlags(share), nullptr,
                                  create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) return file;
  if (create) throw EFCreateError(Format(SFCreateError, file_name));
  throw EFOpenError(Format(SFOpenError, file_name));
}

DWORD TransferSize(std::size_t count) { return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD)); }

}  // namespace

TFileStream::TFileStream(std::string_view file_name, TFileMode mode, TFileShare share)
    : file_(Open(std::string(file_name), mode, share)) {}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  DWORD done = 0;
  return ReadFile(file_.Get(), buffer, TransferSize(count), &done, nullptr) ? done : 0;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  DWORD done = 0;
  return WriteFile(file_.Get(), buffer, TransferSize(count), &done, nullptr) ? done : 0;
}

std::int64_t TFileStream::Position() const {
  LARGE_INTEGER position{};
  SetFilePointerEx(file_.Get(), {}, &position, FILE_CURRENT);
  return position.QuadPart;
}

void TFileStream::SetPosition(std::int64_t position) {
  CheckPosition(position);
  if (!SetFilePointerEx(file_.Get(), {.QuadPart = position}, nullptr, FILE_BEGIN)) {
    throw EStreamError(SysErrorMessage(GetLastError()));
  }
}

std::int64_t TFileStream::Size() const {
  LARGE_INTEGER size{};
  GetFileSizeEx(file_.Get(), &size);
  return size.QuadPart;
}

}  // namespace vux
