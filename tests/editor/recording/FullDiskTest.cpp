// A full disk under the current recorder: the capture service's own code in-process on the
// scripted capture device, its take files written through the file layer whose full disk the
// test sets, the recording window's model polling it, and Done inserting what reached the disk.
#include <gtest/gtest.h>

#include "RecordingFixture.h"
#include "editor/recording/TakeStopped.h"
#include "platform/audio/ManualCapture.h"
#include "platform/system/WriteFaults.h"
#include "services/service3/Service3.h"

namespace qvtest {
namespace {

namespace s3 = services::service3;
using editor::recording::CaptureService;
using editor::recording::CaptureServices;

// The capture service's exports called in-process, as the library gives them.
class InProcessCapture final : public CaptureService {
 public:
  int32_t Service01(int32_t* s, int32_t* c, int32_t* a, int32_t* w) override { return s3::Service01(s, c, a, w); }
  int32_t Service02(int32_t wnd, int32_t ch, int32_t rate, int32_t bits, int32_t bytes) override {
    return s3::Service02(wnd, ch, rate, bits, bytes);
  }
  int32_t Service03() override { return s3::Service03(); }
  int32_t Service04() override { return s3::Service04(); }
  int32_t Service05() override { return s3::Service05(); }
  int32_t Service07(int16_t* l, int16_t* r) override { return s3::Service07(l, r); }
  int32_t Service09(const char* l, const char* r) override { return s3::Service09(l, r); }
  int32_t Service09a() override { return s3::Service09a(); }
  int32_t Service10() override { return s3::Service10(); }
  int32_t Service10a() override { return s3::Service10a(); }
  int32_t Service11(int32_t t) override { return s3::Service11(t); }
  int32_t Service12(int32_t* reason) override { return s3::Service12(reason); }
};

class FullDisk : public RecordingTest {
 protected:
  FullDisk() {
    auto m = std::make_unique<platform::audio::ManualCapture>();
    manual = m.get();
    previousDevice = platform::audio::CaptureDevices::Install(std::move(m));
    previousService = CaptureServices::Install(std::make_unique<InProcessCapture>());
  }
  ~FullDisk() override {
    s3::Service03();
    platform::system::ClearWriteFaults();
    CaptureServices::Install(std::move(previousService));
    platform::audio::CaptureDevices::Install(std::move(previousDevice));
  }
  // One half of the take, polled: left samples From, From + 1, ..., right their negatives.
  std::vector<int16_t> FeedHalf(int from) {
    std::vector<int16_t> v;
    for (int i = 0; i < model.FramesPerHalf; ++i) {
      v.push_back(static_cast<int16_t>((from + i) % 30000));
      v.push_back(static_cast<int16_t>(-((from + i) % 30000)));
    }
    EXPECT_TRUE(manual->Feed(v));
    model.PollCapture();
    return v;
  }
  // Feeds Count halves; the left and right samples of the first Kept of them, in order.
  std::pair<std::vector<int16_t>, std::vector<int16_t>> Take(int count, int kept, int from = 0) {
    std::vector<int16_t> l, r;
    for (int h = 0; h < count; ++h) {
      const auto v = FeedHalf(from + h * 1000);
      for (size_t i = 0; h < kept && i < v.size(); i += 2) {
        l.push_back(v[i]);
        r.push_back(v[i + 1]);
      }
    }
    return {l, r};
  }
  std::string TakeFolder() const { return editor::recording::FolderOfFile(model.RawFileLeft); }
  std::string FullText() const {
    return "Recording stopped: the disk is full (" + TakeFolder() + ").\r\nDone inserts what was recorded.";
  }

