#include "services/service5/Service5.h"

#include <gtest/gtest.h>

#include "support/Listening.h"

#include <algorithm>
#include <cmath>
#include <fstream>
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

// The level and end mends leave a step's pitch where its ratio puts it.
TEST(Service5, PitchedTonesKeepTheirFrequencies) {
  const auto in = Sine(22050, 440);
  for (const auto& [semitones, hz] : {std::pair{0, 440.0}, {7, 659.26}, {12, 880.0}, {-12, 220.0}}) {
    SCOPED_TRACE(semitones);
    Job j = RunJob(in, static_cast<float>(std::pow(2.0, semitones / 12.0)), 0.75f);
    ASSERT_EQ(j.result, 1);
    EXPECT_EQ(j.count, 16537);
    EXPECT_NEAR(MainFrequency(j.out), hz, hz * 0.01);
  }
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

// The composer's default beat (a 650 to 700 Hz sweep fading to nothing over 0.2 s) at the level of
// a loud beat.
std::vector<int16_t> Beat() {
  const int n = 8820;
  std::vector<int16_t> s(static_cast<size_t>(n));
  const double s0 = 2 * M_PI * 650 / 44100, s1 = 2 * M_PI * 700 / 44100, m = std::pow(s1 / s0, 1.0 / n);
  double p = 0, step = s0;
  for (int i = 1; i <= n; ++i) {
    s[static_cast<size_t>(i - 1)] = static_cast<int16_t>(std::nearbyint(std::sin(p) * 16383 * (n - i) / n));
    step *= m;
    p += step;
  }
  return s;
}

// A pitched or stretched step keeps the beat's level: its peak within 0.5 dB of the beat's (the
// older engine went 1 to 1.3 dB above, so loud beats clipped; an octave down came out 1 dB quiet),
// it ends without a jump larger than the beat's own last step (no click at the step's end), and
// the lengths stay those of the job's ratio. The row of steps goes to listen/ for a person to hear.
TEST(Service5, PitchedStepsKeepTheBeatsPeakAndTheirLengths) {
  const std::vector<int16_t> beat = Beat();
  int inPeak = 0;
  for (int16_t v : beat) inPeak = std::max(inPeak, std::abs(static_cast<int>(v)));
  struct Row {
    int pitch;
    float duration;
    int32_t count;
  };
  std::vector<int16_t> row;
  for (const Row& r : {Row{0, 1, 8819}, Row{4, 1, 8819}, Row{7, 1, 8819}, Row{12, 1, 8819}, Row{5, 0.75f, 6614},
                       Row{-5, 1, 8819}, Row{-12, 1, 8819}, Row{-12, 0.75f, 6614}, Row{3, 1.5f, 13228},
                       Row{0, 2, 17638}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << r.pitch << " duration " << r.duration);
    Job j = RunJob(beat, static_cast<float>(std::pow(2.0, r.pitch / 12.0)), r.duration);
    ASSERT_EQ(j.result, 1);
    EXPECT_EQ(j.count, r.count);
    int peak = 0;
    for (int16_t v : j.out) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LE(20 * std::log10(static_cast<double>(peak) / inPeak), 0.5) << peak << " from " << inPeak;
    EXPECT_GE(20 * std::log10(static_cast<double>(peak) / inPeak), -0.5) << peak << " from " << inPeak;
    // The step ends as quietly as the beat does: no click at its end.
    const int beatEnd = std::abs(beat[beat.size() - 1] - beat[beat.size() - 2]);
    EXPECT_LE(std::abs(j.out[j.out.size() - 1] - j.out[j.out.size() - 2]), beatEnd)
        << j.out[j.out.size() - 2] << " then " << j.out.back();
    row.insert(row.end(), j.out.begin(), j.out.end());
    row.insert(row.end(), 2205, 0);
  }
  // A mono 16-bit WAV of the row.
  std::ofstream out(qvtest::ListeningPath("composer-pitched-beat-row"), std::ios::binary);
  auto put = [&out](uint32_t v, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((v >> (8 * b)) & 255));
  };
  const auto bytes = static_cast<uint32_t>(row.size() * 2);
  out << "RIFF";
  put(36 + bytes, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(44100, 4);
  put(88200, 4);
  put(2, 2);
  put(16, 2);
  out << "data";
  put(bytes, 4);
  for (int16_t v : row) put(static_cast<uint16_t>(v), 2);
}

}  // namespace
