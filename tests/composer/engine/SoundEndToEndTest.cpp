// The composer's sound output and WMA export through the real libraries of the build's program
// folder: QuilvatoneService4.so on SDL's disk driver, QuilvatoneService7.so writing a file that the
// WMA reader decodes. What reached the device and the export are kept in <build>/listen/ for a
// person to hear.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "composer/engine/PlayMod.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WmaExport.h"
#include "platform/wma/WmaReader.h"
#include "support/Listening.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
namespace fs = std::filesystem;

class SoundEndToEndTest : public EngineTest {
 protected:
  SoundEndToEndTest() { ui.system.programFolder = QV_BIN_DIR; }
  ~SoundEndToEndTest() override { ReleasePlayer(); }
};

// Seconds of 16-bit stereo at 44100 Hz: a 440 Hz tone on the left, 660 Hz on the right, never 0.
WaveRec Tone(double seconds) {
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = static_cast<int32_t>(seconds * 44100);
  w.Left.assign(static_cast<size_t>(w.Count) + 1, 0);
  w.Right.assign(static_cast<size_t>(w.Count) + 1, 0);
  for (int32_t i = 1; i <= w.Count; ++i) {
    const double t = i / 44100.0;
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * 440 * t)) | 1);
    w.Right[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(7000 * std::sin(2 * M_PI * 660 * t)) | 1);
  }
  return w;
}

TEST_F(SoundEndToEndTest, APlayedWaveReachesTheDeviceUnchanged) {
  const std::string heardPath = MakeTempSubdir("disk") + "/device.raw";
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", heardPath.c_str(), 1);
  InitSoundDevice(true);
  ASSERT_EQ(SoundDeviceState, 1);
  const WaveRec wave = Tone(1.0);
  PlayWave(wave, "Playing", false);
  ASSERT_EQ(PlayState, PlayPlaying);
  EXPECT_EQ(host->soundStatus, "Playing");

  // The song window's timer polls the position until the device reports the end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int32_t lastPosition = 0;
  while (PlayState != PlayStopped && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ComposerPlayer().UpdatePlayPosition();
    if (PlayState != PlayStopped) {
      EXPECT_GE(PlayPosition, lastPosition);
      lastPosition = PlayPosition;
    }
  }
  ASSERT_EQ(PlayState, PlayStopped);
  EXPECT_EQ(PlayPosition, 0);

  // Leading silence, then the wave byte for byte, then its 50 ms tail of silence.
  const size_t need = 2 * (44100 + 2205);
  std::vector<int16_t> heard;
  size_t start = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string bytes = ReadFile(heardPath);
    heard.assign(bytes.size() / 2, 0);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    start = 0;
    while (start < heard.size() && heard[start] == 0) start += 2;
    if (start < heard.size() && heard.size() - start >= need) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_GE(heard.size() - start, need);
  for (int32_t i = 0; i < wave.Count; ++i) {
    ASSERT_EQ(heard[start + 2 * static_cast<size_t>(i)], wave.Left[static_cast<size_t>(i) + 1]) << i;
    ASSERT_EQ(heard[start + 2 * static_cast<size_t>(i) + 1], wave.Right[static_cast<size_t>(i) + 1]) << i;
  }
  const auto tail = start + 2 * static_cast<size_t>(wave.Count);
  EXPECT_EQ(std::vector<int16_t>(heard.begin() + static_cast<long>(tail), heard.begin() + static_cast<long>(tail) + 2 * 2205),
            std::vector<int16_t>(2 * 2205, 0));
  InitSoundDevice(false);

  // What reached the device, for a person to hear.
  WaveRec reached = Tone(0);
  reached.Count = wave.Count + 2205;
  reached.Left.assign(static_cast<size_t>(reached.Count) + 1, 0);
  reached.Right.assign(static_cast<size_t>(reached.Count) + 1, 0);
  for (int32_t i = 0; i < reached.Count; ++i) {
    reached.Left[static_cast<size_t>(i) + 1] = heard[start + 2 * static_cast<size_t>(i)];
    reached.Right[static_cast<size_t>(i) + 1] = heard[start + 2 * static_cast<size_t>(i) + 1];
  }
  EXPECT_TRUE(SaveWaveFile(reached, ListeningPath("composer-play-device")));
}

TEST_F(SoundEndToEndTest, ASongExportsToAWmaFileTheReaderDecodes) {
  OpenSong.Title = "Morning Bells";
  OpenSong.CreatedBy = "Quilvatone tests";
  const std::string path = MakeTempSubdir("songs") + "/Morning Bells.wma";
  ASSERT_TRUE(SaveWmaFile(Tone(25), path));
  EXPECT_EQ(WmaCodecIndex, 0);
  EXPECT_TRUE(ui.messages.shown.empty());

  platform::wma::AudioReader reader(path);
  EXPECT_EQ(reader.Rate(), 44100);
  EXPECT_EQ(reader.Channels(), 2);
  EXPECT_NEAR(reader.DurationSeconds(), 25.0, 0.5);
  const auto tags = reader.Attributes();
  ASSERT_TRUE(tags.count("Title"));
  EXPECT_EQ(tags.at("Title"), "Morning Bells");
  size_t frames = 0;
  reader.Decode([&frames](const int16_t*, size_t n) { frames += n; });
  EXPECT_NEAR(static_cast<double>(frames) / 44100, 25.0, 0.5);
  EXPECT_EQ(fs::directory_iterator(fs::path(path).parent_path())->path(), fs::path(path));

  fs::path listen = ListeningPath("composer-song-export");
  listen.replace_extension(".wma");
  fs::copy_file(path, listen, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qvtest
