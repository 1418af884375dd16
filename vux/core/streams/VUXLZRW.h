#pragma once

// The LZRW1-KH block coder: one pass, a window of 4095 bytes, and a special item for long runs of one byte.
//
// A block is either $80 and the input as it is, or $40 and groups of up to 16 items. Each group begins with a
// big-endian control word whose bits, from the highest down, tell a literal byte (0) from a copy item (1). A copy item
// begins with a big-endian word of 12 and 4 bits:
//
//   distance, length - 3                        a match: repeats earlier output
//   0, count - 16 (4 bits and 1 byte), a byte   a run: repeats that byte

#include <vux/platform/runtime/Enum.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace vux {

VUX_ENUM(TVUXCompressionType, ctLZRW);

/// The most input that one block holds.
inline constexpr std::size_t kLZRWMaxInput = 32'781;

/// How far the compressor may write beyond the size of its input before it settles for the uncoded form.
inline constexpr std::size_t kLZRWOvershoot = 6;

/// Codes `source` as one block and returns the block's size, which is at most one more than that of `source`.
/// Throws EInvalidPointer unless `source` is within kLZRWMaxInput and `block` is larger by kLZRWOvershoot or more.
std::size_t VUXLZRWCompress(std::span<const std::uint8_t> source, std::span<std::uint8_t> block);

/// Restores one block and returns the number of bytes restored.
/// Throws EReadError when the block is damaged or holds more than `dest` does.
std::size_t VUXLZRWDecompress(std::span<const std::uint8_t> block, std::span<std::uint8_t> dest);

}  // namespace vux
