// The capture service in-process on the deterministic capture device: every half is fed by the
// test and handled by the capture thread before Feed returns.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/ManualCapture.h"
#include "platform/system/WriteFaults.h"
#include "services/service3/Service3.h"
#include "support/TempDir.h"

namespace {

namespace s3 = services::service3;
using platform::audio::CaptureDevices;
using platform::audio::ManualCapture;

constexpr int32_t kBuffer = 70560;      // 0.4 s of 44100 Hz stereo: halves of 8820 frames
constexpr int kHalfFrames = 8820;
constexpr size_t kChannelHalf = 17640;  // bytes per channel per half

class Service3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    auto m = std::make_unique<ManualCapture>();
    manual = m.get();
    previous = CaptureDevices::Install(std::move(m));
    dir = qvtest::MakeTempSubdir("take");
    left = dir + "/left.raw";
    right = dir + "/right.raw";
  }
  void TearDown() override {
    s3::Service03();
    s3::Service11(0);
    CaptureDevices::Install(std::move(previous));
  }

  // Opens capture as the recorders do and starts it.
  void Open(int32_t bytes = kBuffer, int32_t rate = 44100) {
    ASSERT_EQ(s3::Service05(), 1);
    ASSERT_EQ(s3::Service02(0, 2, rate, 16, bytes), 1);
    ASSERT_EQ(s3::Service04(), 1);
  }
  // One half whose left samples are Base + i and right samples −(Base + i), with an optional
  // loudest sample at frame 100 of each channel.
  static std::vector<int16_t> Half(int base, int16_t loudLeft = 0, int16_t loudRight = 0,
                                   int frames = kHalfFrames) {
    std::vector<int16_t> v;
    for (int i = 0; i < frames; ++i) {
      const auto s = static_cast<int16_t>((base + i) % 1000);
      v.push_back(s);
      v.push_back(static_cast<int16_t>(-s));
    }
    if (loudLeft) v[200] = loudLeft;
    if (loudRight) v[201] = loudRight;
    return v;
  }
  static std::vector<int16_t> Channel(const std::vector<int16_t>& half, int which) {
    std::vector<int16_t> c;
    for (size_t i = static_cast<size_t>(which); i < half.size(); i += 2) c.push_back(half[i]);
    return c;
  }
  static std::vector<int16_t> Samples(const std::string& path) {
    const std::string bytes = qvtest::ReadFile(path);
    std::vector<int16_t> v(bytes.size() / 2);
    if (!v.empty()) std::memcpy(v.data(), bytes.data(), v.size() * 2);
    return v;
  }
  struct Poll { int32_t state = -9, captured = -9, armed = -9, written = -9; };
  static Poll Status() {
    Poll p;
    s3::Service01(&p.state, &p.captured, &p.armed, &p.written);
    return p;
  }

  ManualCapture* manual = nullptr;
  std::unique_ptr<platform::audio::CaptureDevice> previous;
  std::string dir, left, right;
};

