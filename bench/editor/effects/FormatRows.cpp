#include "FormatRows.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "BenchSpan.h"
#include "common/BenchCommon.h"
#include "editor/core/CommandActions.h"
#include "editor/editing/EditingCommands.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/CompMonoModel.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effectdialogs/LapModel.h"
#include "editor/effects/CommandTable.h"
#include "editor/effects/EffectCommands.h"
#include "platform/system/System.h"
#include "platform/ui/ModalPresenter.h"

namespace qvbench::effects {

namespace {

namespace fs = std::filesystem;
constexpr int64_t kHour = 158'760'000;
constexpr int32_t kRate = 44100;

// A PCM WAV's layout: channels, bits and where its samples are.
struct WavLayout {
  int32_t channels = 0, bits = 0;
  int64_t dataAt = 0, frames = 0;
};

std::optional<WavLayout> ReadLayout(std::ifstream& f) {
  char riff[12];
  f.seekg(0);
  if (!f.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return {};
  WavLayout w;
  int64_t at = 12;
  for (;;) {
    char head[8];
    f.seekg(at);
    if (!f.read(head, 8)) return {};
    uint32_t size = 0;
    std::memcpy(&size, head + 4, 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      char fmt[16];
      if (!f.read(fmt, 16)) return {};
      uint16_t ch = 0, bits = 0;
      std::memcpy(&ch, fmt + 2, 2);
      std::memcpy(&bits, fmt + 14, 2);
      w.channels = ch;
      w.bits = bits;
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (w.channels == 0 || w.bits == 0) return {};
      w.dataAt = at + 8;
      w.frames = size / (w.channels * (w.bits / 8));
      return w;
    }
    at += 8 + size + (size & 1);
  }
}

// Frame I of a PCM WAV as signed samples (8-bit samples from −128 to 127); a mono frame gives
// its one sample as both.
void ReadFrame(std::ifstream& f, const WavLayout& w, int64_t i, int16_t& l, int16_t& r) {
  const int32_t bytes = w.bits / 8;
  unsigned char raw[4] = {0, 0, 0, 0};
  f.seekg(w.dataAt + i * w.channels * bytes);
  f.read(reinterpret_cast<char*>(raw), w.channels * bytes);
  auto sample = [&](int c) -> int16_t {
    if (bytes == 1) return static_cast<int16_t>(raw[c] - 128);
    int16_t v = 0;
    std::memcpy(&v, raw + 2 * c, 2);
    return v;
  };
  l = sample(0);
  r = w.channels == 2 ? sample(1) : l;
}

// Checks Out's layout and its 1000 spread frames. Expect gives frame I's two samples from the
// input (Src) and Tolerance the allowed difference.
using Expect =
    std::function<void(std::ifstream& src, const WavLayout& from, int64_t k, int64_t i, double& l, double& r)>;

bool Check(const std::string& src, const std::string& out, int32_t channels, int32_t bits, int64_t frames,
           int64_t slack, double tolerance, const Expect& expect, std::string& why) {
  std::ifstream fin(src, std::ios::binary), fout(out, std::ios::binary);
  const auto from = ReadLayout(fin);
  const auto w = ReadLayout(fout);
  if (!from || !w) {
    why = "out.wav is no PCM WAV";
    return false;
  }
  if (w->channels != channels || w->bits != bits) {
    why = "out.wav has " + std::to_string(w->channels) + " channels of " + std::to_string(w->bits) + " bits";
    return false;
  }
  if (std::llabs(w->frames - frames) > slack) {
    why = "out.wav holds " + std::to_string(w->frames) + " frames, not " + std::to_string(frames);
    return false;
  }
  for (int64_t k = 0; k < 1000; ++k) {
    const int64_t i = k * (w->frames - 1) / 999;
    double l = 0, r = 0;
    expect(fin, *from, k, i, l, r);
    int16_t ol = 0, orr = 0;
    ReadFrame(fout, *w, i, ol, orr);
    if (std::abs(ol - l) > tolerance || std::abs(orr - r) > tolerance) {
      why = "frame " + std::to_string(i) + " is " + std::to_string(ol) + "/" + std::to_string(orr) + ", not " +
            std::to_string(l) + "/" + std::to_string(r);
      return false;
    }
  }
  return true;
}

struct Row {
  const char* command;  // the command table's name and mode of the command run
  int32_t mode;
  const char* item;     // its menu item
  const char* name;     // figure stem
  const char* soxName;  // the sox figure's stem
  std::vector<std::string> soxArgs;  // "{in}" and "{out}" stand for the two files
  SpanInput what;
  std::function<void()> answer;  // installs the dialog's answer
  int32_t channels, bits;
  int64_t frames, slack;
  double tolerance;
  Expect expect;
  double writeLimitMb;  // the MiB the row wrote before swap files went behind the command (a note)
};

void Same(std::ifstream& f, const WavLayout& from, int64_t i, double& l, double& r) {
  int16_t a = 0, b = 0;
  ReadFrame(f, from, i, a, b);
  l = a;
  r = b;
}

// Frames of a resampling by Step input samples per output sample of an input of N frames, by the
// resampler's rule: the read position p moves from 1 by Step, accumulated in double precision
// (frames are asked for in rising order). The output at p lies on the cubic Bézier segment
// between input samples i and i + 1 that holds p (i = ⌈p⌉ − 1, at least 1; p = i + 1 belongs to
// segment i) at t = D / 100, D = nearest((p − i) × 100): the weights (1 − t)³, 3 (1 − t)² t,
// 3 (1 − t) t², t³ on P1, C1 = P1 + (P2 − P0) / 5, C2 = P2 − (P3 − P1) / 5 and P2, where P0..P3
// are the samples i − 1 .. i + 2 (an index below 1 reads sample 1, one above N sample N); the sum
// rounded, halves to even, and clipped to 16 bits.
Expect Resampled(double step, int64_t n) {
  struct Walk {
    int64_t index = 0;
    double p = 1.0;
  };
  auto walk = std::make_shared<Walk>();
  return [walk, step, n](std::ifstream& f, const WavLayout& from, int64_t, int64_t k, double& l, double& r) {
    if (k < walk->index) *walk = Walk{};
    for (; walk->index < k; ++walk->index) walk->p += step;
    const double p = walk->p;
    const auto i = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(p)) - 1);
    double points[4][2];
    for (int64_t j = 0; j < 4; ++j) {
      const int64_t at = std::clamp<int64_t>(i - 1 + j, 1, n);  // from 1
      int16_t a = 0, b = 0;
      ReadFrame(f, from, at - 1, a, b);
      points[j][0] = a;
      points[j][1] = b;
    }
    const double d = std::clamp(std::nearbyint((p - static_cast<double>(i)) * 100.0), 0.0, 100.0);
    const double t = d / 100.0, u = 1.0 - t;
    double out[2];
    for (int c = 0; c < 2; ++c) {
      const double p0 = points[0][c], p1 = points[1][c], p2 = points[2][c], p3 = points[3][c];
      const double c1 = p1 + (p2 - p0) / 5.0, c2 = p2 - (p3 - p1) / 5.0;
      const double v = p1 * u * u * u + c1 * 3.0 * u * u * t + c2 * 3.0 * u * t * t + p2 * t * t * t;
      out[c] = std::clamp(std::nearbyint(v), -32768.0, 32767.0);
    }
    l = out[0];
    r = out[1];
  };
}

}  // namespace

