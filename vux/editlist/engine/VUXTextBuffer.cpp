#include <vux/editlist/engine/VUXTextBuffer.h>

#include <vux/platform/runtime/Contract.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace vux {

TVUXTextBuffer::TVUXTextBuffer(std::string text)
    : bytes_(std::move(text)), gap_start_(static_cast<int>(bytes_.size())), length_(gap_start_) {}

TVUXTextRange TVUXTextBuffer::Clamp(TVUXTextRange range) const {
  const int start = std::clamp(range.start, 1, End());
  return {start, std::clamp(range.length, 0, End() - start)};
}

TVUXTextRange TVUXTextBuffer::WithWholePairs(TVUXTextRange range) const {
  range = Clamp(range);
  const int start = IsPairAt(range.start - 1) ? range.start - 1 : range.start;
  if (range.length == 0) return {start, 0};
  return TVUXTextRange::Between(start, IsPairAt(range.End() - 1) ? range.End() + 1 : range.End());
}

std::string TVUXTextBuffer::Copy(TVUXTextRange range) const {
  range = Clamp(range);
  const int offset = range.start - 1;
  const int before_gap = std::clamp(gap_start_ - offset, 0, range.length);
  std::string text;
  text.reserve(range.length);
  text.append(bytes_, offset, before_gap);
  text.append(bytes_, offset + before_gap + GapSize(), range.length - before_gap);
  return text;
}

std::string_view TVUXTextBuffer::ViewBefore(int end) const {
  const int offset = std::clamp(end, 1, End()) - 1;
  MoveGap(offset);
  return std::string_view(bytes_).substr(0, offset);
}

std::string_view TVUXTextBuffer::ViewFrom(int start) const {
  const int offset = std::clamp(start, 1, End()) - 1;
  MoveGap(offset);
  return std::string_view(bytes_).substr(offset + GapSize(), length_ - offset);
}

void TVUXTextBuffer::Replace(TVUXTextRange range, std::string_view text) {
  Expects(!Holds(text), "the text is not a view of this buffer");
  range = Clamp(range);
  const int inserted = static_cast<int>(text.size());
  MoveGap(range.start - 1);
  WidenGap(inserted - range.length);
  std::ranges::copy(text, bytes_.begin() + gap_start_);
  gap_start_ += inserted;
  length_ += inserted - range.length;
}

bool TVUXTextBuffer::Holds(std::string_view text) const {
  const char* const begin = bytes_.data();
  return !text.empty() && std::less_equal<>()(begin, text.data()) && std::less<>()(text.data(), begin + bytes_.size());
}

void TVUXTextBuffer::MoveGap(int offset) const {
  char* const bytes = bytes_.data();
  if (offset < gap_start_) {
    std::memmove(bytes + offset + GapSize(), bytes + offset, gap_start_ - offset);
  } else {
    std::memmove(bytes + gap_start_, bytes + gap_start_ + GapSize(), offset - gap_start_);
  }
  gap_start_ = offset;
}

void TVUXTextBuffer::WidenGap(int needed) {
  // Growing in proportion to the text keeps a long series of insertions linear.
  if (needed > GapSize()) bytes_.insert(gap_start_, static_cast<std::size_t>(needed) + length_ / 2, '\0');
}

}  // namespace vux
