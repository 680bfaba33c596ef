// The older recorder's two capture engines over the scripted capture device: opening, the device
// and format lists with their messages, failures, and chunks reaching the take in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <numeric>

#include "RecordingFixture.h"
#include "editor/core/WaveInCallback.h"
#include "editor/recording/RecdEngines.h"
#include "editor/recording/RecdModel.h"
#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/ManualCapture.h"
#include "platform/system/WriteFaults.h"
#include "editor/store/BlockStore.h"
#include "support/QtApp.h"

namespace qvtest {
namespace {

using editor::recording::RecdEngines;
using editor::recording::RecdModel;
using namespace platform::audio;

// The waveIn-style layer with single results scripted.
class ScriptedWaveIn : public WaveIn {
 public:
  uint32_t openResult = kMmNoError, prepareResult = kMmNoError, addResult = kMmNoError;
  bool capsFail = false;
  uint32_t GetDevCaps(uint32_t id, WaveInCaps* caps) override {
    return capsFail && id == 0 ? kMmError : WaveIn::GetDevCaps(id, caps);
  }
  uint32_t Open(intptr_t* h, uint32_t id, const PcmFormat& f, WaveInProc p, intptr_t i) override {
    opened.push_back(f);
    return openResult != kMmNoError ? (*h = 0, openResult) : WaveIn::Open(h, id, f, p, i);
  }
  uint32_t PrepareHeader(intptr_t h, WaveHeader* w) override {
    return prepareResult != kMmNoError ? prepareResult : WaveIn::PrepareHeader(h, w);
  }
  uint32_t AddBuffer(intptr_t h, WaveHeader* w) override {
    return addResult != kMmNoError ? addResult : WaveIn::AddBuffer(h, w);
  }
  std::vector<PcmFormat> opened;
};

// The DirectX 7-style layer with the device's format bits scripted.
class ScriptedDx7 : public Dx7Capture {
 public:
  explicit ScriptedDx7(uint32_t bits) : bits_(bits) {}
  uint32_t FormatBits(const std::string&) override { return bits_; }

 private:
  uint32_t bits_;
};

class OldEngines : public RecordingTest {
 protected:
  OldEngines() {
    QtApp();  // the DirectX 7-style notifications arrive as queued signals
    auto m = std::make_unique<ManualCapture>();
    manual = m.get();
    previousCapture = CaptureDevices::Install(std::move(m));
    auto w = std::make_unique<ScriptedWaveIn>();
    wave = w.get();
    previousWave = WaveIns::Install(std::move(w));
  }
  ~OldEngines() override {
    engines.reset();
    WaveIns::Install(std::move(previousWave));
    CaptureDevices::Install(std::move(previousCapture));
  }
  // A document of Rate, Channels and Bits, the take set up at its point and engine Which opened.
  void Open(int32_t which, int32_t rate = 44100, int32_t channels = 2, int32_t bits = 16) {
    Document(rate, channels, 1000, 1, bits);
    ASSERT_TRUE(recd.InitilizeForm());
    engines = std::make_unique<RecdEngines>(recd);
    engines->Dx7Usable = true;
    engines->InitilizeDriver(which);
  }
  // Interleaved stereo frames: left counts up from From, right is its negative.
  static std::vector<int16_t> Stereo(int frames, int from) {
    std::vector<int16_t> v;
    for (int i = 0; i < frames; ++i) {
      v.push_back(static_cast<int16_t>(from + i));
      v.push_back(static_cast<int16_t>(-(from + i)));
    }
    return v;
  }
  static std::vector<int16_t> Left(const std::vector<int16_t>& frames) {
    std::vector<int16_t> l{0};
    for (size_t i = 0; i < frames.size(); i += 2) l.push_back(frames[i]);
    return l;
  }

