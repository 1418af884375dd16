/*
 * Moves raw bytes, text, pictures and streamed components to and from the system clipboard. Text
 * and components become bytes and travel through SetBuffer and GetBuffer, while a picture crosses
 * as a bitmap handle. A write builds its data first and only then opens and empties the clipboard,
 * so a failed allocation leaves the old contents alone. The clipboard stays open only for a scope,
 * and GetBuffer copies the bytes before that scope ends.
 */
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Clipboard.h>

#include <algorithm>

namespace vux {
namespace {

using TGlobalMemory = THandle<HGLOBAL, GlobalFree>;

/// Keeps the clipboard open.
class [[nodiscard]] TOpenClipboard {
 public:
  TOpenClipboard() {
    // Clipboard viewers open it for a moment after every change.
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 10;
    // Ten tries have nine pauses of 10 ms between them, so a blocked caller waits some 90 ms
    // before the exception.
    for (int attempt = 1; !OpenClipboard(Application().Handle()); ++attempt) {
      if (attempt == kAttempts) throw Exception("Cannot open clipboard");
      Sleep(kPauseMs);
    }
  }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
  ~TOpenClipboard() { CloseClipboard(); }
};

/// Makes `data` all that the clipboard holds, and gives it to the system.
void Replace(UINT format, auto data) {
  const TOpenClipboard open;
  // Must precede SetClipboardData: emptying is what makes the window named on opening the
  // clipboard's owner.
  EmptyClipboard();
  if (SetClipboardData(format, data.Get()) == nullptr) RaiseLastOSError("SetClipboardData");
  // After success the system owns the memory, so the handle must let go of it; on the throw above
  // it still frees it.
  data.Release();
}

TGlobalMemory GlobalCopyOf(std::span<const std::uint8_t> data) {
  // A block without bytes cannot be locked.
  TGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max<std::size_t>(data.size(), 1)));
  if (!memory) RaiseLastOSError("GlobalAlloc");
  std::ranges::copy(data, static_cast<std::uint8_t*>(GlobalLock(memory.Get())));
  GlobalUnlock(memory.Get());
  return memory;
}

}  // namespace

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

UINT ComponentClipboardFormat() { return RegisterClipboardFormatA("Wexolan Component"); }

bool TClipboard::HasFormat(UINT format) const { return IsClipboardFormatAvailable(format); }

void TClipboard::Clear() {
  const TOpenClipboard open;
  EmptyClipboard();
}

std::optional<std::vector<std::uint8_t>> TClipboard::GetBuffer(UINT format) const {
  const TOpenClipboard open;
  const HANDLE memory = GetClipboardData(format);
  const auto* bytes = memory != nullptr ? static_cast<const std::uint8_t*>(GlobalLock(memory)) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  // Declared after `open`, so the block is unlocked before the clipboard closes.
  const TScopeExit unlock([memory] { GlobalUnlock(memory); });
  return std::vector(bytes, bytes + GlobalSize(memory));
}

void TClipboard::SetBuffer(UINT format, std::span<const std::uint8_t> data) { Replace(format, GlobalCopyOf(data)); }

std::string TClipboard::AsText() const {
  const auto bytes = GetBuffer(CF_TEXT);
  // Padding may follow the text, so it ends at the first zero byte, or with the block if there is
  // none.
  return bytes ? std::string(bytes->begin(), std::ranges::find(*bytes, 0)) : std::string();
}

void TClipboard::SetAsText(std::string_view text) {
  // The vector starts zeroed, so the extra byte is the terminator: "abc" gives four bytes.
  std::vector<std::uint8_t> bytes(text.size() + 1);
  std::ranges::copy(text, bytes.begin());
  SetBuffer(CF_TEXT, bytes);
}

bool TClipboard::GetBitmap(TBitmap& bitmap) const {
  const TOpenClipboard open;
  const HANDLE picture = GetClipboardData(CF_BITMAP);
  if (picture == nullptr) return false;
  bitmap.CopyFromHandle(static_cast<HBITMAP>(picture));
  return true;
}

void TClipboard::SetBitmap(const TBitmap& bitmap) {
  if (bitmap.Empty()) return Clear();
  // The clipboard cannot pass a DIB section on to other programs.
  TBitmapHandle copy(GdiCheck(CreateCompatibleBitmap(TScreenDC().Get(), bitmap.Width(), bitmap.Height())));
  {
    // The inner scope ends the selection before the handover, as a bitmap given to the clipboard
    // must not be selected in a device context.
    const TMemoryDC dc;
    const TSelection selection(dc.Get(), copy.Get());
    const TRect all({}, bitmap.Size());
    Blit(dc.Get(), all, bitmap.Canvas().SourceHandle(), all);
  }
  Replace(CF_BITMAP, std::move(copy));
}

TComponent* TClipboard::GetComponent(TComponent* owner, TComponent* parent) const {
  const auto bytes = GetBuffer(ComponentClipboardFormat());
  if (!bytes) return nullptr;
  TSpanStream stream(*bytes);
  TOwned<TComponent> component = ReadComponent(stream);
  if (owner != nullptr) {
    if (owner->FindComponent(component->Name()) != nullptr) component->SetName("");
    owner->InsertComponent(*component);
  }
  if (parent != nullptr) component->SetParentComponent(parent);
  // Up to here an exception frees the component; from here on the owner or the caller has to.
  return component.Release();
}

void TClipboard::SetComponent(TComponent& component) {
  TMemoryStream stream;
  WriteComponent(stream, component);
  SetBuffer(ComponentClipboardFormat(), stream.Bytes());
}

}  // namespace vux
