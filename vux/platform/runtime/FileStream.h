#pragma once

#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Stream.h>

namespace vux {

enum class TFileMode {
  fmCreate,  ///< Makes the file, or empties it, for reading and writing.
  fmOpenRead,
  fmOpenWrite,
  fmOpenReadWrite,
};

/// What others may not do with the file while it is open.
enum class TFileShare { fmShareExclusive, fmShareDenyWrite, fmShareDenyNone };

/// The texts of EFOpenError and EFCreateError; the placeholder stands for the file name.
inline constexpr char SFOpenError[] = "Cannot open file %s";
inline constexpr char SFCreateError[] = "Cannot create file %s";

/// An unbuffered stream over a file, which is open as long as the stream lives.
class TFileStream : public TStream {
 public:
  /// Throws EFCreateError for `fmCreate` and EFOpenError for the other modes.
  TFileStream(std::string_view file_name, TFileMode mode, TFileShare share = TFileShare::fmShareDenyWrite);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;

 private:
  TKernelHandle file_;
};

}  // namespace vux