  ManualCapture* manual = nullptr;
  ScriptedWaveIn* wave = nullptr;
  std::unique_ptr<CaptureDevice> previousCapture;
  std::unique_ptr<WaveIn> previousWave;
  RecdModel recd;
  std::unique_ptr<RecdEngines> engines;
};

TEST_F(OldEngines, TheDx7EngineRefusesAFormatItsDeviceLacksAndListsWhatItHas) {
  Document(22050, 2, 1000);
  ASSERT_TRUE(recd.InitilizeForm());
  engines = std::make_unique<RecdEngines>(recd);
  engines->NewDx7 = [] { return std::make_unique<ScriptedDx7>(0x800); };
  engines->Dx7Usable = true;
  ui.messages.Allow(2);
  int32_t which = 1;
  engines->InitilizeDriver(which);
  EXPECT_EQ(engines->FmtSup_Lbl, "Format not supported");
  EXPECT_TRUE(engines->FmtSupRed);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0],
            "Format not supported for recording\r\nYou may try changing the device\r\nOr change the format before "
            "recording\r\n\r\nSupported formats:\r\n44.1 kHz, stereo, 16-bit");
  EXPECT_FALSE(recd.Start_Btn_Enabled[0]);
  EXPECT_EQ(recd.ActiveEngine, 0);
  EXPECT_EQ(recd.CaptureState, 0);
  EXPECT_FALSE(engines->Dx7CaptureBuffer);
  engines->ShowFmtBtnClick();
  EXPECT_EQ(Texts()[1], "Supported formats:\r\n44.1 kHz, stereo, 16-bit");
}

TEST_F(OldEngines, AnEightBitFileIsNeverADx7FormatAndNoFormatsShowsSo) {
  ui.messages.Allow(2);
  Open(1, 44100, 2, 8);
  EXPECT_EQ(engines->FmtSup_Lbl, "Format not supported");
  EXPECT_EQ(engines->FormatCount, 6);
  EXPECT_EQ(recd.ActiveEngine, 0);
  engines->FormatCount = 0;
  engines->ShowFmtBtnClick();
  EXPECT_EQ(Texts().back(), "Supported formats:\r\n[Did not find any format]");
}

TEST_F(OldEngines, WithoutADeviceBothEnginesSayNoDeviceWasFound) {
  manual->SetAvailable(false);
  ui.messages.Allow(2);
  Open(1);
  EXPECT_EQ(Texts().at(0), "No audio device found\r\n(Open audio device for recording - failed)");
  EXPECT_FALSE(recd.Start_Btn_Enabled[0]);
  EXPECT_EQ(recd.ActiveEngine, 0);
  int32_t which = 2;
  engines->InitilizeDriver(which);
  EXPECT_EQ(Texts().at(1), "No audio device found\r\n(Open audio device for recording - failed)");
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Audio Device not found");
  EXPECT_EQ(recd.CaptureState, 0);
}

TEST_F(OldEngines, WaveInOpenFailuresShowTheirMessagesAndStatus) {
  struct Case {
    uint32_t result;
    std::string message, status;
  } cases[] = {{2, "Specified device identifier is out of range.", "Failed to open device"},
               {4, "Device already in use.", "Device already in use"},
               {6, "No device driver is present.", "No device driver is present"},
               {7, "Unable to allocate or lock memory.", "Failed to open device"},
               {32, "Attempted to open with an unsupported waveform-audio format.", "Failed to open device"},
               {99, "Unable to open audio device.", "Failed to open device"}};
  Open(2);
  EXPECT_EQ(recd.ActiveEngine, 2);
  for (const Case& c : cases) {
    wave->openResult = c.result;
    ui.messages.Allow();
    int32_t which = 2;
    engines->InitilizeDriver(which);
    EXPECT_EQ(Texts().back(), c.message + "\r\n(Open audio device for recording - failed)") << c.result;
    EXPECT_EQ(recd.Rec_Stat_Lbl, c.status) << c.result;
    EXPECT_EQ(recd.ActiveEngine, 0);
    EXPECT_FALSE(recd.Start_Btn_Enabled[0]);
  }
}

// A buffer that cannot be prepared leaves the engine closed: no "Ready to record".
TEST_F(OldEngines, AFailingPrepareLeavesStartDisabled) {
  wave->prepareResult = 7;
  ui.messages.Allow();
  Open(2);
  EXPECT_EQ(Texts().at(0), "Unable to allocate or lock memory.\r\n(Prepare recording buffer - Failed)");
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Failed to open device");
  EXPECT_EQ(recd.ActiveEngine, 0);
  EXPECT_EQ(recd.CaptureState, 0);
  EXPECT_FALSE(recd.Start_Btn_Enabled[0]);
  wave->prepareResult = 0;
  wave->addResult = 11;
  ui.messages.Allow();
  int32_t which = 2;
  engines->InitilizeDriver(which);
  EXPECT_EQ(Texts().at(1), "Invalid parameter passed\r\n(Prepare recording buffer - Failed)");
  EXPECT_EQ(recd.CaptureState, 0);
}

