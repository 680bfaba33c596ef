// A minute of 44.1 kHz mono shifted 7 keys up through the pitch vocoder, frames computed ahead on
// the effect threads against the frame-by-frame path on one thread; the two must give the same
// samples.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/BenchCommon.h"
#include "services/service5/PitchVocoder.h"

namespace {

using services::service5::PitchVocoder;
constexpr int32_t kBlock = PitchVocoder::kBlock;
constexpr int kBlocks = 323;  // a minute

std::vector<int16_t> Minute() {
  std::vector<int16_t> in(static_cast<size_t>(kBlocks) * kBlock);
  uint32_t seed = 12345;
  for (size_t i = 0; i < in.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 2000.0;
    in[i] = static_cast<int16_t>(std::lrint(9000.0 * std::sin(2 * M_PI * (300.0 + 40.0 * t) * t) +
                                            5000.0 * std::sin(2 * M_PI * 1234.5 * t) + noise));
  }
  return in;
}

double Shift(PitchVocoder::Schedule schedule, int32_t frame, std::vector<int16_t>& samples) {
  PitchVocoder vocoder(schedule);
  const float factor = std::pow(2.0f, 7.0f / 12.0f);
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kBlocks; ++k) vocoder.ShiftBlock(factor, 44100, frame, samples.data() + static_cast<size_t>(k) * kBlock);
  return qvbench::MsSince(t0);
}

// The minute at Frame, ahead (median of three) and frame by frame, printed under Stem; false when
// the two part.
bool Row(const std::vector<int16_t>& in, int32_t frame, const std::string& stem) {
  std::vector<double> ahead;
  std::vector<int16_t> a;
  for (int r = 0; r < 3; ++r) {
    a = in;
    ahead.push_back(Shift(PitchVocoder::Schedule::FramesAhead, frame, a));
  }
  std::vector<int16_t> b = in;
  const double byFrame = Shift(PitchVocoder::Schedule::FrameByFrame, frame, b);
  if (a != b) {
    std::cout << "FAIL bench_service5: the frames computed ahead differ from the frame-by-frame samples (frame "
              << frame << ")\n";
    return false;
  }
  std::sort(ahead.begin(), ahead.end());
  qvbench::PrintFigure(stem + "_ms", ahead[1], "ms");
  qvbench::PrintFigure(stem + "_by_frame_ms", byFrame, "ms");
  return true;
}

}  // namespace

int main() {
  const std::vector<int16_t> in = Minute();
  // The frame size the editor's pitch shift and time stretch use, besides the default.
  return Row(in, 2048, "vocoder_shift_60s") && Row(in, 512, "vocoder_shift_60s_frame512") ? 0 : 1;
}