TEST_F(Service3Test, ATakeSplitsEachHalfIntoTheTwoChannelFiles) {
  Open();
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  std::vector<int16_t> wantLeft, wantRight;
  for (int h = 0; h < 3; ++h) {
    const auto half = h < 2 ? Half(h * 7) : Half(h * 7, 12000, -32768);
    ASSERT_TRUE(manual->Feed(half));
    for (int16_t s : Channel(half, 0)) wantLeft.push_back(s);
    for (int16_t s : Channel(half, 1)) wantRight.push_back(s);
  }
  const Poll p = Status();
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.captured, 3);
  EXPECT_EQ(p.armed, 3);
  EXPECT_EQ(p.written, 3);
  int16_t lp = -1, rp = -1;
  EXPECT_EQ(s3::Service07(&lp, &rp), 1);
  EXPECT_EQ(lp, 12000);
  EXPECT_EQ(rp, 32767);  // a −32768 sample
  ASSERT_EQ(s3::Service10(), 1);
  EXPECT_EQ(std::filesystem::file_size(left), 3 * kChannelHalf);
  EXPECT_EQ(std::filesystem::file_size(right), 3 * kChannelHalf);
  EXPECT_EQ(Samples(left), wantLeft);
  EXPECT_EQ(Samples(right), wantRight);
  EXPECT_EQ(Status().state, 1);
  // The flags: the buffer's end was reached once, and the first half came last.
  int32_t f[4] = {-1, -1, -1, -1};
  EXPECT_EQ(s3::Service08(&f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(std::vector<int32_t>(f, f + 4), (std::vector<int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(s3::Service08(&f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(std::vector<int32_t>(f, f + 4), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(s3::Service05(), 1);
  platform::audio::SettleWorkers();  // the capture thread has taken the stop
  EXPECT_EQ(s3::Service08(&f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(f[0], 1);  // capture stopped
}

TEST_F(Service3Test, TheLevelTriggerStartsWritingWithTheLoudHalf) {
  Open();
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  ASSERT_EQ(s3::Service10a(), 1);
  ASSERT_EQ(s3::Service11(1000), 1);
  ASSERT_TRUE(manual->Feed(Half(0, 1000, -1000)));  // equal to the threshold: stays paused
  Poll p = Status();
  EXPECT_EQ(p.state, 3);
  EXPECT_EQ(p.armed, 1);
  EXPECT_EQ(p.written, 0);
  const auto loud = Half(5, 0, -1001);
  ASSERT_TRUE(manual->Feed(loud));
  p = Status();
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.armed, 2);
  EXPECT_EQ(p.written, 1);
  ASSERT_EQ(s3::Service10(), 1);
  EXPECT_EQ(Samples(right), Channel(loud, 1));

  // Threshold 0: a paused take never resumes by itself.
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  ASSERT_EQ(s3::Service10a(), 1);
  ASSERT_EQ(s3::Service11(0), 1);
  ASSERT_TRUE(manual->Feed(Half(0, 32767, 32767)));
  p = Status();
  EXPECT_EQ(p.state, 3);
  EXPECT_EQ(p.written, 0);
  ASSERT_EQ(s3::Service09a(), 1);
  ASSERT_TRUE(manual->Feed(Half(1)));
  EXPECT_EQ(Status().written, 1);
}

TEST_F(Service3Test, RefusalsAndEdges) {
  Open();
  EXPECT_EQ(s3::Service09a(), 0);  // not armed
  EXPECT_EQ(Status().state, 1);
  EXPECT_EQ(s3::Service05(), 1);
  EXPECT_EQ(s3::Service10(), 0);  // capture no longer runs
  EXPECT_EQ(s3::Service02(0, 1, 44100, 16, kBuffer), 0);
  EXPECT_EQ(s3::Service02(0, 2, 44100, 16, 4), 0);
  EXPECT_EQ(s3::Service02(0, 2, 44100, 16, 16 * 1024 * 1024 + 8), 0);
  manual->SetAvailable(false);
  EXPECT_EQ(s3::Service02(0, 2, 44100, 16, kBuffer), 0);
  EXPECT_EQ(s3::Service04(), 0);
}

TEST_F(Service3Test, ATakeThatCannotBeOpenedLeavesNothingBehind) {
  Open();
  auto descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
  };
  const auto before = descriptors();
  EXPECT_EQ(s3::Service09(left.c_str(), (dir + "/missing/right.raw").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_EQ(descriptors(), before);
  EXPECT_EQ(s3::Service09(left.c_str(), ""), 0);
  EXPECT_EQ(s3::Service09(nullptr, right.c_str()), 0);
  EXPECT_EQ(Status().state, 1);
  // An existing file that the other path's failure leaves alone keeps its contents.
  qvtest::WriteFile(left, "keep");
  EXPECT_EQ(s3::Service09(left.c_str(), (dir + "/missing/right.raw").c_str()), 0);
  EXPECT_EQ(qvtest::ReadFile(left), "keep");
}

TEST_F(Service3Test, AFailedWriteEndsTheTakeWithTheWholeHalves) {
  Open();
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  ASSERT_TRUE(manual->Feed(Half(0)));
  ASSERT_TRUE(manual->Feed(Half(1)));
  // The third half no longer fits under the file-size limit.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit low = old;
  low.rlim_cur = 2 * kChannelHalf + 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
  ASSERT_TRUE(manual->Feed(Half(2)));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  const Poll p = Status();
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.written, 2);
  EXPECT_EQ(std::filesystem::file_size(left), 2 * kChannelHalf);
  EXPECT_EQ(std::filesystem::file_size(right), 2 * kChannelHalf);
  EXPECT_EQ(s3::Service09a(), 0);  // the take is over
}

TEST_F(Service3Test, AFullDiskEndsTheTakeWithWhatReachedItAndSaysWhy) {
  // The room the take's folder has left, in bytes for both files: none at the first half, a
  // part of the second half's left channel, the third half's left channel whole.
  struct Case {
    int64_t room;
    int errorNumber;
    int32_t halvesKept, reason;
  };
  const int64_t half = 2 * kChannelHalf;
  for (const Case& c : {Case{0, ENOSPC, 0, s3::kTakeDiskFull}, Case{half + 100, ENOSPC, 1, s3::kTakeDiskFull},
                        Case{2 * half + kChannelHalf, ENOSPC, 2, s3::kTakeDiskFull},
                        Case{half, EIO, 1, s3::kTakeWriteFailed}}) {
    Open();
    ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
    int32_t reason = -1;
    ASSERT_EQ(s3::Service12(&reason), 1);
    EXPECT_EQ(reason, s3::kTakeNotFailed);
    platform::system::ScopedWriteFault full(dir, c.room, c.errorNumber);
    std::vector<int16_t> wantLeft, wantRight;
    for (int h = 0; h < 4; ++h) {
      const auto feed = Half(h * 11);
      ASSERT_TRUE(manual->Feed(feed));
      if (h >= c.halvesKept) continue;
      for (int16_t v : Channel(feed, 0)) wantLeft.push_back(v);
      for (int16_t v : Channel(feed, 1)) wantRight.push_back(v);
    }
    const Poll p = Status();
    EXPECT_EQ(p.state, 1) << c.room;  // the states the composer's recorder knows
    EXPECT_EQ(p.written, c.halvesKept);
    EXPECT_EQ(Samples(left), wantLeft) << c.room;
    EXPECT_EQ(Samples(right), wantRight) << c.room;
    ASSERT_EQ(s3::Service12(&reason), 1);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(s3::Service10(), 1);  // Stop after the end changes nothing
    ASSERT_EQ(s3::Service12(&reason), 1);
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_EQ(s3::Service12(nullptr), 0);
  // Room again: the next take is written whole and nothing failed.
  Open();
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  ASSERT_TRUE(manual->Feed(Half(3)));
  ASSERT_TRUE(manual->Feed(Half(4)));
  EXPECT_EQ(Status().state, 2);
  ASSERT_EQ(s3::Service10(), 1);
  EXPECT_EQ(std::filesystem::file_size(left), 2 * kChannelHalf);
  int32_t reason = -1;
  ASSERT_EQ(s3::Service12(&reason), 1);
  EXPECT_EQ(reason, s3::kTakeNotFailed);
}

TEST_F(Service3Test, HalvesHoldWholeFramesWhateverTheBufferSize) {
  // 0.1 s halves at 11025 Hz: 8820 bytes would make halves of 1102.5 frames.
  Open(8820, 11025);
  EXPECT_EQ(s3::BufferBytes(), 8816u);
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  std::vector<int16_t> wantLeft;
  for (int h = 0; h < 4; ++h) {
    const auto half = Half(h * 3, 0, 0, 1102);
    ASSERT_TRUE(manual->Feed(half));
    for (int16_t s : Channel(half, 0)) wantLeft.push_back(s);
  }
  ASSERT_EQ(s3::Service10(), 1);
  EXPECT_EQ(std::filesystem::file_size(left), 4 * 2204u);
  EXPECT_EQ(Samples(left), wantLeft);  // left stays left in every half
}

TEST_F(Service3Test, StoppingCaptureClosesATakeBeingWrittenAndKeepsAPausedOne) {
  Open();
  ASSERT_EQ(s3::Service09(left.c_str(), right.c_str()), 1);
  ASSERT_EQ(s3::Service10a(), 1);
  // The editor's change of half length: stop, reopen, start; the paused take stays open.
  Open(35280);
  EXPECT_EQ(Status().state, 3);
  ASSERT_EQ(s3::Service09a(), 1);
  ASSERT_TRUE(manual->Feed(Half(0, 0, 0, kHalfFrames / 2)));
  EXPECT_EQ(Status().written, 1);
  EXPECT_EQ(std::filesystem::file_size(left), kChannelHalf / 2);
  // Stopped while writing: the files close and the take is over.
  ASSERT_EQ(s3::Service05(), 1);
  ASSERT_EQ(s3::Service04(), 1);
  EXPECT_EQ(Status().state, 1);
  EXPECT_EQ(s3::Service09a(), 0);
}

TEST(Service3Idle, BeforeOpeningOnlyTheFlagExportsSucceed) {
  int32_t a = 7, b = 7, c = 7, d = 7;
  EXPECT_EQ(s3::Service01(&a, &b, &c, &d), 0);
  EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), std::vector<int32_t>({7, 7, 7, 7}));
  EXPECT_EQ(s3::Service04(), 0);
  char buf[8];
  EXPECT_EQ(s3::Service06(buf, 4, 0), 0);
  EXPECT_EQ(s3::Service09("a", "b"), 0);
  EXPECT_EQ(s3::Service09a(), 0);
  EXPECT_EQ(s3::Service10(), 0);
  EXPECT_EQ(s3::Service10a(), 0);
  EXPECT_EQ(s3::Service05(), 1);
  EXPECT_EQ(s3::Service11(5), 1);
  EXPECT_EQ(s3::Service08(&a, &b, &c, &d), 1);
  EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), std::vector<int32_t>({0, 0, 0, 0}));
  int16_t lp = 5, rp = 5;
  EXPECT_EQ(s3::Service07(&lp, &rp), 0);
  EXPECT_EQ(lp, 0);
  EXPECT_EQ(rp, 0);
  EXPECT_EQ(s3::Service03(), 1);
  EXPECT_EQ(s3::Service01(&a, &b, &c, &d), 0);
}

TEST_F(Service3Test, CopiesRangesOfTheBuffer) {
  Open();
  const auto half = Half(0);
  ASSERT_TRUE(manual->Feed(half));
  std::vector<int16_t> got(4, 9);
  EXPECT_EQ(s3::Service06(got.data(), 8, 400), 1);
  EXPECT_EQ(got, std::vector<int16_t>(half.begin() + 200, half.begin() + 204));
  EXPECT_EQ(s3::Service06(got.data(), 8, kBuffer - 4), 0);
  EXPECT_EQ(s3::Service06(got.data(), -2, 0), 0);
  EXPECT_EQ(s3::Service06(got.data(), 2, -2), 0);
  EXPECT_EQ(s3::Service06(nullptr, 2, 0), 0);
}

}  // namespace
