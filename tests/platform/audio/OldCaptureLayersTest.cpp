/*
 * Drives two older capture interfaces, one that fills queued headers and one that loops over a
 * buffer with notification positions, on top of one shared capture device. In the fixture tests
 * that device is a ManualCapture, so samples arrive just when a test feeds them. Results are
 * checked straight after each feed, with no wait between, so the callbacks must have run by the
 * time it returns. The last test leaves the fixture out and picks the device through SDL's driver
 * variable instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <numeric>
#include <vector>

#include "platform/audio/Dx7Capture.h"
#include "platform/audio/ManualCapture.h"
#include "platform/audio/WaveIn.h"

namespace {

using namespace platform::audio;

struct Layers : ::testing::Test {
  void SetUp() override {
    auto m = std::make_unique<ManualCapture>();
    manual = m.get();
    previous = CaptureDevices::Install(std::move(m));
    // The call list is static and outlives a test, so it is emptied here to keep one test's
    // messages out of the next one's checks.
    std::lock_guard<std::mutex> lock(mu);
    calls.clear();
  }
  void TearDown() override { CaptureDevices::Install(std::move(previous)); }

  // What the waveIn callback saw: message and header, in order.
  static inline std::mutex mu;
  static inline std::vector<std::pair<uint32_t, WaveHeader*>> calls;
  // Being static, it can be passed as a plain function pointer, but then it has no fixture object
  // to reach, which is why the list and its mutex are static too.
  static int32_t Proc(intptr_t, uint32_t msg, intptr_t, intptr_t p1, intptr_t) {
    std::lock_guard<std::mutex> lock(mu);
    calls.emplace_back(msg, reinterpret_cast<WaveHeader*>(p1));
    return 0;
  }
  // Drops the open and close messages and keeps the order in which headers came back, so a test
  // can compare it with the order of queueing.
  static std::vector<WaveHeader*> Returned() {
    std::lock_guard<std::mutex> lock(mu);
    std::vector<WaveHeader*> out;
    for (const auto& [msg, h] : calls)
      if (msg == kWimData) out.push_back(h);
    return out;
  }

  ManualCapture* manual = nullptr;
  std::unique_ptr<CaptureDevice> previous;
};

// Counts samples, not frames: Ramp(200, 1) is 100 stereo frames or 400 bytes. The last value, from
// + count - 1, has to fit in 16 bits.
std::vector<int16_t> Ramp(int count, int from) {
  std::vector<int16_t> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), static_cast<int16_t>(from));
  return v;
}

TEST_F(Layers, DevicesAreListedWithTheirCapabilitiesAndNoneWithoutADevice) {
  WaveIn wave;
  Dx7Capture dx;
  ASSERT_EQ(wave.GetNumDevs(), 1u);
  WaveInCaps caps;
  EXPECT_EQ(wave.GetDevCaps(0, &caps), kMmNoError);
  EXPECT_EQ(caps.name, "System audio capture device");
  EXPECT_EQ(caps.formats, 0xFFFu);
  EXPECT_EQ(wave.GetDevCaps(1, &caps), kMmBadDeviceId);
  ASSERT_EQ(dx.Devices().size(), 1u);
  EXPECT_EQ(dx.Devices()[0].description, "System audio capture device");
  EXPECT_EQ(dx.FormatBits(dx.Devices()[0].id), 0xFFFu);
  // Long names are cut to the 31 characters of the capabilities' name field.
  manual->SetDevices({{"a", "First"}, {"b", std::string(40, 'x')}});
  EXPECT_EQ(wave.GetNumDevs(), 2u);
  EXPECT_EQ(wave.GetDevCaps(1, &caps), kMmNoError);
  EXPECT_EQ(caps.name, std::string(31, 'x'));
  manual->SetAvailable(false);
  EXPECT_EQ(wave.GetNumDevs(), 0u);
  EXPECT_TRUE(dx.Devices().empty());
  // Starts at a non-zero value so that the check below proves the failed open cleared the handle.
  intptr_t h = 7;
  EXPECT_EQ(wave.Open(&h, 0, PcmFormat::For(2, 44100, 16), &Proc, 0), kMmNoDriver);
  EXPECT_EQ(h, 0);
}

TEST_F(Layers, WaveInOpenAndHeaderResults) {
  WaveIn wave;
  intptr_t h = 0;
  PcmFormat odd = PcmFormat::For(2, 44100, 24);
  // Two channels of 3 bytes each make a 6-byte frame.
  odd.blockAlign = 6;
  EXPECT_EQ(wave.Open(&h, 1, PcmFormat::For(2, 44100, 16), &Proc, 0), kMmBadDeviceId);
  EXPECT_EQ(wave.Open(&h, 0, odd, &Proc, 0), kWaveBadFormat);
  ASSERT_EQ(wave.Open(&h, 0, PcmFormat::For(1, 48000, 16), &Proc, 0), kMmNoError);
  std::vector<uint8_t> mem(64);
  WaveHeader header{mem.data(), 64};
  EXPECT_EQ(wave.AddBuffer(h, &header), kWaveUnprepared);
  EXPECT_EQ(wave.PrepareHeader(h + 1, &header), kMmInvalHandle);
  ASSERT_EQ(wave.PrepareHeader(h, &header), kMmNoError);
  ASSERT_EQ(wave.AddBuffer(h, &header), kMmNoError);
  // While the header is queued it can be neither unprepared nor its handle closed; the reset has
  // to return it first.
  EXPECT_EQ(wave.UnprepareHeader(h, &header), kWaveStillPlaying);
  EXPECT_EQ(wave.Close(h), kWaveStillPlaying);
  EXPECT_EQ(wave.Reset(h), kMmNoError);  // the empty buffer comes back
  EXPECT_EQ(Returned(), std::vector<WaveHeader*>{&header});
  EXPECT_EQ(header.bytesRecorded, 0u);
  // Masking both flags checks two things at once: done is set and in-queue is cleared.
  EXPECT_EQ(header.flags & (kWhdrDone | kWhdrInQueue), kWhdrDone);
  EXPECT_EQ(wave.UnprepareHeader(h, &header), kMmNoError);
  EXPECT_EQ(wave.Close(h), kMmNoError);
  EXPECT_EQ(wave.Close(h), kMmInvalHandle);
  // Taken only after the last call into the layer, because Proc locks the same mutex and a
  // callback made while it is held would block.
  std::lock_guard<std::mutex> lock(mu);
  EXPECT_EQ(calls.front().first, kWimOpen);
  EXPECT_EQ(calls.back().first, kWimClose);
}

// Two queued stereo buffers fill in order with exactly the captured frames; a stop hands back the
// partly filled one with its byte count; empty ones stay queued until the reset.
TEST_F(Layers, WaveInBuffersComeBackInOrderWithTheCapturedFrames) {
  WaveIn wave;
  intptr_t h = 0;
  ASSERT_EQ(wave.Open(&h, 0, PcmFormat::For(2, 44100, 16), &Proc, 0), kMmNoError);
  // 8820 frames of 4 bytes are 35280 bytes, or 17640 samples in each vector.
  const uint32_t L = 8820 * 4;
  std::vector<int16_t> m1(L / 2), m2(L / 2), m3(L / 2);
  WaveHeader h1{reinterpret_cast<uint8_t*>(m1.data()), L}, h2{reinterpret_cast<uint8_t*>(m2.data()), L},
      h3{reinterpret_cast<uint8_t*>(m3.data()), L};
  for (WaveHeader* x : {&h1, &h2, &h3}) ASSERT_EQ(wave.PrepareHeader(h, x), kMmNoError);
  ASSERT_EQ(wave.AddBuffer(h, &h1), kMmNoError);
  ASSERT_EQ(wave.AddBuffer(h, &h2), kMmNoError);
  ASSERT_EQ(wave.Start(h), kMmNoError);
  // 26460 samples: the first 17640 fill h1 and the other 8820, which are 4410 frames, half fill
  // h2. The values run from -20000 to 6459, so none repeats and a misplaced sample shows up.
  const auto fed = Ramp(8820 * 2 + 4410 * 2, -20000);  // 1.5 buffers of stereo frames
  ASSERT_TRUE(manual->Feed(fed));
  EXPECT_EQ(Returned(), std::vector<WaveHeader*>{&h1});
  EXPECT_EQ(m1, std::vector<int16_t>(fed.begin(), fed.begin() + 17640));
  // Queued behind the half-filled h2, so the stop has one partly filled and one empty header to
  // tell apart.
  ASSERT_EQ(wave.AddBuffer(h, &h3), kMmNoError);
  EXPECT_EQ(wave.Stop(h), kMmNoError);
  EXPECT_EQ(Returned(), (std::vector<WaveHeader*>{&h1, &h2}));
  EXPECT_EQ(h2.bytesRecorded, 4410u * 4);
  EXPECT_EQ(std::vector<int16_t>(m2.begin(), m2.begin() + 8820), std::vector<int16_t>(fed.begin() + 17640, fed.end()));
  EXPECT_EQ(wave.Reset(h), kMmNoError);
  EXPECT_EQ(Returned(), (std::vector<WaveHeader*>{&h1, &h2, &h3}));
  EXPECT_EQ(h3.bytesRecorded, 0u);
  EXPECT_EQ(wave.Close(h), kMmNoError);
}

TEST_F(Layers, EightBitCaptureGivesUnsignedBytes) {
  WaveIn wave;
  intptr_t h = 0;
  ASSERT_EQ(wave.Open(&h, 0, PcmFormat::For(1, 22050, 8), &Proc, 0), kMmNoError);
  std::vector<uint8_t> mem(4, 9);
  WaveHeader header{mem.data(), 4};
  ASSERT_EQ(wave.PrepareHeader(h, &header), kMmNoError);
  ASSERT_EQ(wave.AddBuffer(h, &header), kMmNoError);
  ASSERT_EQ(wave.Start(h), kMmNoError);
  // The manual device takes stereo frames; a mono buffer of the layer is fed one sample a frame.
  const std::vector<int16_t> fed{-32768, 0, 32767, -256};
  ASSERT_TRUE(manual->Feed(fed));
  EXPECT_EQ(Returned(), std::vector<WaveHeader*>{&header});
  // Each byte is the sample's high byte moved up by 128: -32768 gives 0, 0 gives 128, 32767 gives
  // 127 + 128 = 255, and -256 gives -1 + 128 = 127.
  EXPECT_EQ(mem, (std::vector<uint8_t>{0, 128, 255, 127}));
  EXPECT_EQ(wave.Close(h), kMmNoError);
}

// The looping buffer calls the event of each position as the capture passes it, and the half
// just completed reads back as captured.
TEST_F(Layers, Dx7BufferNotifiesAtBothHalvesAndReadsThem) {
  Dx7Capture dx;
  const auto id = dx.Devices().at(0).id;
  // Eight bits are refused by this layer, although the waveIn layer accepts them.
  EXPECT_THROW(dx.CreateCaptureBuffer(id, PcmFormat::For(2, 44100, 8), 800), Dx7Error);
  EXPECT_THROW(dx.CreateCaptureBuffer("none", PcmFormat::For(2, 44100, 16), 800), Dx7Error);
  auto buffer = dx.CreateCaptureBuffer(id, PcmFormat::For(2, 44100, 16), 800);
  ASSERT_TRUE(buffer);
  std::mutex seenMu;
  std::vector<int32_t> seen;
  auto note = [&](int32_t e) {
    std::lock_guard<std::mutex> lock(seenMu);
    seen.push_back(e);
  };
  const int32_t e0 = dx.CreateEvent(note), e1 = dx.CreateEvent(note);
  EXPECT_NE(e0, 0);
  EXPECT_NE(e0, e1);
  // A position must lie inside the buffer, so for 800 bytes the highest is 799.
  EXPECT_THROW(buffer->SetNotificationPositions({{800, e0}}), Dx7Error);
  buffer->SetNotificationPositions({{0, e0}, {400, e1}});
  buffer->Start();
  const auto fed = Ramp(200, 1);  // the first half
  ASSERT_TRUE(manual->Feed(fed));
  std::vector<int16_t> half(200);
  buffer->ReadBuffer(0, 400, half.data());
  EXPECT_EQ(half, fed);
  // Another 400 bytes bring the total to 800, which completes the buffer and passes offset 0
  // again.
  ASSERT_TRUE(manual->Feed(Ramp(200, 1000)));  // the second half: the wrap past offset 0
  buffer->ReadBuffer(400, 400, half.data());
  EXPECT_EQ(half, Ramp(200, 1000));
  // 600 + 400 ends at byte 1000, beyond the 800 there are; the read throws rather than wrapping
  // round.
  EXPECT_THROW(buffer->ReadBuffer(600, 400, half.data()), Dx7Error);
  buffer->Stop();
  {
    // The block releases the lock before the next feed, whose callback takes the same mutex.
    std::lock_guard<std::mutex> lock(seenMu);
    EXPECT_EQ(seen, (std::vector<int32_t>{e0, e1, e0}));  // the start counts as passing 0
  }
  // The position table is not set again, so offset 0 still names the destroyed event. The second
  // run feeds all 800 bytes and passes both positions, yet just e1 is added to the list.
  dx.DestroyEvent(e0);
  buffer->Start();
  ASSERT_TRUE(manual->Feed(Ramp(400, 0)));
  buffer->Stop();
  std::lock_guard<std::mutex> lock(seenMu);
  EXPECT_EQ(seen, (std::vector<int32_t>{e0, e1, e0, e1}));
}

// Under SDL's dummy driver one capture device is listed, by SDL's name, and opens; under a driver
// that does not exist none is listed and nothing opens.
TEST(OldCaptureSdl, TheDummyDriverListsOneDeviceAndAMissingDriverNone) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  WaveIn wave;
  ASSERT_EQ(wave.GetNumDevs(), 1u);
  WaveInCaps caps;
  ASSERT_EQ(wave.GetDevCaps(0, &caps), kMmNoError);
  EXPECT_EQ(caps.name, "System audio capture device");
  intptr_t h = 0;
  ASSERT_EQ(wave.Open(&h, 0, PcmFormat::For(2, 44100, 16), &Layers::Proc, 0), kMmNoError);
  EXPECT_EQ(wave.Close(h), kMmNoError);
  Dx7Capture dx;
  ASSERT_EQ(dx.Devices().size(), 1u);
  EXPECT_TRUE(dx.CreateCaptureBuffer(dx.Devices()[0].id, PcmFormat::For(1, 22050, 16), 8820));
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The same two objects are asked again after the driver changed, so the device list has to
  // follow the environment and not be kept from the first call.
  EXPECT_EQ(wave.GetNumDevs(), 0u);
  EXPECT_TRUE(dx.Devices().empty());
  EXPECT_EQ(wave.Open(&h, 0, PcmFormat::For(2, 44100, 16), &Layers::Proc, 0), kMmNoDriver);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
