#include "SpectralRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "BenchSpan.h"
#include "ReferenceNoiseFilter.h"
#include "common/BenchCommon.h"
#include "editor/core/CommandActions.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/CommandTable.h"
#include "editor/effects/EffectCommands.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/ModalPresenter.h"
#include "tests/support/ReferenceVocoder.h"

namespace qvbench::effects {

namespace {

namespace fs = std::filesystem;
constexpr int64_t kHour = 158'760'000, kTen = 26'460'000;

// The pitch dialog answered with Keys keys to the right.
class KeysUp final : public platform::ui::ModalPresenter<editor::effectdialogs::EntPitchShiftModel> {
 public:
  explicit KeysUp(int32_t keys) : keys_(keys) {}
  void Show(editor::effectdialogs::EntPitchShiftModel& m) override {
    m.ShiftTypeOpn = 0;
    m.KeyNosCmb = keys_ - 1;
    m.KeySideCmb = 0;
    m.Ok();
  }

 private:
  int32_t keys_;
};

// The time stretch dialog answered with 150 % by percentage, moving the following audio.
class StretchBy150 final : public platform::ui::ModalPresenter<editor::effectdialogs::EntTimeStretchModel> {
 public:
  void Show(editor::effectdialogs::EntTimeStretchModel& m) override {
    m.StretchTypeOpn = 1;
    m.EnterPerValTxt = "150";
    m.MoveAudioChk = 1;
    m.Ok();
  }
};

// The frame count of a canonical 44-byte-header stereo 16-bit WAV; −1 when its header is not one.
int64_t DataFrames(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  char header[44];
  f.read(header, 44);
  uint32_t dataBytes = 0;
  std::memcpy(&dataBytes, header + 40, 4);
  if (!f || std::string(header + 36, 4) != "data") return -1;
  return dataBytes / 4;
}

// Count frames from frame Index (from 0) of such a WAV, interleaved.
std::vector<int16_t> FramesAt(const std::string& path, int64_t index, int64_t count) {
  std::vector<int16_t> v(static_cast<size_t>(2 * count), 0);
  std::ifstream f(path, std::ios::binary);
  f.seekg(44 + index * 4);
  f.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * 2));
  return v;
}

