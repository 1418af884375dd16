// Runs each reader on damaged input. By default a short fixed set of seeds; `./dev fuzz` asks for more through the
// environment: VUX_FUZZ_ROUNDS inputs from the seed VUX_FUZZ_SEED on.

#include <tests/fuzz/Fuzz.h>
#include <tests/support/AllClasses.h>
#include <tests/support/Faults.h>
#include <tests/support/Leaks.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Win32.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <typeinfo>
#include <vector>

namespace {

/// More than any reader needs for a sample's mutation. A length taken from damaged input must be refused before it
/// is allocated.
constexpr std::size_t kLargestAllocation = std::size_t{256} << 20;

[[noreturn]] void RefuseAllocation(std::size_t size) {
  std::printf("[  FAILED  ] allocates %zu bytes\n", size);
  std::fflush(stdout);
  std::abort();
}

void* Allocate(std::size_t size) {
  if (size > kLargestAllocation) RefuseAllocation(size);
  for (;;) {
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

// The plain forms; the standard library's array and nothrow forms call them.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace vux::fuzz {
namespace {

using test::HeapsAreSound;
using test::RegisterAllClasses;
using test::RestartWatchdog;
using test::SetCrashNote;
using test::SetWatchdogLimit;

/// No input may take longer. A busy machine slows Wine down manyfold, but a sample is read in milliseconds.
constexpr int kRoundLimitMs = 10'000;

/// The seeds that CI runs for every reader.
constexpr std::uint64_t kFixedRounds = 200;

struct TRounds {
  std::uint64_t first = 1;
  std::uint64_t count = kFixedRounds;
  /// Those of a reader's seeds that once found a fault, which the fixed set runs as well.
  std::span<const std::uint64_t> kept = {};
};

const char* EnvironmentText(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? text : nullptr;
}

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = EnvironmentText(name);
  return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

TRounds RoundsToRun(const TFuzzReader& reader) {
  if (EnvironmentText("VUX_FUZZ_ROUNDS") == nullptr) return {.kept = reader.kept_seeds};
  return {EnvironmentNumber("VUX_FUZZ_SEED", 1), EnvironmentNumber("VUX_FUZZ_ROUNDS", kFixedRounds)};
}

std::vector<std::uint64_t> SeedsOf(const TRounds& rounds) {
  std::vector<std::uint64_t> seeds(rounds.kept.begin(), rounds.kept.end());
  for (std::uint64_t seed = rounds.first; seed < rounds.first + rounds.count; ++seed) seeds.push_back(seed);
  return seeds;
}

std::string RoundName(const TFuzzReader& reader, std::uint64_t seed) {
  return "reader " + std::string(reader.name) + ", seed " + std::to_string(seed) + "; repeat it with ./dev fuzz " +
         std::string(reader.name) + ':' + std::to_string(seed);
}

std::vector<const TFuzzReader*> AllReaders() {
  std::vector<const TFuzzReader*> readers;
  for (const auto topic :
       {FormReaders, Utf8FormReaders, ListReaders, MediaReaders, DataReaders, TextReaders, DesignReaders}) {
    for (const TFuzzReader& reader : topic()) readers.push_back(&reader);
  }
  return readers;
}

/// An input as C++ would write it, for a look at a single one.
std::string Escaped(TInput input) {
  std::string text;
  for (const std::uint8_t byte : input) {
    if (byte >= ' ' && byte < 0x7F && byte != '\\' && byte != '"') {
      text += static_cast<char>(byte);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      text += escape;
      if (byte == '\n') text += "\"\n\"";
    }
  }
  return '"' + text + '"';
}

/// What painting with a colour or a pattern first met keeps in the library's caches. A reader that loses objects
/// loses them on many inputs.
constexpr int kMostCachedObjects = 8;

/// Adds up the counts of a leak report: "2 x brush; 1 x pen; " is 3.
int CountOfReport(const std::string& report) {
  int count = 0;
  for (std::size_t start = 0; start < report.size();) {
    count += std::atoi(report.c_str() + start);
    const std::size_t end = report.find("; ", start);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return count;
}

/// How one input ended: loaded, refused with a clear error, or a fault.
enum class TOutcome { kLoaded, kRefused, kFault };

TOutcome ReadOnce(const TFuzzReader& reader, TInput input, std::string& fault) {
  try {
    reader.read(input);
    return TOutcome::kLoaded;
  } catch (const Exception& error) {
    fault = error.Message();
    if (!error.Message().empty()) return TOutcome::kRefused;
    fault = "raises an Exception without a message";
  } catch (const std::exception& error) {
    fault = "raises " + std::string(typeid(error).name()) + ": " + error.what();
  } catch (...) {
    fault = "raises something that is no exception";
  }
  return TOutcome::kFault;
}

using Reading = testing::TestWithParam<const TFuzzReader*>;

TEST_P(Reading, Survives) {
  const TFuzzReader& reader = *GetParam();
  RegisterAllClasses();
  const TBytes sample = reader.sample();
  std::string fault;
  ASSERT_EQ(ReadOnce(reader, sample, fault), TOutcome::kLoaded) << "the sample does not load: " << fault;

  const TRounds rounds = RoundsToRun(reader);
  const std::vector<std::uint64_t> seeds = SeedsOf(rounds);
  const test::TLeakCheck leaks;
  std::uint64_t loaded = 0;
  std::uint64_t slowest_seed = 0;
  ULONGLONG slowest_ms = 0;
  SetWatchdogLimit(kRoundLimitMs);
  for (const std::uint64_t seed : seeds) {
    const std::string name = RoundName(reader, seed);
    SetCrashNote(name);
    RestartWatchdog();
    const TBytes input = reader.mutate != nullptr ? reader.mutate(sample, seed) : Mutate(sample, seed, reader.tokens);
    if (seeds.size() == 1)
      std::printf("The input of seed %llu:\n%s\n", static_cast<unsigned long long>(seed), Escaped(input).c_str());
    std::fflush(stdout);
    const ULONGLONG start = GetTickCount64();
    const TOutcome outcome = ReadOnce(reader, input, fault);
    if (const ULONGLONG elapsed = GetTickCount64() - start; elapsed > slowest_ms) {
      slowest_ms = elapsed;
      slowest_seed = seed;
    }
    if (outcome == TOutcome::kFault) {
      ADD_FAILURE() << name << ": " << fault;
      break;
    }
    if (!HeapsAreSound()) {
      ADD_FAILURE() << name << ": the heap is damaged";
      break;
    }
    loaded += outcome == TOutcome::kLoaded;
  }
  SetCrashNote("");
  SetWatchdogLimit(0);
  RestartWatchdog();
  const std::string left = leaks.Report();
  EXPECT_LE(CountOfReport(left), kMostCachedObjects) << "the inputs leave behind " << left;
  std::printf(
      "%s: %llu inputs from seed %llu, and %zu kept, of which %llu loaded; the slowest, of seed %llu, took "
      "%llu ms\n",
      std::string(reader.name).c_str(), static_cast<unsigned long long>(rounds.count),
      static_cast<unsigned long long>(rounds.first), rounds.kept.size(), static_cast<unsigned long long>(loaded),
      static_cast<unsigned long long>(slowest_seed), static_cast<unsigned long long>(slowest_ms));
}

/// The lengths to which a sample is cut: all of a small one, and of a large one its first and last bytes and an
/// even spread in between. An empty input is no cut: several formats define it as holding nothing.
std::vector<std::size_t> CutLengths(std::size_t size) {
  constexpr std::size_t kEnds = 64;
  constexpr std::size_t kSpread = 384;
  std::vector<std::size_t> lengths;
  for (std::size_t length = 1; length < size; ++length) {
    const bool near_an_end = length < kEnds || length + kEnds >= size;
    if (size <= 2 * kEnds + kSpread || near_an_end || length % (size / kSpread) == 0) lengths.push_back(length);
  }
  return lengths;
}

using Cutting = testing::TestWithParam<const TFuzzReader*>;

/// A format that states its lengths or counts knows when its input ends early, and a program that loaded part of
/// such a file as if it were whole would lose the rest without a word.
TEST_P(Cutting, RefusesEveryCut) {
  const TFuzzReader& reader = *GetParam();
  RegisterAllClasses();
  const TBytes sample = reader.sample();
  const test::TLeakCheck leaks;
  std::string fault;
  std::vector<std::size_t> loaded;
  SetWatchdogLimit(kRoundLimitMs);
  for (const std::size_t length : CutLengths(sample.size())) {
    SetCrashNote("reader " + std::string(reader.name) + ", cut to " + std::to_string(length) + " bytes");
    RestartWatchdog();
    const TOutcome outcome = ReadOnce(reader, TInput(sample).first(length), fault);
    ASSERT_NE(outcome, TOutcome::kFault) << "cut to " << length << " bytes: " << fault;
    if (outcome == TOutcome::kLoaded) loaded.push_back(length);
  }
  SetCrashNote("");
  SetWatchdogLimit(0);
  RestartWatchdog();
  std::string lengths;
  for (const std::size_t length : loaded) lengths += ' ' + std::to_string(length);
  EXPECT_TRUE(loaded.empty()) << "of " << sample.size() << " bytes, cut to these lengths, loads:" << lengths;
  EXPECT_LE(CountOfReport(leaks.Report()), kMostCachedObjects) << "the cuts leave behind " << leaks.Report();
}

std::string ReaderName(const testing::TestParamInfo<const TFuzzReader*>& info) { return std::string(info.param->name); }

std::vector<const TFuzzReader*> ReadersOfCounts() {
  std::vector<const TFuzzReader*> readers = AllReaders();
  std::erase_if(readers, [](const TFuzzReader* reader) { return reader->cuts != kRefused; });
  return readers;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reading, testing::ValuesIn(AllReaders()), ReaderName);
INSTANTIATE_TEST_SUITE_P(Fuzz, Cutting, testing::ValuesIn(ReadersOfCounts()), ReaderName);

}  // namespace

std::string WriteInputFile(std::string_view extension, TInput input) {
  static const auto folder = std::make_unique<test::TTempFolder>();
  const std::string file_name = folder->Path("input." + std::string(extension));
  TMemoryStream(TBytes(input.begin(), input.end())).SaveToFile(file_name);
  return file_name;
}

}  // namespace vux::fuzz
