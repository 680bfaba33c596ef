/*
 * Supplies the equalizer, echo, tone, modulation and noise rows with scripted dialog answers, sox
 * arguments and expected output frames computed apart from the editor's commands. The answers are
 * installed once and read their settings when a dialog is shown; the frame rules then recompute
 * single frames, from in.wav or from a replayed generator, for comparison with the saved file.
 * Settings and rules must agree, since the rules hold the default settings as constants. The tone,
 * modulation and noise rules carry state from call to call, so one rule object serves one pass
 * over rising frame numbers. The report rows swap in heavier settings and only measure time.
 */
#include "FilterRows.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "common/BenchCommon.h"
#include "ReferenceEqualizer.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EntFrqModel.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/ToneBuffers.h"
#include "editor/equalizer/EqualizerModel.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ModalPresenter.h"

namespace qvbench {

// Empty means no box is expected. The message presenter clears it when the box with this title
// appears, so a title still set after a row's span shows that the box never came, and the row
// fails.
std::string ExpectedTitle;

namespace {

namespace fs = std::filesystem;

constexpr int64_t kHourFrames = 158'760'000;
constexpr int32_t kRate = 44100;
constexpr double kTwoPi = 6.28318530717958;
// Both the dialog answer and Equalize8Rule use these gains. It must stay above equalizerGains,
// which copies it during static initialisation.
const std::vector<int32_t> kEightBands{50, 38, 25, 12, 0, -12, -25, -38};

std::vector<int32_t> equalizerGains = kEightBands;
// EchoRule repeats the first four as numbers: 0.08 × 44100 = 3528 frames, 0.06 × 44100 = 2646
// frames, 5 repeats, 80 / 100. A change here needs the same change there.
std::array<std::string, 6> echoTexts{"0.08", "0.06", "5", "80", "0", "100"};

class EqualizerAnswer : public platform::ui::ModalPresenter<editor::equalizer::EqualizerModel> {
 public:
  void Show(editor::equalizer::EqualizerModel& m) override {
    m.Gains = equalizerGains;
    m.Ok();
  }
};

class EchoAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::EchoModel> {
 public:
  void Show(editor::effectdialogs::EchoModel& m) override {
    for (int i = 0; i < 6; ++i) m.SetText(i, echoTexts[static_cast<size_t>(i)]);
    m.Ok();
  }
};

class FrequencyAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::EntFrqModel> {
 public:
  // The two frequencies are the ends of the Sweep that SineRule and ModulateRule replay.
  void Show(editor::effectdialogs::EntFrqModel& m) override {
    m.SetUseTwo(1);
    m.SetFirstText("200");
    m.SetSecondText("1000");
    m.Ok();
  }
};

// Clamps before the cast, because converting an out-of-range double is undefined. The cast drops
// fractions, so callers round first.
int16_t Clip16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }

void ReadFrames(std::ifstream& f, int64_t first, int64_t count, std::vector<int16_t>& stereo) {
  stereo.assign(static_cast<size_t>(2 * count), 0);
  // An earlier read past the end leaves the stream failed, and seekg would then do nothing. Frames
  // beyond the end stay at the zeros assigned above.
  f.clear();
  f.seekg(44 + first * 4);
  f.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * 2));
}

// The exponential sweep from 200 to 1000 Hz over the hour, sample by sample as the tone is made.
class Sweep {
 public:
  Sweep(int32_t f1, int32_t f2, int64_t n) {
    const double a = kTwoPi / (static_cast<double>(kRate) / f1);
    const double b = kTwoPi / (static_cast<double>(kRate) / f2);
    // After n multiplications by this ratio the step has grown from a to b; for 200 to 1000 Hz
    // that is a factor of 5 spread over the hour.
    ratio_ = std::pow(b / a, 1.0 / static_cast<double>(n));
    step_ = a;
  }
  // The phase of frame I (from 0); I never decreases between calls.
  double PhaseAt(int64_t i) {
    // Continues from the last frame asked for, so a whole check costs one pass. Frame 0 has phase
    // 0, and frame 1 already uses a step multiplied once.
    for (; at_ < i; ++at_) {
      step_ *= ratio_;
      phase_ += step_;
      // One subtraction is enough: even at 1000 Hz a step is only about 0.14.
      if (phase_ > kTwoPi) phase_ -= kTwoPi;
    }
    return phase_;
  }

 private:
  double ratio_ = 1, step_ = 0, phase_ = 0;
  int64_t at_ = 0;
};

}  // namespace

void InstallFilterAnswers() {
  platform::ui::ModalPresenters<editor::equalizer::EqualizerModel>::Install(std::make_unique<EqualizerAnswer>());
  platform::ui::ModalPresenters<editor::effectdialogs::EchoModel>::Install(std::make_unique<EchoAnswer>());
  platform::ui::ModalPresenters<editor::effectdialogs::EntFrqModel>::Install(std::make_unique<FrequencyAnswer>());
}

