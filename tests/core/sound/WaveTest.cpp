/*
 * Checks that a wave reports its header, survives component streaming and bad input, and gives
 * back the bytes it was loaded with. Images enter through Load, which takes a bare image, or
 * through LoadFromStreamEx, which expects a four-byte length before it. The failure test runs on
 * one wave, so its steps build on each other.
 */
#include <gtest/gtest.h>
#include <tests/support/Waves.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using namespace std::string_literals;

void Load(TVUXWave& wave, std::string_view image) {
  TStringStream stream(image);
  wave.LoadFromStream(stream);
}

TEST(Wave, ReportsItsHeaderAndSurvivesAForm) {
  const auto saved = CreateOwned<TVUXWaveComp>();
  Load(saved->Wave(), test::SilentWave());
  const auto loaded = CreateOwned<TVUXWaveComp>();
  // The round trip through form text shows that the image is stored with the component; the checks
  // below look at the loaded copy.
  ReadComponentText(ComponentToText(*saved), *loaded);

  const TVUXWave& wave = loaded->Wave();
  EXPECT_EQ(wave.Size(), 108);
  EXPECT_EQ(wave.Format(), TVUXWaveFormat::wfPCM);
  EXPECT_EQ(wave.ChannelMode(), TVUXChannelMode::cmStereo);
  EXPECT_EQ(wave.SampleRate(), 44'100);
  EXPECT_EQ(wave.Bits(), 16);
}

TEST(Wave, KeepsItsSoundWhenALoadFails) {
  TVUXWave wave;
  Load(wave, test::SilentWave());

  EXPECT_THROW(Load(wave, "Just a plain text"), EInvalidWave);
  EXPECT_THROW(Load(wave, test::SilentWave().substr(0, 30)), EErrorCheckingWave);
  // The length field says INT_MAX while four bytes follow, so the load must fail instead of
  // reading on.
  TStringStream oversized("\xFF\xFF\xFF\x7FRIFF");
  EXPECT_THROW(wave.LoadFromStreamEx(oversized), EReadError);
  // The s suffix keeps the zero bytes that would end a plain literal. Stored data that is no wave
  // is passed over without an exception, and the old sound stays.
  TStringStream stored_text("\4\0\0\0text"s);
  wave.LoadFromStreamEx(stored_text);
  EXPECT_FALSE(wave.Empty());

  // A stored length of zero clears the wave. This comes last because the checks above need the
  // sound.
  TStringStream stored_nothing("\0\0\0\0"s);
  wave.LoadFromStreamEx(stored_nothing);
  EXPECT_TRUE(wave.Empty());
}

TEST(Wave, PlaysATruncatedImageWithoutChangingIt) {
  const std::string image = test::SilentWave(4'000'000).substr(0, 444);
  TVUXWave wave;
  EXPECT_FALSE(wave.Play());
  Load(wave, image);

  // Success depends on whether the machine can play waves, so the result is compared with that
  // ability and not with true.
  EXPECT_EQ(wave.PlaySound(TVUXSndPlayMode::sdSync), VUXMMWavePossible());

  TStringStream saved;
  wave.SaveToStream(saved);
  EXPECT_EQ(saved.DataString(), image);
}

}  // namespace
}  // namespace vux
