#include <vux/core/buffers/VUXDynLIFOBuffer.h>

namespace vux {

TVUXDynLIFOBuffer::~TVUXDynLIFOBuffer() { Self::Clear(); }

bool TVUXDynLIFOBuffer::Put(void* item) {
  if (isFull()) {
    if (!overwrite_) return false;
    MakeRoom();
  }
  items_.push_back(item);
  return true;
}

void* TVUXDynLIFOBuffer::Get() {
  if (items_.empty()) return nullptr;
  void* const newest = items_.back();
  items_.pop_back();
  return newest;
}

void TVUXDynLIFOBuffer::Clear() {
  while (!items_.empty()) clearItem(Self::Get());
}

void TVUXDynLIFOBuffer::MakeRoom() {
  if (MaxCount() == 1) return Clear();
  void* const oldest = items_.front();
  items_.pop_front();
  clearItem(oldest);
}

}  // namespace vux
