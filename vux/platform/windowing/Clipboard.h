#pragma once

#include <vux/platform/runtime/Win32.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

class TBitmap;
class TComponent;

/// The system's clipboard. Each `Set...` replaces all that it holds. Whatever needs to open it raises an Exception when
/// another program keeps it open.
class TClipboard {
 public:
  bool HasFormat(UINT format) const;
  void Clear();

  /// Empty when there is no text.
  std::string AsText() const;
  void SetAsText(std::string_view text);

  /// The data of a standard or registered format that is kept in memory; it may be padded at its end.
  std::optional<std::vector<std::uint8_t>> GetBuffer(UINT format) const;
  void SetBuffer(UINT format, std::span<const std::uint8_t> data);

  /// False, with `bitmap` untouched, when there is no picture.
  bool GetBitmap(TBitmap& bitmap) const;
  void SetBitmap(const TBitmap& bitmap);

  /// A copy of the component on the clipboard, whose classes must be registered; null when there is none. It loses its
  /// name if `owner` has a component of that name. Without an owner the caller must free it.
  TComponent* GetComponent(TComponent* owner, TComponent* parent) const;
  void SetComponent(TComponent& component);
};

TClipboard& Clipboard();

/// The registered format in which components travel.
UINT ComponentClipboardFormat();

}  // namespace vux
