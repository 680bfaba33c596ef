// End to end through QuilvatoneService2.so and SDL's "disk" driver: what reaches the device is
// read back from the driver's file. Real time: the driver consumes audio at its play rate, and the
// refill timer runs on a Qt event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "playback/engine/DiskSession.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/StreamDx9Class.h"
#include "support/TempDir.h"

using playback::Shared;
using qvtest::FrameRamp;

namespace {

TEST(DiskOutput, ThreeSecondsReachTheDeviceByteIdenticalThenSilence) {
  qvtest::DiskSession disk;
  QCoreApplication& app = *disk.app;

  // 3 s of 44100 Hz stereo, 16-bit, in a WAV read in place: left f, right −f at frame f.
  qvtest::ComponentStore store;
  const int32_t frames = 132300;
  std::vector<int16_t> left = FrameRamp(frames), right(frames), interleaved;
  for (int32_t f = 0; f < frames; ++f) {
    right[f] = static_cast<int16_t>(-left[f]);
    interleaved.push_back(left[f]);
    interleaved.push_back(right[f]);
  }
  const std::string wav = store.folder + "/stereo.wav";
  qvtest::WriteWav(wav, 2, 16, 44100, interleaved);
  qvtest::LoadStereoWavInPlace(wav, frames);

  std::vector<std::string> statuses;
  {
    playback::StreamDx9Class engine;  // binds the library by name
    engine.MsgBoxOb = [&](std::string& msg, std::string& ttl) {
      if (msg != "S2") return;
      statuses.push_back(ttl);
      if (ttl == "Play Done") QTimer::singleShot(300, &app, &QCoreApplication::quit);
    };
    int32_t window = 1;
    engine.PutONDx9Ds(window);
    ASSERT_TRUE(engine.CreateSoundBuffer());
    ASSERT_TRUE(engine.PlayMe());
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &app, &QCoreApplication::quit);
    guard.start(20000);
    app.exec();
    ASSERT_EQ(statuses, (std::vector<std::string>{"Playing", "Play Done"}));
    engine.UpdatePlayPosition();
    EXPECT_EQ(Shared().PlayPosition, 31 * 17640 / 4);  // stopped at boundary 31 of the half
  }
  playback::ResetSharedPlayState();

  const std::vector<int16_t> heard = disk.TakeHeard();
  size_t first = 0;
  while (first < heard.size() && heard[first] == 0) ++first;
  ASSERT_EQ(first % 2, 0u);
  ASSERT_GE(heard.size(), first + 2 * static_cast<size_t>(frames));
  for (int32_t f = 0; f < frames; ++f) {
    ASSERT_EQ(heard[first + 2 * f], left[f]) << f;
    ASSERT_EQ(heard[first + 2 * f + 1], right[f]) << f;
  }
  for (size_t i = first + 2 * static_cast<size_t>(frames); i < heard.size(); ++i)
    ASSERT_EQ(heard[i], 0) << i;
}

}  // namespace