  platform::audio::ManualCapture* manual = nullptr;
  std::unique_ptr<platform::audio::CaptureDevice> previousDevice;
  std::unique_ptr<CaptureService> previousService;
};

// Samples From..To (1-based) of a channel.
std::vector<int16_t> Range(const std::vector<int16_t>& v, int32_t from, int32_t to) {
  return {v.begin() + from - 1, v.begin() + to};
}

TEST_F(FullDisk, TheUserIsToldAndDoneInsertsEveryHalfThatReachedTheDisk) {
  // Room for two halves and part of the third: the third is cut off, the take ends by itself.
  Document(44100, 2, 1000, 501);
  ASSERT_TRUE(Open());
  ASSERT_EQ(model.FramesPerHalf, 8820);
  model.picRecord_Click();
  ASSERT_FALSE(model.RawFileLeft.empty());
  const int64_t halfBytes = 2 * 8820;  // one channel
  platform::system::FailWritesUnder(TakeFolder(), 4 * halfBytes + 3000);
  ui.messages.Allow(1);
  const auto [left, right] = Take(5, 2);
  EXPECT_EQ(Texts(), std::vector<std::string>{FullText()});
  EXPECT_EQ(model.Rec_Stat_Lbl, (editor::recording::LabelText{"Stopped: disk full", editor::recording::Rgb(221, 0, 0)}));
  EXPECT_EQ(model.WrittenHalves, 2);
  EXPECT_EQ(model.Dur_Lbl[0], "0:00:00");
  // Ready for Done, as after Stop; capture goes on, and no second message comes.
  EXPECT_TRUE(model.Done_Btn.Enabled && model.Cancel_Btn.Enabled);
  EXPECT_FALSE(model.DoneLocked || model.RecordLocked);
  EXPECT_TRUE(model.StopLocked);
  int32_t state = 0, c = 0, a = 0, w = 0;
  s3::Service01(&state, &c, &a, &w);
  EXPECT_EQ(state, 1);
  FeedHalf(7);
  EXPECT_EQ(Texts().size(), 1u);

  // Done with the disk still full: the two halves go in at the point, nothing else.
  model.picDone_Click();
  EXPECT_TRUE(model.Unloaded);
  EXPECT_EQ(Texts().size(), 1u);
  ASSERT_EQ(Doc().WavWaveINos, 1000 + 2 * 8820);
  EXPECT_EQ(Range(Read(1), 501, 500 + 2 * 8820), left);
  EXPECT_EQ(Range(Read(2), 501, 500 + 2 * 8820), right);
  EXPECT_EQ(Read(1)[1000 + 2 * 8820 - 1], 0);  // the document's own samples follow
}

TEST_F(FullDisk, AFullDiskAtTheFirstHalfThenRoomAgainGivesAWholeSecondTake) {
  Document(44100, 2, 1000, 1);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  platform::system::FailWritesUnder(TakeFolder(), 0);
  ui.messages.Allow(1);
  Take(2, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{FullText()});
  EXPECT_EQ(model.WrittenHalves, 0);
  EXPECT_TRUE(model.Done_Btn.Enabled);

  // Room again: Restart records a whole take, and Stop ends it as always, without a message.
  platform::system::ClearWriteFaults();
  model.picRecord_Click();
  const auto [left, right] = Take(3, 3, 50);
  model.picStop_Click();
  Take(1, 0);
  EXPECT_EQ(model.Rec_Stat_Lbl.Text, "Recording Done");
  EXPECT_EQ(Texts().size(), 1u);
  model.picDone_Click();
  ASSERT_EQ(Doc().WavWaveINos, 1000 + 3 * 8820);
  EXPECT_EQ(Range(Read(1), 1, 3 * 8820), left);
  EXPECT_EQ(Range(Read(2), 1, 3 * 8820), right);
}

TEST_F(FullDisk, CancelWhileTheDiskIsFullLeavesTheDocumentAndTheEditorWorks) {
  Document(44100, 2, 1000, 1);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  Take(1, 1);
  platform::system::FailWritesUnder(TakeFolder(), 100);
  ui.messages.Allow(1);
  Take(2, 0);
  ASSERT_EQ(Texts().size(), 1u);
  model.picCancel_Click();
  EXPECT_TRUE(model.Unloaded);
  EXPECT_EQ(Doc().WavWaveINos, 1000);
  EXPECT_EQ(mainWindowReturns, 1);
  EXPECT_EQ(Texts().size(), 1u);
  // The editor goes on: a fresh recording window on the same document records once there is room.
  platform::system::ClearWriteFaults();
  editor::recording::RecdDx9Model next;
  next.Load();
  ASSERT_TRUE(next.InitilizeForm() && next.InitilizeDriver());
  next.picRecord_Click();
  ASSERT_TRUE(manual->FeedSilence(next.FramesPerHalf));
  next.PollCapture();
  EXPECT_EQ(next.WrittenHalves, 1);
  next.picStop_Click();
  next.PollCapture();
  next.picDone_Click();
  EXPECT_EQ(Doc().WavWaveINos, 1000 + next.FramesPerHalf);
}

}  // namespace
}  // namespace qvtest
