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

namespace qvbench::effects {

namespace {

namespace fs = std::filesystem;
constexpr int64_t kHour = 158'760'000, kTen = 26'460'000;

// The pitch dialog answered with 7 keys to the right.
class SevenKeysUp final : public platform::ui::ModalPresenter<editor::effectdialogs::EntPitchShiftModel> {
 public:
  void Show(editor::effectdialogs::EntPitchShiftModel& m) override {
    m.ShiftTypeOpn = 0;
    m.KeyNosCmb = 6;
    m.KeySideCmb = 0;
    m.Ok();
  }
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
  platform::ui::ModalPresenters<editor::effectdialogs::EntPitchShiftModel>::Install(std::make_unique<SevenKeysUp>());
  platform::ui::ModalPresenters<editor::effectdialogs::EntTimeStretchModel>::Install(std::make_unique<StretchBy150>());
  const std::string ten = work + "/ten.wav", profile = work + "/noise.prof", noisy = work + "/noisy.wav";
  const std::vector<Row> rows = {
      {"noise_filter", "noisered", "NoiseFilterCommand", 1, "EffectNoisReduMnu(1)", false,
       {"noisered", profile, "0.21"},
       [noisy](const std::string& out) -> std::string { return CheckNoiseFilter(noisy, out); }},
      {"pitch_shift", "pitch", "PitchShiftCommand", -1, "EffectPitchMnu", true, {"pitch", "700"},
       [](const std::string& out) -> std::string {
         if (DataFrames(out) != kTen) return "out.wav does not hold " + std::to_string(kTen) + " frames";
         return CheckFrequencies(out, 300 * 44100, 659.3, 988.9);
       },
       659.3},
      {"time_stretch", "tempo", "TimeStretchCommand", -1, "EffectTimeStretchMnu", true, {"tempo", "0.6666667"},
       [](const std::string& out) -> std::string {
         const int64_t frames = DataFrames(out), expected = kTen * 3 / 2;
         if (std::abs(static_cast<double>(frames - expected)) > 1e-4 * static_cast<double>(expected))
           return "out.wav holds " + std::to_string(frames) + " frames, not about " + std::to_string(expected);
         return CheckFrequencies(out, frames / 2 - 22050, 440, 660);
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
  fs::remove(ten);
  fs::remove(noisy);
  fs::remove(out);
  return 0;
}

}  // namespace qvbench::effects
