#pragma once
// The filter bank, echo, tone, modulation and noise rows of bench_effects: the dialogs' answers,
// the sox counterparts, the rules their results are checked against, and the rows reported
// without a sox counterpart.
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qvbench {

// What out.wav's frame I should hold, read from in.wav (frames asked for in increasing order).
using FrameCheck = std::function<void(std::ifstream& in, int64_t i, int16_t& l, int16_t& r)>;

// The title of the one message box the running row expects; cleared when it appears.
extern std::string ExpectedTitle;

constexpr int64_t kEchoFrames = 158'774'112;

// The dialogs answer: the equalizer with eight bands 50, 38, 25, 12, 0, −12, −25, −38, the echo
// with 0.08, 0.06, 5, 80, 0, 100, the frequencies with 200 and 1000 Hz.
void InstallFilterAnswers();
// Seeds the random source with 1 and expects the noise's closing message.
void PrepareNoise();

// One peaking band at each of the eight bands' centres with its weight in dB; five echoes at the
// echo's delays and gains.
std::vector<std::string> SoxEqualizer8();
std::vector<std::string> SoxEcho5();

FrameCheck Equalize8Rule();
FrameCheck EchoRule();
FrameCheck SineRule(int32_t amp);
FrameCheck ModulateRule();
FrameCheck NoiseRule();

// eq100_60s_ms, echo_100rep_hifi50_30s_ms and band_levels_2000_calls_ms. Span(folder, operation,
// action) opens folder/in.wav, runs the command and saves, returning milliseconds (< 0 failed).
using SpanFn = std::function<double(const std::string& folder, const std::string& operation, const std::string& action)>;
bool RunFilterReportRows(const std::string& root, const SpanFn& span);

}  // namespace qvbench
