#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <vector>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/CaptureBuffer.h"
#include "platform/audio/OutputDevice.h"
#include "platform/audio/ManualCapture.h"

namespace {

using platform::audio::AutoResetEvent;
using platform::audio::CaptureBuffer;
using platform::audio::CaptureDevices;
using platform::audio::kNotifyOnStop;
using platform::audio::ManualCapture;

// Installs a ManualCapture for one test and puts the previous device back afterwards.
struct ManualFixture : ::testing::Test {
  void SetUp() override {
    auto m = std::make_unique<ManualCapture>();
    manual = m.get();
    previous = CaptureDevices::Install(std::move(m));
  }
  void TearDown() override { CaptureDevices::Install(std::move(previous)); }
  ManualCapture* manual = nullptr;
  std::unique_ptr<platform::audio::CaptureDevice> previous;
};

struct Events {
  AutoResetEvent start, middle, last, stop;
  // Which events are set, taking them: start, middle, last, stop.
  std::vector<bool> Take() { return {start.TryTake(), middle.TryTake(), last.TryTake(), stop.TryTake()}; }
};

std::vector<int16_t> Frames(int first, int count) {
  std::vector<int16_t> v;
  for (int f = first; f < first + count; ++f) {
    v.push_back(static_cast<int16_t>(f));
    v.push_back(static_cast<int16_t>(-f));
  }
  return v;
}

using CaptureNotes = ManualFixture;

TEST_F(CaptureNotes, OffsetsComeDueOnceEveryByteBeforeThemIsWritten) {
  // 8 stereo frames: the middle is byte 16, the last byte 31.
  auto buffer = CaptureDevices::Get().OpenBuffer(2, 44100, 32);
  ASSERT_TRUE(buffer);
  Events e;
  ASSERT_TRUE(buffer->SetNotifications({{0, &e.start}, {16, &e.middle}, {31, &e.last},
                                        {kNotifyOnStop, &e.stop}}));
  ASSERT_TRUE(buffer->Start());
  EXPECT_EQ(e.Take(), (std::vector<bool>{true, false, false, false}));  // the first start

  struct Step { int frames; std::vector<bool> set; uint32_t position; };
  const Step steps[] = {
      {3, {false, false, false, false}, 12},
      {1, {false, true, false, false}, 16},   // every byte before 16 is written
      {4, {true, false, true, false}, 0},     // the wrap brings offset 0 and the last byte
      {4, {false, true, false, false}, 16},
  };
  int next = 0;
  for (const Step& s : steps) {
    ASSERT_TRUE(manual->Feed(Frames(next, s.frames)));
    next += s.frames;
    EXPECT_EQ(e.Take(), s.set) << "after frame " << next;
    EXPECT_EQ(buffer->Position(), s.position);
  }
  // Frames 8..11 overwrote the first half; the second half still holds 4..7.
  std::vector<int16_t> got(16);
  ASSERT_TRUE(buffer->Read(0, got.data(), 32));
  std::vector<int16_t> want = Frames(8, 4);
  const auto tail = Frames(4, 4);
  want.insert(want.end(), tail.begin(), tail.end());
  EXPECT_EQ(got, want);

  buffer->Stop();
  EXPECT_EQ(e.Take(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(manual->Feed(Frames(0, 1)));  // stopped: nothing is captured
  // A restart begins at byte 0 and signals nothing until an offset is passed.
  ASSERT_TRUE(buffer->Start());
  EXPECT_EQ(buffer->Position(), 0u);
  EXPECT_EQ(e.Take(), (std::vector<bool>{false, false, false, false}));
  buffer->Stop();
  e.Take();
}

TEST_F(CaptureNotes, RefusesBadTablesFormatsAndRanges) {
  EXPECT_FALSE(CaptureDevices::Get().OpenBuffer(3, 44100, 36));
  EXPECT_FALSE(CaptureDevices::Get().OpenBuffer(2, 50, 32));
  EXPECT_FALSE(CaptureDevices::Get().OpenBuffer(2, 44100, 30));  // not whole frames
  auto buffer = CaptureDevices::Get().OpenBuffer(2, 44100, 32);
  ASSERT_TRUE(buffer);
  AutoResetEvent e;
  EXPECT_FALSE(buffer->SetNotifications({{32, &e}}));
  ASSERT_TRUE(buffer->Start());
  EXPECT_FALSE(buffer->SetNotifications({{0, &e}}));  // not while capturing
  char out[40];
  EXPECT_TRUE(buffer->Read(30, out, 2));
  EXPECT_FALSE(buffer->Read(30, out, 3));
  EXPECT_FALSE(buffer->Read(33, out, 0));
  EXPECT_FALSE(buffer->Read(0, nullptr, 2));
  buffer->Stop();
  manual->SetAvailable(false);
  EXPECT_FALSE(CaptureDevices::Get().OpenBuffer(2, 44100, 32));
}

TEST_F(CaptureNotes, FeedsOnlyTheNewestLiveBuffer) {
  auto first = CaptureDevices::Get().OpenBuffer(2, 44100, 32);
  auto second = CaptureDevices::Get().OpenBuffer(2, 44100, 32);
  ASSERT_TRUE(first->Start());
  EXPECT_FALSE(manual->Feed(Frames(1, 1)));  // the newest is not capturing
  ASSERT_TRUE(second->Start());
  EXPECT_TRUE(manual->Feed(Frames(1, 1)));
  EXPECT_EQ(first->Position(), 0u);
  EXPECT_EQ(second->Position(), 4u);
  second.reset();
  EXPECT_FALSE(manual->Feed(Frames(1, 1)));
  first->Stop();
}

// SDL's dummy driver (the test environment's, else set here) captures silence.
TEST(SdlCapture, TheDummyDriverCapturesSilence) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto buffer = CaptureDevices::Get().OpenBuffer(2, 22050, 8816);
  ASSERT_TRUE(buffer);
  AutoResetEvent middle;
  ASSERT_TRUE(buffer->SetNotifications({{4408, &middle}}));
  ASSERT_TRUE(buffer->Start());
  AutoResetEvent* const waits[] = {&middle};
  EXPECT_EQ(AutoResetEvent::WaitAny(waits), 0);
  buffer->Stop();
  EXPECT_FALSE(buffer->Capturing());
  std::vector<int16_t> half(2204, 1);
  ASSERT_TRUE(buffer->Read(0, half.data(), 4408));
  EXPECT_EQ(half, std::vector<int16_t>(2204, 0));
}

// Through SDL's ALSA driver on a machine that may have no sound card, opening capture and output
// writes nothing of ALSA's own to stderr (the layer answers by its results).
TEST(SdlCapture, TheAlsaDriverWritesNothingToStderrWithoutASoundCard) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  const std::string path = testing::TempDir() + "/alsa-stderr.txt";
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  ::dup2(file, 2);
  {
    auto capture = CaptureDevices::Get().OpenBuffer(2, 22050, 8816);
    auto output = platform::audio::OpenSdlOutput();
  }
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(file);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(path);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

}  // namespace
