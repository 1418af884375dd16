#pragma once

// Damaged input for the library's readers. Each reader is given a valid sample, and then mutations of it that a seed
// decides. Whatever it is given, it loads or raises an Exception with a message; a crash, a hang, a damaged heap, a
// huge allocation or any other exception is a fault.

#include <vux/platform/runtime/Stream.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vux::fuzz {

using TInput = std::span<const std::uint8_t>;

/// What a reader makes of its sample cut short. A format that states its lengths or counts refuses every cut, if the
/// sample is one whole of it.
enum class TCuts { kMayLoad, kRefused };
using enum TCuts;

/// One reader of outside input.
struct TFuzzReader {
  std::string_view name;
  /// A valid input. It is made once, with the library started, and must itself load.
  TBytes (*sample)();
  /// Reads an input, and uses what it loads a little, as a program would.
  void (*read)(TInput input);
  TCuts cuts = kMayLoad;
  /// What a mutation may insert besides bytes, for readers of text.
  std::span<const std::string_view> tokens = {};
  /// In place of Mutate, for a reader whose inputs keep their syntax.
  TBytes (*mutate)(TInput sample, std::uint64_t seed) = nullptr;
  /// Seeds beyond the fixed set that once found a fault, kept where their input is cheap.
  std::span<const std::uint64_t> kept_seeds = {};
};

// The readers, by topic.
std::span<const TFuzzReader> FormReaders();
std::span<const TFuzzReader> ListReaders();
std::span<const TFuzzReader> MediaReaders();
std::span<const TFuzzReader> DataReaders();
std::span<const TFuzzReader> TextReaders();
std::span<const TFuzzReader> Utf8FormReaders();
std::span<const TFuzzReader> DesignReaders();

/// Changes a copy of `sample` by a few of these: bit flips; bytes set to 0, $7F, $80 or $FF; integers that look
/// like lengths, counts or offsets set to extremes; runs duplicated or removed; tokens inserted; a cut. The same seed
/// gives the same input.
TBytes Mutate(TInput sample, std::uint64_t seed, std::span<const std::string_view> tokens);

/// Changes the values of a few properties of a text form to extremes, and keeps the rest.
TBytes MutateValues(TInput text_form, std::uint64_t seed);

// For the readers and their samples.

inline TBytes BytesOf(std::string_view text) { return TBytes(text.begin(), text.end()); }
inline std::string TextOf(TInput input) { return std::string(input.begin(), input.end()); }

/// Splits an input into the lines of a sample that holds several texts.
std::vector<std::string> LinesOf(TInput input);

/// A file of the process's own for inputs that are read from a file; it is rewritten for each input.
std::string WriteInputFile(std::string_view extension, TInput input);

}  // namespace vux::fuzz