void PrepareNoise() {
  // Seeds the source installed at that moment, so this must run after the row's default source is
  // installed. NoiseRule starts its own generator from the same seed.
  platform::ui::Randoms::Get().Seed(1);
  ExpectedTitle = "Noise Generated";
}

std::vector<std::string> SoxEqualizer8() {
  // Each group is a centre frequency, a width of one octave and a gain in dB. Sox's output is
  // timed but never compared.
  return {"equalizer", "32",   "1o", "12.4", "equalizer", "85",    "1o", "9.1",   "equalizer", "232",  "1o",
          "5.4",       "equalizer", "630", "1o", "1.6",  "equalizer", "1693", "1o", "-2.2",  "equalizer", "4548",
          "1o",        "-6.5", "equalizer", "12207", "1o", "-12.1", "equalizer", "21000", "1o", "-20.3"};
}

std::vector<std::string> SoxEcho5() {
  // After the two overall gains come pairs of delay in ms and decay: 80 + 60 (k − 1) and 0.8 to
  // the power k, ending at 320 and 0.32768.
  return {"echo", "1", "1", "80", "0.8", "140", "0.64", "200", "0.512", "260", "0.4096", "320", "0.32768"};
}

// The filter bank's output at a frame depends on the input within the bands' summed half-widths
// (under 1,800 frames at 44.1 kHz), and the file's edges are extended by their end values: the
// bank run over 4000 frames each side (cut at the file's edges) gives the same frame.
FrameCheck Equalize8Rule() {
  return [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    constexpr int64_t kReach = 4000;
    // In the middle of the file the window is 8001 frames with frame i at index 4000; for i = 0 it
    // is frames 0 to 4000 with the result at index 0.
    const int64_t first = std::max<int64_t>(0, i - kReach);
    const int64_t last = std::min<int64_t>(kHourFrames - 1, i + kReach);
    const auto count = static_cast<int32_t>(last - first + 1);
    std::vector<int16_t> stereo;
    ReadFrames(f, first, count, stereo);
    int16_t* dest[2] = {&l, &r};
    for (int c = 0; c < 2; ++c) {
      std::vector<int16_t> channel(static_cast<size_t>(count));
      for (int32_t k = 0; k < count; ++k) channel[static_cast<size_t>(k)] = stereo[static_cast<size_t>(2 * k + c)];
      *dest[c] = ReferenceEqualize(channel, kRate, kEightBands)[static_cast<size_t>(i - first)];
    }
  };
}

// Dry plus five repeats at 0.08 + 0.06 (k − 1) s, each 0.8 times the one before, the repeats
// summed with rounding and clipping after each and the dry added last.
FrameCheck EchoRule() {
  return [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    float gain = 1.0f;
    int32_t wet[2] = {0, 0};
    std::vector<int16_t> frame;
    for (int32_t k = 1; k <= 5; ++k) {
      gain = gain * 80.0f / 100.0f;
      const int64_t at = i - (3528 + 2646 * (k - 1));
      // Skips repeats that have not begun yet and, in the tail beyond the input, those that have
      // already run out. The fifth repeat lies 14112 frames back.
      if (at < 0 || at >= kHourFrames) continue;
      ReadFrames(f, at, 1, frame);
      for (int c = 0; c < 2; ++c)
        wet[c] = Clip16(std::nearbyint(static_cast<double>(gain) * frame[static_cast<size_t>(c)] + wet[c]));
    }
    int16_t dry[2] = {0, 0};
    if (i < kHourFrames) {
      ReadFrames(f, i, 1, frame);
      dry[0] = frame[0];
      dry[1] = frame[1];
    }
    l = Clip16(static_cast<double>(wet[0]) + dry[0]);
    r = Clip16(static_cast<double>(wet[1]) + dry[1]);
  };
}

FrameCheck SineRule(int32_t amp) {
  // Shared so that the lambda can advance it and copies of the rule keep one common position.
  auto sweep = std::make_shared<Sweep>(200, 1000, kHourFrames);
  return [sweep, amp](std::ifstream&, int64_t i, int16_t& l, int16_t& r) {
    l = r = static_cast<int16_t>(std::nearbyint(std::sin(sweep->PhaseAt(i)) * amp));
  };
}