// The strongest whole frequency from 50 to 4000 Hz of Channel (0 left, 1 right) of a second of
// interleaved 44.1 kHz frames, by a Goertzel filter at each.
int32_t MainFrequency(const std::vector<int16_t>& frames, size_t channel) {
  const size_t n = frames.size() / 2;
  double best = -1;
  int32_t at = 0;
  for (int32_t hz = 50; hz <= 4000; ++hz) {
    const double c = 2 * std::cos(2 * M_PI * hz / 44100.0);
    double s1 = 0, s2 = 0;
    for (size_t k = 0; k < n; ++k) {
      const double s0 = frames[2 * k + channel] + c * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    if (power > best) {
      best = power;
      at = hz;
    }
  }
  return at;
}

// Empty when both channels' main frequencies in the second from frame From lie within 1 % of
// Left and Right; else why not.
std::string CheckFrequencies(const std::string& out, int64_t from, double left, double right) {
  const auto second = FramesAt(out, from, 44100);
  const int32_t l = MainFrequency(second, 0), r = MainFrequency(second, 1);
  if (std::abs(l - left) <= 0.01 * left && std::abs(r - right) <= 0.01 * right) return "";
  return "main frequencies " + std::to_string(l) + " Hz and " + std::to_string(r) + " Hz from frame " +
         std::to_string(from) + ", not " + std::to_string(left) + " and " + std::to_string(right);
}

// The level (RMS) of a steady tone of Freq at 16000 once it has gone through the pitch blocks'
// arithmetic at Factor (frames of 512), written out apart from the editor's code.
double ShiftedToneLevel(double freq, double factor) {
  qvtest::ReferenceVocoder vocoder(factor, 44100, 512);
  double sum = 0;
  for (int64_t i = 0; i < 3 * 44100; ++i) {
    const double y = vocoder.Next(static_cast<double>(std::lrint(16000.0 * std::sin(2 * M_PI * freq * static_cast<double>(i) / 44100.0))));
    if (i >= 2 * 44100) sum += y * y;
  }
  return std::sqrt(sum / 44100.0);
}

// Empty when each channel of Out holds a tone at a level the vocoder's arithmetic can give tones
// of In (left, right) shifted by Factor, without a click; else why not. The level is measured over
// the middle second against a fresh vocoder's. The bins a shifted tone is spread over add up with
// the phase sums the stream carries over from what it shifted before (the other channel, the rows
// before), which puts the level anywhere from about 11 dB below a fresh vocoder's to 3 dB above
// it; outside −12 .. +3 dB it is wrong. No click: no step between neighbouring samples past the
// first 4096 frames (where the stream's start settles) above 1.1 times the largest step of a
// clean sine at the shifted frequency and the level around the step (the peak within a period
// each side).
std::string CheckLevelAndClicks(const std::string& out, const double (&in)[2], double factor) {
  const int64_t frames = DataFrames(out);
  if (frames <= 2 * 44100) return "out.wav holds " + std::to_string(frames) + " frames";
  const auto middle = FramesAt(out, frames / 2 - 22050, 44100);
  const char* sides[2] = {"left", "right"};
  int64_t periods[2] = {0, 0};
  double slopes[2] = {0, 0};  // a clean sine's largest step per unit of its peak
  for (size_t c = 0; c < 2; ++c) {
    double sum = 0;
    for (size_t i = 0; i < 44100; ++i) sum += static_cast<double>(middle[2 * i + c]) * middle[2 * i + c];
    const double level = std::sqrt(sum / 44100.0), expected = ShiftedToneLevel(in[c], factor);
    const double db = 20 * std::log10(level / expected);
    if (!(db >= -12 && db <= 3))
      return std::string("the ") + sides[c] + " channel's level is " + std::to_string(level) + ", " +
             std::to_string(db) + " dB from a fresh vocoder's " + std::to_string(expected);
    periods[c] = static_cast<int64_t>(std::ceil(44100.0 / (in[c] * factor)));
    slopes[c] = 2 * std::sin(M_PI * in[c] * factor / 44100.0);
  }
  // Each channel's peaks over pieces of a period, then every step against the peaks of its piece
  // and the pieces either side.
  constexpr int64_t kChunk = 1 << 20, kSettled = 4096;
  std::vector<int16_t> chunk;
  const auto eachChunk = [&](const std::function<bool(int64_t at, int64_t n)>& use) {
    std::ifstream f(out, std::ios::binary);
    f.seekg(44);
    for (int64_t at = 0; at < frames; at += kChunk) {
      const int64_t n = std::min(kChunk, frames - at);
      chunk.resize(static_cast<size_t>(2 * n));
      f.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size() * 2));
      if (!use(at, n)) return;
    }
  };
  std::vector<int> peaks[2];
  for (size_t c = 0; c < 2; ++c) peaks[c].assign(static_cast<size_t>(frames / periods[c] + 1), 0);
  eachChunk([&](int64_t at, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
      for (size_t c = 0; c < 2; ++c) {
        int& peak = peaks[c][static_cast<size_t>((at + i) / periods[c])];
        peak = std::max(peak, std::abs(static_cast<int>(chunk[static_cast<size_t>(2 * i) + c])));
      }
    return true;
  });
  std::string why;
  int16_t last[2] = {0, 0};
  eachChunk([&](int64_t at, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
      for (size_t c = 0; c < 2; ++c) {
        const int16_t v = chunk[static_cast<size_t>(2 * i) + c];
        const int step = std::abs(v - last[c]);
        last[c] = v;
        if (at + i < kSettled) continue;
        const auto piece = static_cast<size_t>((at + i) / periods[c]);
        const int peak = std::max({peaks[c][piece], peaks[c][piece > 0 ? piece - 1 : 0],
                                   peaks[c][std::min(piece + 1, peaks[c].size() - 1)]});
        const double clean = peak * slopes[c];
        if (step > 1.1 * clean) {
          why = std::string("a click in the ") + sides[c] + " channel at frame " + std::to_string(at + i) +
                ": a step of " + std::to_string(step) + " where a clean sine steps at most " + std::to_string(clean);
          return false;
        }
      }
    return true;
  });
  return why;
}

// A new canonical 44-byte-header WAV of Frames 44.1 kHz 16-bit stereo frames at Path, its header
// written, for the frames to follow.
std::ofstream StereoWav(const std::string& path, int64_t frames) {
  char h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0};
  auto put32 = [&h](int at, uint32_t v) { std::memcpy(h + at, &v, 4); };
  put32(4, static_cast<uint32_t>(36 + frames * 4));
  put32(24, 44100);
  put32(28, 44100 * 4);
  h[32] = 4;
  h[34] = 16;
  std::memcpy(h + 36, "data", 4);
  put32(40, static_cast<uint32_t>(frames * 4));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(h, 44);
  return out;
}

