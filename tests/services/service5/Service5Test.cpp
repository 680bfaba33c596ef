#include "services/service5/Service5.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using services::service5::Service02;
using services::service5::Service02a;

std::vector<int16_t> Sine(int n, double freq) {
  std::vector<int16_t> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * freq * i / 44100.0));
  return s;
}

// The main frequency from the zero crossings of the middle half.
double MainFrequency(const std::vector<int16_t>& s) {
  const size_t a = s.size() / 4, b = 3 * s.size() / 4;
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  return crossings / 2.0 / ((b - a) / 44100.0);
}

struct Job {
  int32_t result = 0, handle = 7, count = 7;
  std::vector<int16_t> out;
};

Job RunJob(const std::vector<int16_t>& in, float pitch, float tempo, int32_t rate = 44100) {
  Job j;
  j.result = Service02(&j.handle, pitch, tempo, rate, static_cast<int32_t>(in.size()), in.data(), &j.count);
  if (j.result == 1) {
    j.out.assign(static_cast<size_t>(j.count), 0);
    int32_t n = j.count;
    EXPECT_EQ(Service02a(j.handle, &n, j.out.data()), 1);
    EXPECT_EQ(n, j.count);
  }
  return j;
}

TEST(Service5, TempoTwoGivesTwiceTheFramesHandedOver) {
  const auto in = Sine(44100, 440);
  Job j = RunJob(in, 1.0f, 2.0f);
  ASSERT_EQ(j.result, 1);
  EXPECT_EQ(j.handle, 1);
  EXPECT_NEAR(j.count, 88198, 882);  // 44099 samples handed over, twice as long
  EXPECT_LE(j.count, 44100 * 2 + 2048);
  // The end holds the sound's tail, not stale work values: the last tenth is still the tone.
  int loud = 0;
  for (size_t i = j.out.size() * 9 / 10; i < j.out.size() - 2000; ++i) loud += std::abs(j.out[i]) > 1000;
  EXPECT_GT(loud, 0);
  EXPECT_NEAR(MainFrequency(j.out), 440, 22);
}

TEST(Service5, PitchTwoMovesTheToneAnOctaveUp) {
  Job j = RunJob(Sine(44100, 440), 2.0f, 1.0f);
  ASSERT_EQ(j.result, 1);
  EXPECT_NEAR(j.count, 44099, 441);
  EXPECT_NEAR(MainFrequency(j.out), 880, 44);
}

TEST(Service5, RefusalsAnswerZeroWithHandleZeroAndFreeTheSlot) {
  const auto in = Sine(1000, 440);
  struct Row {
    float pitch, tempo;
    int32_t rate;
    int32_t expected;
  };
  for (const Row& r : {Row{1, 1, 22050, 0}, Row{0.24f, 1, 44100, 0}, Row{1, 4.01f, 44100, 0},
                       Row{0.25f, 1, 44100, 1}, Row{1, 4, 44100, 1}, Row{4, 0.25f, 44100, 1}}) {
    SCOPED_TRACE(r.pitch * 1000 + r.tempo);
    Job j = RunJob(in, r.pitch, r.tempo, r.rate);
    EXPECT_EQ(j.result, r.expected);
    EXPECT_EQ(j.handle, r.expected ? 1 : 0);  // every job, refused or not, found slot 1 free
  }
  int32_t handle = 7, count = 7;
  const int16_t one[1] = {5};
  EXPECT_EQ(Service02(&handle, 1, 1, 44100, 1, one, &count), 0);
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(Service02(&handle, 1, 1, 44100, 10, nullptr, &count), 0);
}

TEST(Service5, TenHeldJobsLeaveNoSlotAndHandOverFreesOne) {
  const auto in = Sine(600, 440);
  std::vector<int32_t> handles;
  for (int i = 1; i <= 10; ++i) {
    int32_t h = 0, c = 0;
    ASSERT_EQ(Service02(&h, 1, 1, 44100, 600, in.data(), &c), 1);
    EXPECT_EQ(h, i);
    handles.push_back(h);
  }
  int32_t h = 7, c = 7;
  EXPECT_EQ(Service02(&h, 1, 1, 44100, 600, in.data(), &c), 0);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(c, 7);

  // A count above the job's output copies only the output.
  int32_t outCount = 0;
  int32_t h3 = handles[2];
  std::vector<int16_t> big(10000, 99);
  int32_t asked = 10000;
  EXPECT_EQ(Service02a(h3, &asked, big.data()), 1);
  EXPECT_LT(asked, 10000);
  EXPECT_EQ(big[static_cast<size_t>(asked)], 99);
  EXPECT_EQ(Service02a(h3, &asked, big.data()), 0);  // freed
  EXPECT_EQ(Service02(&h, 1, 1, 44100, 600, in.data(), &outCount), 1);
  EXPECT_EQ(h, 3);
  for (int32_t x : handles) {
    int32_t zero = 0;
    Service02a(x, &zero, nullptr);
  }
  int32_t n = 1;
  int16_t d = 0;
  EXPECT_EQ(Service02a(0, &n, &d), 0);
  EXPECT_EQ(Service02a(11, &n, &d), 0);
  EXPECT_EQ(Service02a(5, &n, &d), 0);
}

}  // namespace
