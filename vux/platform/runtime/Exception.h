#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vux {

/// The answer of a query that has failed and does not raise.
inline constexpr char srUnknown[] = "Unknown";

/// The place in the program's code from which it is called.
const void* CodeAddress();

/// The base of every error that the library raises. Its message is meant for the user.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const char* message, const void* address = CodeAddress())
      : runtime_error(message), address_(address) {}
  explicit Exception(const std::string& message, const void* address = CodeAddress())
      : runtime_error(message), address_(address) {}

  std::string Message() const { return what(); }

  /// Where it was raised.
  const void* Address() const { return address_; }

 private:
  const void* address_;
};

/// Ends the current operation silently: the application shows no message for it.
struct EAbort : Exception {
  EAbort() : Exception("Operation aborted") {}
};

/// A text or an object cannot be turned into the type that was asked for.
struct EConvertError : Exception {
  using Exception::Exception;
};

/// A value lies outside the range of its type.
struct ERangeError : Exception {
  using Exception::Exception;
};

/// A call that the object's present state does not allow.
struct EInvalidOperation : Exception {
  using Exception::Exception;
};

/// The system has no window, timer or GDI object left to give.
struct EOutOfResources : Exception {
  using Exception::Exception;
};

/// A block of memory is missing or too small for the operation.
struct EInvalidPointer : Exception {
  using Exception::Exception;
};

struct EListError : Exception {
  using Exception::Exception;
};

struct EStringListError : Exception {
  using Exception::Exception;
};

struct EComponentError : Exception {
  using Exception::Exception;
};

struct EPropertyError : Exception {
  using Exception::Exception;
};

struct EResNotFound : Exception {
  using Exception::Exception;
};

struct EStreamError : Exception {
  using Exception::Exception;
};

struct EFOpenError : EStreamError {
  using EStreamError::EStreamError;
};

struct EFCreateError : EStreamError {
  using EStreamError::EStreamError;
};

/// Stored data ends early or makes no sense.
struct EReadError : EStreamError {
  using EStreamError::EStreamError;
};

struct EWriteError : EStreamError {
  using EStreamError::EStreamError;
};

struct EClassNotFound : EReadError {
  using EReadError::EReadError;
};

/// A Win32 call failed; the message names the call, where it is known, and holds the system's own words for the code.
class EOSError : public Exception {
 public:
  explicit EOSError(std::uint32_t error_code);
  EOSError(std::string_view function, std::uint32_t error_code);
};

/// The system's text for a Win32 error code, without the closing full stop.
std::string SysErrorMessage(std::uint32_t error_code);

/// Raises an EOSError for `function`, the call that has just failed, with the code that GetLastError gives.
[[noreturn]] void RaiseLastOSError(std::string_view function);

/// Raises the EReadError "Stream read error".
[[noreturn]] void RaiseReadError();

/// "List index out of bounds (index)"
std::string ListIndexErrorText(int index);

/// Raises an EListError with that text.
[[noreturn]] void RaiseListIndexError(int index);

/// Returns `index` as a subscript into a list of `count` items, or raises the list-index error.
inline std::size_t CheckedIndex(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) RaiseListIndexError(index);
  return static_cast<std::size_t>(index);
}

}  // namespace vux
