// End to end through SDL's "disk" driver: each fallback engine plays 9 s of a WAV read in place
// (more than its 8 s of buffer, so refills and a wrap happen) on a real Qt event loop, and the
// driver's file is read back. What the device got is kept under listen/ beside the program folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "playback/engine/DiskSession.h"
#include "playback/engine/PlayApiClass.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/StreamDx7Class.h"
#include "support/TempDir.h"

using playback::Shared;

namespace {

// Plays through an Engine and checks the device's bytes; Name names the listening file.
template <typename Engine>
void PlaysNineSecondsByteForByte(const char* name) {
  qvtest::DiskSession disk;
  QCoreApplication& app = *disk.app;

  // A chord of 440 Hz left and 660 Hz right, 44100 Hz stereo 16-bit.
  qvtest::ComponentStore store;
  const int32_t frames = 9 * 44100;
  std::vector<int16_t> interleaved(2 * static_cast<size_t>(frames));
  for (int32_t f = 0; f < frames; ++f) {
    interleaved[2 * f] = static_cast<int16_t>(std::lround(8000 * std::sin(2 * M_PI * 440 * f / 44100.0)));
    interleaved[2 * f + 1] = static_cast<int16_t>(std::lround(6000 * std::sin(2 * M_PI * 660 * f / 44100.0)));
  }
  const std::string wav = store.folder + "/chord.wav";
  qvtest::WriteWav(wav, 2, 16, 44100, interleaved);
  qvtest::LoadStereoWavInPlace(wav, frames);

  std::vector<std::string> statuses;
  {
    Engine engine;
    engine.MsgBoxOb = [&](std::string& msg, std::string& ttl) {
      if (msg != "S2") return;
      statuses.push_back(ttl);
      if (ttl == "Play Done") QTimer::singleShot(300, &app, &QCoreApplication::quit);
    };
    int32_t window = 1;
    ASSERT_TRUE(engine.AcceptWindow(window));
    ASSERT_TRUE(engine.CreateSoundBuffer());
    ASSERT_TRUE(engine.PlayMe());
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &app, &QCoreApplication::quit);
    guard.start(30000);
    app.exec();
    EXPECT_EQ(statuses, (std::vector<std::string>{"Playing", "Play Done"}));
  }
  playback::ResetSharedPlayState();

  const std::vector<int16_t> heard = disk.TakeHeard();
  size_t first = 0;
  while (first < heard.size() && heard[first] == 0) ++first;
  first -= first % 2;
  // The chord starts at 0 on the left: the first non-zero value may be the right channel's.
  while (first >= 2 && heard[first] != interleaved[0]) first -= 2;
  ASSERT_GE(heard.size(), first + interleaved.size());
  for (size_t i = 0; i < interleaved.size(); ++i)
    ASSERT_EQ(heard[first + i], interleaved[i]) << i << " of " << interleaved.size() << ", " << heard.size() - first << " heard";
  for (size_t i = first + interleaved.size(); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << i;

  const std::string listen = std::string(QV_BIN_DIR) + "/../listen";
  std::filesystem::create_directories(listen);
  qvtest::WriteWav(listen + "/" + name + ".wav", 2, 16, 44100,
                   std::vector<int16_t>(heard.begin() + first, heard.begin() + first + interleaved.size()));
}

TEST(FallbackDisk, LoopBufferEnginePlaysTheAudioByteForByte) {
  PlaysNineSecondsByteForByte<playback::StreamDx7Class>("engine-dx7");
}

TEST(FallbackDisk, BlockQueueEnginePlaysTheAudioByteForByte) {
  PlaysNineSecondsByteForByte<playback::PlayApiClass>("engine-waveout");
}

}  // namespace