int RunFormatRows(const std::string& sox, const std::string& work, const std::string& in) {
  editor::editing::BindEditingCommands();
  editor::effects::BindEffectCommands();
  const std::string mono = work + "/mono.wav";
  {
    // The mono hour of the To Stereo row, made outside any span.
    auto& sys = platform::system::Current();
    const auto pid = sys.StartProgram(sox, {in, mono, "remix", "1"});
    if (!pid || sys.WaitProgram(*pid, -1).exitCode != 0) {
      std::cout << "SKIP bench_effects: sox could not make the mono hour\n";
      return 0;
    }
  }
  constexpr int64_t lapN = (158'715'900 - 44'101 + 1) / 2;
  const double rateStep = 1.0 / (48000.0 * 100.0 / kRate / 100.0);
  const double speedStep = 1.0 / ((10000.0 / 120.0) / 100.0);
  const std::vector<Row> rows = {
      {"LapCommand", -1, "Edit_Lap_Mnu", "lap", "splice", {"{in}", "{out}", "splice", "-t", "1800,899.5,0"},
       {"in.wav", 44'101, 158'715'900},
       [] {
         platform::ui::AnswerModal<editor::effectdialogs::LapModel>([](auto& m) {
           m.SelcOpn = 0;
           m.TransOpn = 0;
           m.Ok();
         });
       },
       2, 16, kHour - lapN, 0, 0,
       [](std::ifstream& f, const WavLayout& from, int64_t, int64_t i, double& l, double& r) {
         constexpr int64_t kBefore = 44'100;
         if (i < kBefore || i >= kBefore + lapN) return Same(f, from, i < kBefore ? i : i + lapN, l, r);
         int16_t a[2], b[2], o[2];
         Frame(f, i, a[0], a[1]);
         Frame(f, i + lapN, b[0], b[1]);
         // Smooth lap: w = (i + 1) / N, nearest(b × w + nearest(a × (1 − w))), within ±32767.
         const double w = static_cast<double>(i - kBefore + 1) / static_cast<double>(lapN);
         for (int c = 0; c < 2; ++c)
           o[c] = static_cast<int16_t>(
               std::clamp(std::nearbyint(b[c] * w + std::nearbyint(a[c] * (1.0 - w))), -32767.0, 32767.0));
         l = o[0];
         r = o[1];
       },
       0},
      {"ToMonoCommand", -1, "Format_Channel_Mono_Menu", "merge", "remix_merge",
       {"{in}", "{out}", "remix", "1v0.666,2v0.666"}, {},
       [] {
         platform::ui::AnswerModal<editor::effectdialogs::CompMonoModel>([](auto& m) {
           m.MonoOpn = 2;
           m.Ok();
         });
       },
       1, 16, kHour, 0, 0,
       [](std::ifstream& f, const WavLayout&, int64_t, int64_t i, double& l, double& r) {
         int16_t a = 0, b = 0;
         Frame(f, i, a, b);
         l = r = std::clamp(std::nearbyint((a + b) * 0.666), -32768.0, 32767.0);  // nearest((l + r) × 0.666)
       },
       0},
      {"ChangeSampleRateCommand", -1, "Format_FrQ_Menu(8)", "rate48k", "rate", {"{in}", "{out}", "rate", "-q", "48000"},
       {}, [] {}, 2, 16, 172'799'999, 2, 2, Resampled(rateStep, kHour), 0},
      {"StretchCommand", 1, "EffectChangeSpeedMnu", "speed120", "speed",
       {"{in}", "{out}", "speed", "1.2", "rate", "-q", "44100"}, {},
       [] {
         platform::ui::AnswerModal<editor::effectdialogs::EntStrchModel>([](auto& m) {
           m.SetUseTwo(false);
           m.EnterValTxt[1] = m.EnterValTxt[2] = "120";
           m.MoveAudioChk = 1;
           m.Ok();
         });
       },
       2, 16, 132'300'000, 2, 2, Resampled(speedStep, kHour), 0},
      {"ChangeBitsCommand", -1, "Format_Bit_Menu(0)", "bits8", "bits8", {"-D", "{in}", "-b", "8", "{out}"}, {}, [] {}, 2,
       8, kHour, 0, 0,
       [](std::ifstream& f, const WavLayout&, int64_t, int64_t i, double& l, double& r) {
         int16_t s[2];
         Frame(f, i, s[0], s[1]);
         // nearest(v / 256), halves to even, 128 held at 127.
         l = std::min(std::nearbyint(s[0] / 256.0), 127.0);
         r = std::min(std::nearbyint(s[1] / 256.0), 127.0);
       },
       1000},
      {"ToMonoCommand", -1, "Format_Channel_Mono_Menu", "trench", "remix_left", {"{in}", "{out}", "remix", "1"}, {},
       [] {
         platform::ui::AnswerModal<editor::effectdialogs::CompMonoModel>([](auto& m) {
           m.MonoOpn = 0;
           m.Ok();
         });
       },
       1, 16, kHour, 0, 0,
       [](std::ifstream& f, const WavLayout& from, int64_t, int64_t i, double& l, double& r) {
         Same(f, from, i, l, r);
         r = l;
       },
       350},
      {"ToStereoCommand", -1, "Format_Channel_Stereo_Menu", "stereo", "remix_dup", {"{mono}", "{out}", "remix", "1", "1"},
       {"mono.wav"}, [] {}, 2, 16, kHour, 0, 0,
       [](std::ifstream& f, const WavLayout& from, int64_t, int64_t i, double& l, double& r) {
         Same(f, from, i, l, r);
         r = l;
       },
       700},
      {"ChangeSizeCommand", -1, "Pop_ChangeSize_Mnu", "change_size", "pad_end", {"{in}", "{out}", "pad", "0", "3600"},
       {},
       [] {
         platform::ui::AnswerModal<editor::editwindow::EntDurModel>([](auto& m) {
           m.SetEnterSmpTxt(std::to_string(2 * kHour));
           m.Ok();
         });
       },
       2, 16, 2 * kHour, 0, 0,
       [](std::ifstream& f, const WavLayout& from, int64_t, int64_t i, double& l, double& r) {
         if (i < kHour) return Same(f, from, i, l, r);
         l = r = 0;
       },
       1300},
  };

  const std::string soxOut = work + "/sox.wav", out = work + "/out.wav";
  for (const Row& row : rows) {
    if (!RowWanted(row.name)) continue;
    editor::effects::FindCommand(row.command, row.mode);  // a row the table lacks ends the run
    const std::string src = row.what.input == "mono.wav" ? mono : in;
    fs::remove(soxOut);
    fs::remove(out);
    ::sync();
    ReadOnce(src);
    std::vector<std::string> args;
    for (const std::string& a : row.soxArgs)
      args.push_back(a == "{in}" ? in : a == "{mono}" ? mono : a == "{out}" ? soxOut : a);
    const double soxMs = RunSoxMs(sox, args, soxOut);
    if (soxMs < 0) {
      std::cout << "SKIP bench_effects: sox failed on the " << row.name << " row\n";
      return 0;
    }
    fs::remove(soxOut);
    ::sync();
    row.answer();
    const Span span = EditorSpan(work, "", out, row.item, row.what);
    std::string why;
    if (span.ms < 0 || !Check(src, out, row.channels, row.bits, row.frames, row.slack, row.tolerance, row.expect, why)) {
      std::cout << "FAIL bench_effects: " << row.name << ": " << (span.ms < 0 ? "the save failed" : why) << "\n";
      return 1;
    }
    const std::string stem = row.name;
    PrintRow(stem, "_1h", span, row.soxName, soxMs);
  }
  fs::remove(out);
  fs::remove(mono);
  return 0;
}

}  // namespace qvbench::effects