// A 48000 Hz file is not among the standard formats: the label says so and the device still opens.
TEST_F(OldEngines, WaveInOpensAnyFormatAndOnlyLabelsIt) {
  Open(2, 48000);
  EXPECT_EQ(engines->FmtSup_Lbl, "Format not supported");
  EXPECT_TRUE(engines->FmtSupRed);
  ASSERT_EQ(wave->opened.size(), 1u);
  EXPECT_EQ(wave->opened[0].rate, 48000u);
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Ready to record");
  EXPECT_EQ(recd.ActiveEngine, 2);
  EXPECT_TRUE(recd.Start_Btn_Enabled[0]);
  EXPECT_EQ(engines->DxDivLstCmb, std::vector<std::string>{"System audio capture device"});
}

// Device numbers 0 and above the count choose the first; a device whose capabilities cannot be
// read is left out and the numbers still reach the right device.
TEST_F(OldEngines, DeviceNumbersOutsideTheListChooseTheFirstListedDevice) {
  manual->SetDevices({{"a", "Card A"}, {"b", "Card B"}, {"c", "Card C"}});
  wave->capsFail = true;
  Document(44100, 2, 1000);
  ASSERT_TRUE(recd.InitilizeForm());
  engines = std::make_unique<RecdEngines>(recd);
  engines->ApiDeviceNo = 7;
  int32_t which = 2;
  engines->InitilizeDriver(which);
  EXPECT_EQ(engines->DxDivLstCmb, (std::vector<std::string>{"Card B", "Card C"}));
  EXPECT_EQ(engines->ApiDeviceNo, 1);
  EXPECT_EQ(engines->DxDivLstIndex, 0);
  // Choosing the second listed device re-opens waveIn device 2 half a second later.
  engines->DxDivLstCmbClick(1);
  EXPECT_EQ(engines->ApiDeviceNo, 2);
  EXPECT_FALSE(engines->SourceEnabled);
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Please wait..");
  EXPECT_EQ(recd.CaptureState, 0);
  ASSERT_TRUE(engines->DeviceChangeTimer->Enabled());
  EXPECT_EQ(engines->DeviceChangeTimer->Interval(), 500);
  static_cast<FakeTimer*>(engines->DeviceChangeTimer.get())->Fire();
  EXPECT_TRUE(engines->SourceEnabled);
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Ready to record");
  EXPECT_EQ(engines->DxDivLstIndex, 1);
  // Setting the selection from code starts nothing.
  engines->FillingDeviceList = true;
  engines->DxDivLstCmbClick(0);
  EXPECT_FALSE(engines->DeviceChangeTimer->Enabled());
}

// Two buffers returned by the device's thread before one tick are both taken, in order, and every
// frame reaches the take.
TEST_F(OldEngines, TwoWaveInBuffersBeforeOneTickAreBothProcessedInOrder) {
  Open(2);
  ASSERT_EQ(recd.ActiveEngine, 2);
  recd.StartRecording();
  const int32_t frames = 4410;  // 0.1 s
  const auto first = Stereo(frames, 1), second = Stereo(frames, 5000);
  ASSERT_TRUE(manual->Feed(first));
  ASSERT_TRUE(manual->Feed(second));
  EXPECT_EQ(editor::core::WaveInBuffersDone.load(), 2);
  engines->RecApiTimerTick();
  EXPECT_EQ(editor::core::WaveInBuffersDone.load(), 0);
  EXPECT_EQ(recd.RecordedFrames, 2 * frames);
  EXPECT_EQ(recd.ChunkFrames, frames);
  EXPECT_EQ(recd.CapturedL, Left(second));
  EXPECT_EQ(recd.CapturedR[1], -5000);
  // Both buffers went back to the device at once: a third chunk comes back too.
  ASSERT_TRUE(manual->Feed(Stereo(frames, 9000)));
  engines->RecApiTimerTick();
  EXPECT_EQ(recd.RecordedFrames, 3 * frames);
  EXPECT_EQ(recd.CapturedL[1], 9000);
  // Closing: the stop hands back the queued buffers, nothing is queued again.
  engines->CloseDevices();
  EXPECT_EQ(recd.CaptureState, 0);
  engines->RecApiTimerTick();
  EXPECT_EQ(recd.ChunkFrames, 0);
  EXPECT_EQ(recd.RecordedFrames, 3 * frames);
}