// Twenty seconds of 44.1 kHz stereo at Path: a 440 Hz tone at 16000 on the left, silence on the
// right (canonical 44-byte header).
void WriteLeftToneWav(const std::string& path) {
  constexpr int64_t kFrames = 20 * 44100;
  std::vector<int16_t> frames(2 * kFrames, 0);
  for (int64_t i = 0; i < kFrames; ++i)
    frames[static_cast<size_t>(2 * i)] = static_cast<int16_t>(std::lrint(16000.0 * std::sin(2 * M_PI * 440.0 * i / 44100.0)));
  std::ofstream out = StereoWav(path, kFrames);
  out.write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(frames.size() * 2));
}

// Empty when the right channel of Out is silent throughout and the left's main frequency in its
// middle second is Left (within 1 %); else why not.
std::string CheckSilentRight(const std::string& out, double left) {
  const int64_t frames = DataFrames(out);
  if (frames <= 44100) return "the tone-and-silence result holds " + std::to_string(frames) + " frames";
  const auto all = FramesAt(out, 0, frames);
  for (int64_t i = 0; i < frames; ++i)
    if (all[static_cast<size_t>(2 * i + 1)] != 0)
      return "the silent right channel holds " + std::to_string(all[static_cast<size_t>(2 * i + 1)]) + " at frame " +
             std::to_string(i);
  const auto second = FramesAt(out, frames / 2 - 22050, 44100);
  const int32_t l = MainFrequency(second, 0);
  if (std::abs(l - left) > 0.01 * left)
    return "the left channel's main frequency is " + std::to_string(l) + " Hz, not " + std::to_string(left);
  return "";
}

// The noise of the noise filter's hour: uniform within ±1500, each channel from its own generator.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  int32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int32_t>(state_ >> 16) % 3001 - 1500;
  }

 private:
  uint32_t state_;
};

constexpr int64_t kQuietFrames = 2 * 44100;

// An hour of 44.1 kHz stereo at Path: two seconds of noise alone, then the 440 Hz (left) and
// 660 Hz (right) tones at 12000 with that noise on them (canonical 44-byte header).
void WriteNoisyHour(const std::string& path) {
  std::ofstream out = StereoWav(path, kHour);
  Noise left(1), right(2);
  std::vector<int16_t> chunk;
  for (int64_t f0 = 0; f0 < kHour; f0 += 65536) {
    const int64_t n = std::min<int64_t>(65536, kHour - f0);
    chunk.resize(static_cast<size_t>(2 * n));
    for (int64_t i = 0; i < n; ++i) {
      const int64_t at = f0 + i;
      const double t = static_cast<double>(at) / 44100.0;
      const double tones = at < kQuietFrames ? 0.0 : 1.0;
      chunk[static_cast<size_t>(2 * i)] =
          static_cast<int16_t>(std::lrint(tones * 12000.0 * std::sin(2 * M_PI * 440.0 * t)) + left.Next());
      chunk[static_cast<size_t>(2 * i + 1)] =
          static_cast<int16_t>(std::lrint(tones * 12000.0 * std::sin(2 * M_PI * 660.0 * t)) + right.Next());
    }
    out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size() * 2));
  }
}

// Empty when Out is the noise filter (2048-sample frames, the profile from the left channel's
// first second) of the noisy hour In on 1000 spread frames, the edges of its passes and its
// silent tail; else why not.
std::string CheckNoiseFilter(const std::string& in, const std::string& out) {
  if (DataFrames(out) != kHour) return "out.wav does not hold " + std::to_string(kHour) + " frames";
  constexpr int32_t kN = 2048;
  qvbench::ReferenceNoiseFilter filter(kN);
  std::vector<int16_t> noise;
  const auto first = FramesAt(in, 0, 44100);
  for (size_t k = 0; k < first.size(); k += 2) noise.push_back(first[k]);
  filter.Profile(noise);
  std::ifstream f(in, std::ios::binary);
  std::vector<int16_t> both;
  std::vector<int64_t> at{0, 1, kN / 2 - 1, kN / 2, kN - 1, kN, kQuietFrames - 1, kQuietFrames, kHour / kN * kN - kN / 2 - 1,
                          kHour / kN * kN - kN / 2, kHour / kN * kN - 1, kHour / kN * kN, kHour - 1};
  for (int64_t k = 0; k < 1000; ++k) at.push_back(k * (kHour - 1) / 999);
  for (const int64_t t : at) {
    const auto got = FramesAt(out, t, 1);
    for (int c = 0; c < 2; ++c) {
      const int16_t expected = filter.At(t, kHour, [&](int64_t from, int32_t count, int16_t* dest) {
        both.resize(static_cast<size_t>(2 * count));
        f.clear();
        f.seekg(44 + from * 4);
        f.read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(both.size() * 2));
        for (int32_t k = 0; k < count; ++k) dest[k] = both[static_cast<size_t>(2 * k + c)];
      });
      if (got[static_cast<size_t>(c)] != expected)
        return "frame " + std::to_string(t) + (c ? " right" : " left") + " is " + std::to_string(got[static_cast<size_t>(c)]) +
               ", the filter's rule gives " + std::to_string(expected);
    }
  }
  return "";
}

