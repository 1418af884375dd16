#include <vux/core/buffers/VUXBuffer.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Handle.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace vux {
namespace {

/// Stored with its terminating zero.
constexpr char kSignature[] = "@VUXBufferStream-V0.1@";

bool ReadSignature(TStream& stream) {
  const std::string text = stream.ReadString(stream.ReadValue<std::int32_t>());
  return text.substr(0, text.find('\0')) == kSignature;
}

}  // namespace

void TVUXBuffer::SetMaxCount(int value) { max_count_ = value == kNoLimit ? kNoLimit : std::max(value, 1); }

void TVUXBuffer::clearItem(void* item) {
  if (OnDisposeItem) {
    OnDisposeItem(this, item);
  } else {
    std::free(item);
  }
}

int TVUXBuffer::GetItemSize(TNode node) {
  int size = 0;
  OnGetItemSize(this, GetItem(node), size);
  return size;
}

void TVUXBuffer::SaveToStream(TStream& stream) {
  stream.WriteValue<std::int32_t>(sizeof kSignature);
  stream.WriteBuffer(kSignature, sizeof kSignature);
  for (TNode node = FirstNode(); !EOFBuffer(node); node = NextNode(node)) {
    const int size = std::max(GetItemSize(node), 0);
    stream.WriteValue<std::int32_t>(size);
    stream.WriteBuffer(GetItem(node), size);
  }
}

void TVUXBuffer::LoadFromStream(TStream& stream) {
  if (!ReadSignature(stream)) return;
  Clear();
  while (stream.Remaining() > 0) LoadItem(stream);
}

void TVUXBuffer::LoadItem(TStream& stream) {
  const auto size = stream.ReadValue<std::int32_t>();
  stream.RequireRemaining(size);

  // Even an empty item gets a block, so that Get does not answer as if the buffer were empty.
  THandle<void*, std::free> block(std::malloc(std::max(size, 1)));
  if (!block) throw std::bad_alloc();
  stream.ReadBuffer(block.Get(), size);

  const bool is_stored = Put(block.Get());
  void* const item = block.Release();
  if (!is_stored) clearItem(item);
}

void TVUXBuffer::SaveToFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

void TVUXBuffer::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TVUXBuffer::EndUpdate() {
  if (update_count_ > 0) --update_count_;
}

}  // namespace vux