TEST_F(OldEngines, EightBitWaveInCaptureKeepsSamplesAroundZero) {
  Open(2, 22050, 1, 8);
  ASSERT_EQ(recd.ActiveEngine, 2);
  std::vector<int16_t> mono(2205, 0);
  mono[0] = -32768;
  mono[1] = 32767;
  ASSERT_TRUE(manual->Feed(mono));
  engines->RecApiTimerTick();
  ASSERT_EQ(recd.ChunkFrames, 2205);
  EXPECT_EQ(recd.CapturedL[1], -128);
  EXPECT_EQ(recd.CapturedL[2], 127);
  EXPECT_EQ(recd.CapturedL[3], 0);
}

// The DirectX 7-style engine: each notification reads the finished half on this thread, the
// 1 ms timer hands it on; halves alternate and stay whole frames at 11025 Hz.
TEST_F(OldEngines, TheDx7EngineHandsOnEachHalfInTurn) {
  Open(1, 11025);
  ASSERT_EQ(recd.ActiveEngine, 1);
  EXPECT_EQ(engines->FmtSup_Lbl, "Format supported");
  EXPECT_EQ(engines->Sizes.HalfBytes, 4408);
  EXPECT_EQ(engines->Dx7CaptureBuffer->Bytes(), 8816u);
  recd.StartRecording();
  auto* timer = static_cast<FakeTimer*>(engines->RecDx7Timer.get());
  // The start counts as passing offset 0; that notification arrives before any half is complete
  // and must hand on nothing, however soon it is delivered.
  platform::audio::SettleWorkers();
  QCoreApplication::processEvents();
  EXPECT_FALSE(timer->Fire());  // nothing was handed on, so the timer was never started
  EXPECT_EQ(recd.RecordedFrames, 0);
  const int32_t half = 1102;
  std::vector<std::vector<int16_t>> fed;
  for (int k = 0; k < 5; ++k) {
    fed.push_back(Stereo(half, 100 + 2000 * k));
    ASSERT_TRUE(manual->Feed(fed.back()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(timer->Fire()) << k;
    EXPECT_EQ(recd.CapturedL, Left(fed.back())) << k;
    EXPECT_EQ(recd.CapturedR[half], -(100 + 2000 * k + half - 1)) << k;
  }
  EXPECT_EQ(recd.RecordedFrames, 5 * half);
}

// A full disk under either engine: the chunk whose write fails stops the take with the message,
// capture goes on, and Done inserts exactly the frames both take files hold.
TEST_F(OldEngines, EitherEngineStopsTheTakeAtAFullDiskAndDoneInsertsWhatWasWritten) {
  for (int32_t which : {1, 2}) {
    Open(which);
    ASSERT_EQ(recd.ActiveEngine, which);
    recd.StartRecording();
    auto* timer = static_cast<FakeTimer*>(engines->RecDx7Timer.get());
    platform::audio::SettleWorkers();
    QCoreApplication::processEvents();
    timer->Fire();  // the start's notification hands on nothing
    const int32_t frames = 4410;
    auto chunk = [&](int k) {
      ASSERT_TRUE(manual->Feed(Stereo(frames, 1000 * k)));
      if (which == 1) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(timer->Fire());
      } else {
        engines->RecApiTimerTick();
      }
    };
    // Room for chunks 1 and 2 (a 2-byte end mark each, then the chunk before written back) and
    // 600 bytes more: the third chunk's left write-back takes 300 samples of the second.
    const std::string folder = editor::store::Store().InstanceFolder();
    platform::system::ScopedWriteFault full(folder, 4 + 2 * (2 + 2 * frames) + 2 + 600);
    ui.messages.Allow();
    const size_t before = Texts().size();
    for (int k = 1; k <= 4; ++k) chunk(k);
    ASSERT_EQ(Texts().size(), before + 1) << which;
    EXPECT_EQ(Texts().back(),
              "Recording stopped: the disk is full (" + folder + ").\r\nDone inserts what was recorded.");
    EXPECT_EQ(recd.CaptureState, 1);
    EXPECT_EQ(recd.RecordedFrames, frames) << which;
    EXPECT_EQ(recd.ChunkFrames, frames);  // capture goes on
    recd.Done_Btn_Click();
    ASSERT_EQ(Doc().WavWaveINos, 1000 + frames) << which;
    const auto l = Read(1), r = Read(2);
    EXPECT_EQ(l[0], 1000);
    EXPECT_EQ(l[frames - 1], 1000 + frames - 1);
    EXPECT_EQ(r[frames - 1], -(1000 + frames - 1));
    EXPECT_EQ(l[frames], 0);  // the document's own samples follow
    engines.reset();
  }
}

}  // namespace
}  // namespace qvtest