// Choose Pure Noise over the first second of Work/Name, untimed, in a slot released after.
void ChooseNoise(const std::string& work, const std::string& name) {
  editor::core::SetIniValue("General", "NoiseSampleSize", "2");
  int32_t no = 0;
  editor::core::NewFileSlot(no, 0, 0, 0, 0);
  editor::core::OpenFileIntoSlot(work, name, no);
  editor::core::CurrentMonkNo = no;
  auto& slot = editor::core::MonkSlots[static_cast<size_t>(no)];
  slot.SelectionStart = 1;
  slot.SelectionEnd = 44100;
  slot.BothChannelsSelected = true;
  editor::core::RunAction("EffectNoisReduMnu(0)");
  int32_t answered = 0;
  if (auto box = slot.WavBox) box->QueryCanUnload(3, answered);
}

struct Row {
  const char* name;     // figure stem
  const char* soxName;  // the sox figure's stem
  const char* command;  // the command's name in the table (two rows share "Pitch Shift")
  int32_t mode;
  const char* item;
  bool ten;  // over ten.wav, figures named _10min
  std::vector<std::string> soxEffect;
  std::function<std::string(const std::string& out)> check;  // empty when out.wav is right
  double leftTone = 0;  // not 0: also run untimed over a tone with a silent right channel, whose
                        // left must come out at this frequency and whose right must stay silent
};

}  // namespace