FrameCheck ModulateRule() {
  auto sweep = std::make_shared<Sweep>(200, 1000, kHourFrames);
  return [sweep](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    constexpr double kAmp = 15000;  // the modulating tone's amplitude
    // The tone is rounded to a whole number before it scales the sample, so a sine of 0.00002
    // gives 0.3, then 0, and silences the frame.
    const double m = std::nearbyint(std::sin(sweep->PhaseAt(i)) * kAmp);
    std::vector<int16_t> frame;
    ReadFrames(f, i, 1, frame);
    l = static_cast<int16_t>(std::clamp(std::nearbyint(m / kAmp * frame[0]), -32768.0, 32767.0));
    r = static_cast<int16_t>(std::clamp(std::nearbyint(m / kAmp * frame[1]), -32768.0, 32767.0));
  };
}

// The walk replayed from a source seeded with 1: each step nearest((u − 0.5) × 19660 + v) kept
// within ±9830, the same in both channels. The source is the 32-bit Mersenne twister (the
// standard library's), each draw its top 24 bits over 2^24.
FrameCheck NoiseRule() {
  struct Walk {
    std::mt19937 source{1u};
    double v = 0;
    // Starting at −1 makes frame 0 take a draw of its own: frame i holds the value after i + 1
    // draws.
    int64_t at = -1;
  };
  auto walk = std::make_shared<Walk>();
  return [walk](std::ifstream&, int64_t i, int16_t& l, int16_t& r) {
    for (; walk->at < i; ++walk->at) {
      const float u = static_cast<float>(walk->source() >> 8) * (1.0f / 16777216.0f);
      // With u = 0.75 from 0 the walk goes to 4915, then 9830, then stays there. The clamped value
      // feeds the next step, so no draw can be skipped.
      walk->v = std::clamp(std::nearbyint((u - 0.5) * 9830 * 2 + walk->v), -9830.0, 9830.0);
    }
    l = r = static_cast<int16_t>(walk->v);
  };
}

bool RunFilterReportRows(const std::string& root, const SpanFn& span) {
  struct Row {
    const char* name;
    double seconds;
    int channels;
    const char* operation;
    const char* action;
  };
  const Row rows[] = {{"eq100_60s_ms", 60, 2, "Equalize", "EqualizeCommand(0)"},
                      {"echo_100rep_hifi50_30s_ms", 30, 1, "Echo", "EchoCommand"}};
  equalizerGains.clear();
  // The gains run from 50 down to −49.
  for (int32_t b = 0; b < 100; ++b) equalizerGains.push_back(50 - b);
  echoTexts = {"0.08", "0.06", "100", "80", "10", "50"};
  for (const Row& row : rows) {
    const std::string folder = root + "/" + row.name;
    fs::create_directories(folder);
    WriteSineWav(folder + "/in.wav", row.seconds, kRate, row.channels);
    const double ms = span(folder, row.operation, row.action);
    // Removes input and output together, before the result is tested, so a failed row leaves no
    // folder either.
    fs::remove_all(folder);
    if (ms < 0) {
      std::cout << "FAIL bench_effects: " << row.name << ": the save failed\n";
      return false;
    }
    PrintFigure(row.name, ms, "ms");
  }
  equalizerGains = kEightBands;

  // One full-width redraw's worth of band-level pieces: 2000 pieces of 1102 samples of a chord.
  constexpr int32_t kPiece = 1102;
  // The extra piece lets a copy begin anywhere in the first second; the last one starts at 1999 ×
  // 22 = 43978 and ends within the 45202 samples.
  std::vector<int16_t> chord(kRate + kPiece);
  for (size_t k = 0; k < chord.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    chord[k] = static_cast<int16_t>(std::nearbyint(
        6000 * (std::sin(kTwoPi * 220 * t) + std::sin(kTwoPi * 277 * t) + std::sin(kTwoPi * 3300 * t))));
  }
  // Samples occupy 1 to 1102 and element 0 stays zero; the levels are likewise read from index 1
  // to 5.
  std::vector<int16_t> piece(kPiece + 1);
  std::vector<int32_t> levels(6);
  int64_t total = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int32_t call = 0; call < 2000; ++call) {
    const size_t start = static_cast<size_t>(call) * 22 % kRate;
    std::copy(chord.begin() + static_cast<std::ptrdiff_t>(start),
              chord.begin() + static_cast<std::ptrdiff_t>(start) + kPiece, piece.begin() + 1);
    std::fill(levels.begin(), levels.end(), 0);
    editor::effects::FreqBandLevels(piece, 5, kRate, 16, levels);
    // Summing uses every call's result, and a total of zero afterwards fails the run rather than
    // reporting a time for no work.
    total += levels[1] + levels[5];
  }
  const double ms = MsSince(t0);
  if (total == 0) {
    std::cout << "FAIL bench_effects: the band levels of a chord came out silent\n";
    return false;
  }
  PrintFigure("band_levels_2000_calls_ms", ms, "ms");
  return true;
}

}  // namespace qvbench
