/*
 * Holds a wave image, checks it on loading and plays it from memory. Files, streams and sections
 * are read into bytes, tested by IsWave and handed to NewWave, which is where a loaded image
 * replaces the old one. Playing uses a second copy, playable_, whose chunk sizes are cut to the
 * bytes present. That copy has to outlive asynchronous playback, so the sound is stopped before
 * the copy is dropped.
 */
#include <vux/core/sound/VUXWave.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>
#include <cstring>

namespace vux {
namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kChunkHeadSize = kTagSize + sizeof(std::uint32_t);

// Indexed by TVUXSndPlayMode, so the entries must keep the order of that enumeration. Looping
// works only together with SND_ASYNC.
constexpr TEnumArray<TVUXSndPlayMode, UINT> kPlayFlags = {SND_SYNC, SND_ASYNC, SND_ASYNC | SND_LOOP};

bool IsWave(std::span<const std::uint8_t> image, std::string_view file_name = {}) {
  TSpanStream stream(image);
  TVUXWaveInfo info;
  return VUXGetWaveStreamInfo(stream, info, file_name);
}

/// Cuts the size in the head of the chunk at `offset` to the bytes that follow it, and returns that size.
std::size_t LimitChunk(TBytes& image, std::size_t offset) {
  // The caller must make sure that a whole chunk head of 8 bytes lies at the offset; otherwise the
  // subtraction below would wrap.
  std::uint8_t* size_field = &image[offset + kTagSize];
  std::uint32_t size = 0;
  std::memcpy(&size, size_field, sizeof size);
  // In an image of 100 bytes, a chunk at offset 12 that claims 500 bytes is cut to 100 - 12 - 8 =
  // 80.
  size = std::min(size, static_cast<std::uint32_t>(image.size() - offset - kChunkHeadSize));
  std::memcpy(size_field, &size, sizeof size);
  return size;
}

/// The player is given no length, so it would follow the sizes in a truncated image beyond its end.
TBytes WithHonestSizes(TBytes image) {
  LimitChunk(image, 0);
  // The first chunk inside starts at 12, after the outer head of 8 bytes and the form tag of 4.
  for (std::size_t offset = kChunkHeadSize + kTagSize; offset + kChunkHeadSize <= image.size();) {
    const std::size_t size = LimitChunk(image, offset);
    // Chunks are padded to an even length: one with 5 bytes of data takes up 8 + 5 + 1 = 14.
    offset += kChunkHeadSize + size + size % 2;
  }
  return image;
}

}  // namespace

TVUXWave::~TVUXWave() {
  // Stop ends any sound of the process, so an empty wave must not call it. A filled one must,
  // before its memory goes.
  if (!Empty()) Stop();
}

void TVUXWave::Assign(const TPersistent& source) {
  const auto* wave = dynamic_cast<const TVUXWave*>(&source);
  if (wave == nullptr) return Base::Assign(source);
  // Assigning a wave to itself is skipped. A source without an image gives this one an empty
  // image, not none, so a form will store the property.
  if (wave != this) NewWave(wave->image_.value_or(TBytes()));
}

std::span<const std::uint8_t> TVUXWave::Image() const {
  if (!image_) return {};
  return *image_;
}

TVUXWaveInfo TVUXWave::GetInfo() const {
  TSpanStream stream(Image());
  TVUXWaveInfo info;
  VUXGetWaveStreamInfo(stream, info);
  return info;
}

void TVUXWave::NewWave(std::optional<TBytes> image) {
  // Has to come before the next line, because the system may still be reading playable_.
  if (!Empty()) Stop();
  playable_ = {};
  image_ = std::move(image);
  Change();
}

void TVUXWave::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadRest(file, file_name);
}

void TVUXWave::LoadFromStream(TStream& stream) { LoadRest(stream, {}); }

void TVUXWave::LoadRest(TStream& stream, std::string_view file_name) {
  if (stream.Size() == 0) return FreeWave();
  TBytes image = stream.ReadBytes(stream.Remaining());
  // The check precedes NewWave, so a rejected image leaves the present sound and its playback
  // alone.
  if (!IsWave(image, file_name)) {
    throw EInvalidWave((file_name.empty() ? "The data" : std::string(file_name)) + " is not a valid wave");
  }
  NewWave(std::move(image));
}

void TVUXWave::LoadSection(TStream& stream, bool compressed) {
  TBytes image = stReadSection(stream, compressed);
  // An empty section clears the sound, whereas one that is no wave keeps the old sound.
  if (image.empty()) {
    FreeWave();
  } else if (IsWave(image)) {
    NewWave(std::move(image));
  }
}

void TVUXWave::SaveToFile(std::string_view file_name) const {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

void TVUXWave::SaveToStream(TStream& stream) const {
  if (!image_) image_.emplace();
  stream.WriteBytes(*image_);
}

void TVUXWave::SaveSection(TStream& stream, bool compressed) const {
  stWriteSection(stream, compressed, [this](TStream& content) { SaveToStream(content); });
}

bool TVUXWave::PlaySound(TVUXSndPlayMode mode) {
  if (Empty() || !VUXMMWavePossible()) return false;
  // Built once and kept until the image changes, so playing again does not move memory that is
  // still in use.
  if (playable_.empty()) playable_ = WithHonestSizes(*image_);
  // SND_NODEFAULT keeps the system from playing its default sound instead when it cannot play this
  // one.
  return sndPlaySoundA(reinterpret_cast<const char*>(playable_.data()), SND_MEMORY | SND_NODEFAULT | kPlayFlags[mode]);
}

void TVUXWave::Stop() { sndPlaySoundA(nullptr, SND_MEMORY); }

void TVUXWave::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // The last argument decides whether the property is written at all.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      image_.has_value());
}

}  // namespace vux
