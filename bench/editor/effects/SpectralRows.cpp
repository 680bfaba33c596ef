#include "SpectralRows.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "BenchSpan.h"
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

// Choose Pure Noise over the first second of In, untimed, in a slot released after.
void ChooseNoise(const std::string& work) {
  editor::core::SetIniValue("General", "NoiseSampleSize", "2");
  int32_t no = 0;
  editor::core::NewFileSlot(no, 0, 0, 0, 0);
  editor::core::OpenFileIntoSlot(work, "in.wav", no);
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
};

}  // namespace

int RunSpectralRows(const std::string& sox, const std::string& work, const std::string& in,
                    const std::string& program) {
  editor::effects::BindEffectCommands();
  platform::ui::ModalPresenters<editor::effectdialogs::EntPitchShiftModel>::Install(std::make_unique<SevenKeysUp>());
  platform::ui::ModalPresenters<editor::effectdialogs::EntTimeStretchModel>::Install(std::make_unique<StretchBy150>());
  const std::string ten = work + "/ten.wav", profile = work + "/noise.prof";
  const std::vector<Row> rows = {
      {"noise_filter", "noisered", "NoiseFilterCommand", 1, "EffectNoisReduMnu(1)", false,
       {"noisered", profile, "0.21"},
       [](const std::string& out) -> std::string {
         if (DataFrames(out) != kHour) return "out.wav does not hold " + std::to_string(kHour) + " frames";
         for (int16_t v : FramesAt(out, kHour - 1088, 1088))
           if (v != 0) return "the last 1088 frames are not silent";
         return "";
       }},
      {"pitch_shift", "pitch", "PitchShiftCommand", -1, "EffectPitchMnu", true, {"pitch", "700"},
       [](const std::string& out) -> std::string {
         if (DataFrames(out) != kTen) return "out.wav does not hold " + std::to_string(kTen) + " frames";
         return CheckFrequencies(out, 300 * 44100, 659.3, 988.9);
       }},
      {"time_stretch", "tempo", "TimeStretchCommand", -1, "EffectTimeStretchMnu", true, {"tempo", "0.6666667"},
       [](const std::string& out) -> std::string {
         const int64_t frames = DataFrames(out), expected = kTen * 3 / 2;
         if (std::abs(static_cast<double>(frames - expected)) > 1e-4 * static_cast<double>(expected))
           return "out.wav holds " + std::to_string(frames) + " frames, not about " + std::to_string(expected);
         return CheckFrequencies(out, frames / 2 - 22050, 440, 660);
       }},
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
      // Both noise profiles from the first second, outside any span.
      if (RunSoxMs(sox, {in, "-n", "trim", "0", "1", "noiseprof", profile}, profile) < 0) {
        std::cout << "SKIP bench_effects: sox could not make its noise profile\n";
        return 0;
      }
      ChooseNoise(work);
    }
    const std::string src = row.ten ? ten : in;
    const double soxMs = SoxSideBySide(sox, src, row.soxEffect, soxOut);
    if (soxMs < 0) {
      std::cout << "SKIP bench_effects: sox failed on the " << row.name << " row\n";
      return 0;
    }
    const Span span = EditorSpan(work, "", out, row.item, SpanInput{row.ten ? "ten.wav" : "in.wav"});
    const std::string why = span.ms < 0 ? "the save failed" : row.check(out);
    if (!why.empty()) {
      std::cout << "FAIL bench_effects: " << row.name << ": " << why << "\n";
      return 1;
    }
    const std::string stem = row.name, length = row.ten ? "_10min" : "_1h";
    qvbench::PrintComparison(stem + "_save" + length + "_ratio", stem + "_save" + length + "_ms", span.ms,
                             "sox_" + std::string(row.soxName) + length + "_ms", soxMs, "ms");
  }
  fs::remove(ten);
  fs::remove(out);
  return 0;
}

}  // namespace qvbench::effects
