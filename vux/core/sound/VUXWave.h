#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/core/sound/VUXWaveInfo.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Win32.h>

#include <optional>

namespace vux {

VUX_ENUM(TVUXSndPlayMode, sdSync, sdAsync, sdLoop);

/// A sound, held as the whole image of a wave file. A form stores it in the binary property "Data".
///
/// Replacing or freeing a sound stops the playback first. A load that fails leaves the sound as it was.
class TVUXWave : public TVUXObject {
  VUX_CLASS(TVUXWave, TVUXObject);

 public:
  TVUXWave() = default;
  explicit TVUXWave(std::string_view file_name) { TVUXWave::LoadFromFile(file_name); }
  ~TVUXWave() override;

  void Assign(const TPersistent& source) override;
  void FreeWave() { NewWave(std::nullopt); }

  bool Empty() const { return Size() == 0; }
  /// Of the image, in bytes.
  int Size() const { return static_cast<int>(Image().size()); }
  TVUXWaveInfo GetInfo() const;
  int Bits() const { return GetInfo().Bits; }
  TVUXChannelMode ChannelMode() const { return GetInfo().ChannelMode; }
  TVUXWaveFormat Format() const { return GetInfo().Format; }
  int SampleRate() const { return GetInfo().SampleRate; }

  /// The bare image, which is all the rest of a stream. What is no wave raises EInvalidWave.
  virtual void LoadFromFile(std::string_view file_name);
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToFile(std::string_view file_name) const;
  virtual void SaveToStream(TStream& stream) const;

  /// The image as a section (see VUXStreamUtils.h), plain or compressed. A section that is no wave is passed over, so
  /// that the form or list around it still loads.
  void LoadFromStreamEx(TStream& stream) { LoadSection(stream, false); }
  void LoadCompressedFromStream(TStream& stream) { LoadSection(stream, true); }
  void SaveToStreamEx(TStream& stream) const { SaveSection(stream, false); }
  void SaveCompressedToStream(TStream& stream) const { SaveSection(stream, true); }

  /// False if the wave is empty or the system does not take it.
  bool Play() { return PlaySound(TVUXSndPlayMode::sdAsync); }
  bool PlaySound(TVUXSndPlayMode mode);
  /// Ends whichever sound the process is playing.
  void Stop();

  void DefineProperties(TFiler& filer) override;

 protected:
  virtual void ReadData(TStream& stream) { LoadFromStreamEx(stream); }
  virtual void WriteData(TStream& stream) const { SaveToStreamEx(stream); }

 private:
  std::span<const std::uint8_t> Image() const;
  void NewWave(std::optional<TBytes> image);
  void LoadRest(TStream& stream, std::string_view file_name);
  void LoadSection(TStream& stream, bool compressed);
  void SaveSection(TStream& stream, bool compressed) const;

  /// A form stores the image whenever there is one, even an empty one; and saving leaves an empty one behind.
  mutable std::optional<TBytes> image_;
  /// What the system plays from: the image with sizes that can be trusted. Made at the first playing.
  TBytes playable_;
};

}  // namespace vux