int RunSpectralRows(const std::string& sox, const std::string& work, const std::string& in,
                    const std::string& program) {
  editor::effects::BindEffectCommands();
  platform::ui::ModalPresenters<editor::effectdialogs::EntPitchShiftModel>::Install(std::make_unique<KeysUp>(7));
  platform::ui::ModalPresenters<editor::effectdialogs::EntTimeStretchModel>::Install(std::make_unique<StretchBy150>());
  const std::string ten = work + "/ten.wav", profile = work + "/noise.prof", noisy = work + "/noisy.wav";
  const std::vector<Row> rows = {
      {"noise_filter", "noisered", "NoiseFilterCommand", 1, "EffectNoisReduMnu(1)", false,
       {"noisered", profile, "0.21"},
       [noisy](const std::string& out) -> std::string { return CheckNoiseFilter(noisy, out); }},
      {"pitch_shift", "pitch", "PitchShiftCommand", -1, "EffectPitchMnu", true, {"pitch", "700"},
       [](const std::string& out) -> std::string {
         if (DataFrames(out) != kTen) return "out.wav does not hold " + std::to_string(kTen) + " frames";
         const std::string why = CheckFrequencies(out, 300 * 44100, 659.3, 988.9);
         return why.empty() ? CheckLevelAndClicks(out, {440, 660}, std::pow(2.0f, 7.0f / 12.0f)) : why;
       },
       659.3},
      {"time_stretch", "tempo", "TimeStretchCommand", -1, "EffectTimeStretchMnu", true, {"tempo", "0.6666667"},
       [](const std::string& out) -> std::string {
         const int64_t frames = DataFrames(out), expected = kTen * 3 / 2;
         if (std::abs(static_cast<double>(frames - expected)) > 1e-4 * static_cast<double>(expected))
           return "out.wav holds " + std::to_string(frames) + " frames, not about " + std::to_string(expected);
         const std::string why = CheckFrequencies(out, frames / 2 - 22050, 440, 660);
         // Resampled to two thirds of their frequencies, the tones are shifted back up by 1.5.
         return why.empty() ? CheckLevelAndClicks(out, {440 / 1.5, 660 / 1.5}, 1.5) : why;
       },
       440},
  };
  const std::string soxOut = work + "/sox.wav", out = work + "/out.wav";
  bool tenMade = false;
  for (const Row& row : rows) {
    if (!RowWanted(row.name)) continue;
    editor::effects::FindCommand(row.command, row.mode);  // a row the table lacks ends the run
    fs::remove(soxOut);
    fs::remove(out);
    if (row.ten && !tenMade) {
      // The excerpt, and the service library in the program folder, outside any span.
      if (RunSoxMs(sox, {in, ten, "trim", "0", "600"}, ten) < 0) {
        std::cout << "SKIP bench_effects: sox could not cut the first ten minutes\n";
        return 0;
      }
      fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService5.so", program + "/QuilvatoneService5.so",
                    fs::copy_options::overwrite_existing);
      tenMade = true;
    }
    if (!row.ten) {
      // The noisy hour, and both noise profiles from its first second (noise alone), outside any span.
      WriteNoisyHour(noisy);
      if (RunSoxMs(sox, {noisy, "-n", "trim", "0", "1", "noiseprof", profile}, profile) < 0) {
        std::cout << "SKIP bench_effects: sox could not make its noise profile\n";
        return 0;
      }
      ChooseNoise(work, "noisy.wav");
    }
    const std::string src = row.ten ? ten : noisy;
    const double soxMs = SoxSideBySide(sox, src, row.soxEffect, soxOut);
    if (soxMs < 0) {
      std::cout << "SKIP bench_effects: sox failed on the " << row.name << " row\n";
      return 0;
    }
    const Span span = EditorSpan(work, "", out, row.item, SpanInput{row.ten ? "ten.wav" : "noisy.wav"});
    const std::string why = span.ms < 0 ? "the save failed" : row.check(out);
    if (!why.empty()) {
      std::cout << "FAIL bench_effects: " << row.name << ": " << why << "\n";
      return 1;
    }
    if (row.leftTone > 0) {
      WriteLeftToneWav(work + "/leftonly.wav");
      const Span leak = EditorSpan(work, "", out, row.item, SpanInput{"leftonly.wav"});
      const std::string leakWhy = leak.ms < 0 ? "the save failed" : CheckSilentRight(out, row.leftTone);
      fs::remove(work + "/leftonly.wav");
      if (!leakWhy.empty()) {
        std::cout << "FAIL bench_effects: " << row.name << ": " << leakWhy << "\n";
        return 1;
      }
    }
    const std::string stem = row.name, length = row.ten ? "_10min" : "_1h";
    PrintRow(stem, length, span, row.soxName, soxMs);
  }
  if (RowWanted("pitch_shift_1h")) {
    // One key up on the hour through the command the tab menu runs, against sox's pitch 100.
    const double soxMs = SoxSideBySide(sox, in, {"pitch", "100"}, soxOut);
    if (soxMs < 0) {
      std::cout << "SKIP bench_effects: sox failed on the pitch_shift_1h row\n";
      return 0;
    }
    // The library may be open already (from a row before): never written over while it is.
    fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService5.so", program + "/QuilvatoneService5.so",
                  fs::copy_options::skip_existing);
    platform::ui::ModalPresenters<editor::effectdialogs::EntPitchShiftModel>::Install(std::make_unique<KeysUp>(1));
    const Span span = EditorSpan(work, "", out, "EffectPitchMnu");
    platform::ui::ModalPresenters<editor::effectdialogs::EntPitchShiftModel>::Install(std::make_unique<KeysUp>(7));
    std::string why = span.ms < 0 ? "the save failed" : DataFrames(out) != kHour ? "out.wav does not hold an hour" : "";
    if (why.empty()) why = CheckFrequencies(out, 1800 * 44100, 466.16, 699.25);
    if (why.empty()) why = CheckLevelAndClicks(out, {440, 660}, std::pow(2.0f, 1.0f / 12.0f));
    if (!why.empty()) {
      std::cout << "FAIL bench_effects: pitch_shift_1h: " << why << std::endl;
      return 1;
    }
    PrintComparison("pitch_shift_1h_ratio", "pitch_shift_1h_ms", span.ms, "sox_pitch_1h_ms", soxMs, "ms");
    PrintFigure("pitch_shift_1h_effect_ms", span.effectMs, "ms");
    PrintFigure("pitch_shift_1h_write_mb", Mib(span.io.wchar), "MiB");
  }
  fs::remove(ten);
  fs::remove(noisy);
  fs::remove(out);
  return 0;
}

}  // namespace qvbench::effects
