// An hour of 44.1 kHz 16-bit stereo sine, opened into a slot as the editor does, a volume effect
// over the whole file through the command table and the effect frame, and the document saved
// to out.wav — timed as one span against sox doing the same effect from the same file with a
// flush of its output. Two effects: "Fade In" (sox fade t 3600) and "Chg. Vol. 50%" (sox vol 0.5);
// "Maximize" against sox gain -en, "Dynamic Compress/Expand" against sox compand; the filter bank,
// echo, tone, modulation and noise commands against sox equalizer, echo and synth (FilterRows.cpp);
// the noise filter, pitch shift and time stretch against sox noisered, pitch and tempo
// (SpectralRows.cpp).
// The editor is prepared as start-up does: an instance folder, the machine's memory budget, the
// store with the editor's hooks, undo on, the error trap on and the real progress bar on an
// offscreen panel; any message box fails the run. Each result is checked: its length and 1000
// spread frames against the volume rule applied to in.wav.
#include <QApplication>
#include <QWidget>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iostream>
#include <memory>
#include <sstream>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "BenchSpan.h"
#include "FormatRows.h"
#include "SpectralRows.h"
#include "ReverbWorst.h"
#include "FilterRows.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/controls/TextQuestion.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/ChnMixModel.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/InstSilenModel.h"
#include "editor/effectdialogs/ReverbModel.h"
#include "editor/effects/CommandTable.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/algorithms/ChannelMix.h"
#include "editor/effects/algorithms/Reverb.h"
#include "editor/effects/algorithms/SampleTransforms.h"
#include "editor/effects/VolumeCommand.h"
#include "editor/effects/algorithms/GainRamp.h"
#include "editor/effects/algorithms/PeakScale.h"
#include "editor/effects/algorithms/DynCompress.h"
#include "editor/effectdialogs/DynCompModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/StoreHooks.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/system/System.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

namespace fs = std::filesystem;
using namespace qvbench::effects;
constexpr int64_t kFrames = 158'760'000;
constexpr int64_t kRoom = int64_t{4} << 30;

// Any message box ends the run, except the one box titled ExpectedTitle when a row sets it;
// questions are answered Yes.
class FailingMessages : public platform::ui::MessagePresenter {
 public:
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title, platform::ui::MsgButtons buttons,
                               platform::ui::MsgIcon) override {
    if (buttons == platform::ui::MsgButtons::YesNo || buttons == platform::ui::MsgButtons::YesNoCancel)
      return platform::ui::MsgAnswer::Yes;
    if (!qvbench::ExpectedTitle.empty() && title == qvbench::ExpectedTitle) {
      qvbench::ExpectedTitle.clear();
      return platform::ui::MsgAnswer::Ok;
    }
    std::cout << "FAIL bench_effects: a message box appeared: " << title << ": " << text << "\n";
    std::exit(1);
  }
};

// The output's frame count from its data chunk, and 1000 spread frames checked against Gains.
// What out.wav's frame I should hold, read from in.wav.
using FrameRule = std::function<void(std::ifstream& in, int64_t i, int16_t& l, int16_t& r)>;

FrameRule GainRule(float start, float end) {
  const editor::effects::GainRamp ramp(start, end, kFrames, editor::effects::SampleLimits::ForBits(16));
  return [ramp](std::ifstream& in, int64_t i, int16_t& l, int16_t& r) {
    Frame(in, i, l, r);
    ramp.Apply(&l, 1, i);
    ramp.Apply(&r, 1, i);
  };
}

// Out.wav must hold Frames frames; the spread frames and the Extra ones are checked in increasing
// order, so a rule may replay a recurrence up to each.
bool CheckOutput(const std::string& in, const std::string& out, const FrameRule& rule, std::string& why,
                 int64_t frames = kFrames, const std::vector<int64_t>& extra = {}) {
  std::ifstream fin(in, std::ios::binary), fout(out, std::ios::binary);
  char header[44];
  fout.read(header, 44);
  uint32_t dataBytes = 0;
  std::memcpy(&dataBytes, header + 40, 4);
  if (!fout || std::string(header + 36, 4) != "data" || dataBytes / 4 != frames) {
    why = "out.wav does not hold " + std::to_string(frames) + " frames";
    return false;
  }
  std::vector<int64_t> at(extra);
  for (int64_t k = 0; k < 1000; ++k) at.push_back(k * (frames - 1) / 999);
  std::sort(at.begin(), at.end());
  for (const int64_t i : at) {
    int16_t l = 0, r = 0, ol = 0, orr = 0;
    rule(fin, i, l, r);
    Frame(fout, i, ol, orr);
    if (l != ol || r != orr) {
      why = "frame " + std::to_string(i) + " differs from the effect's rule";
      return false;
    }
  }
  return true;
}

// The move up or down question answered with a fixed percentage.
class FixedAnswer : public editor::controls::TextQuestion {
 public:
  explicit FixedAnswer(std::string text) : text_(std::move(text)) {}
  std::optional<std::string> Ask(const std::string&, const std::string&, const std::string&,
                                 const std::optional<editor::controls::QuestionSlider>&) override {
    return text_;
  }

 private:
  std::string text_;
};

// The channel-mix dialog answered with "Average" for both channels.
class AverageBoth : public platform::ui::ModalPresenter<editor::effectdialogs::ChnMixModel> {
 public:
  void Show(editor::effectdialogs::ChnMixModel& m) override {
    m.LeftSrc = m.RightSrc = 2;
    m.Ok();
  }
};

// The dynamics dialog answered with "0.3", "100", "3".
class DynamicsAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::DynCompModel> {
 public:
  void Show(editor::effectdialogs::DynCompModel& m) override {
    m.SampDurTxt = "0.3";
    m.TargetVolTxt = "100";
    m.CutOffVolTxt = "3";
    m.Ok();
  }
};

// The reverb dialog answered with "0.3" seconds, "30" percent.
class ReverbAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::ReverbModel> {
 public:
  void Show(editor::effectdialogs::ReverbModel& m) override {
    m.DurTxt = "0.3";
    m.DensTxt = "30";
    m.Ok();
  }
};

// The delete-silence dialog answered with its defaults: 1 %, 0.1 s, a fixed balance of 1 s.
class DeleteSilenceAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::DelSilenModel> {
 public:
  void Show(editor::effectdialogs::DelSilenModel& m) override {
    m.VolTxt = "1";
    m.DurTxt = "0.1";
    m.SilenDelStyl = 1;
    m.BalDurTxt = "1";
    m.Ok();
  }
};

// The insert-silence dialog answered with 44,100 samples, no repeat.
class InsertSilenceAnswer : public platform::ui::ModalPresenter<editor::effectdialogs::InstSilenModel> {
 public:
  void Show(editor::effectdialogs::InstSilenModel& m) override {
    m.SetEnterSmp("44100");
    m.RepeatChk = 0;
    m.Ok();
  }
};

// The random source the reverb draws its tap offsets from, fixed at 0.5.
class HalfRandom : public platform::ui::Random {
 public:
  void Randomize() override {}
  void Seed(uint32_t) override {}
  float Rnd() override { return 0.5f; }
};

// Frame I after the reverb of "0.3", "30" with every draw 0.5: each channel through a fresh reverb
// fed from as far back as its farthest tap reaches, read from the input.
FrameRule ReverbRule() {
  const auto taps = editor::effects::MakeReverbTaps(44100, 0.3f, 30, [] { return 0.5f; });
  return [taps](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    const int64_t first = std::max<int64_t>(0, i - taps.Reach());
    const auto n = static_cast<size_t>(i - first + 1);
    std::vector<int16_t> both(2 * n), ch(n);
    f.seekg(44 + first * 4);
    f.read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(both.size() * 2));
    int16_t* outs[2] = {&l, &r};
    for (size_t c = 0; c < 2; ++c) {
      for (size_t k = 0; k < n; ++k) ch[k] = both[2 * k + c];
      editor::effects::ReverbBuffer reverb(taps, editor::effects::SampleLimits::ForBits(16));
      reverb.Process(ch.data(), ch.data(), static_cast<int32_t>(n));
      *outs[c] = ch[n - 1];
    }
  };
}

// Frame I after 44,100 silent frames were put in front of frame 79,380,000 (from 0).
constexpr int64_t kSilenceAt = 79'380'000, kSilenceLength = 44'100;
FrameRule InsertSilenceRule() {
  return [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    if (i < kSilenceAt) {
      Frame(f, i, l, r);
    } else if (i < kSilenceAt + kSilenceLength) {
      l = r = 0;
    } else {
      Frame(f, i - kSilenceLength, l, r);
    }
  };
}

// Frame I after the dynamics with those values: each channel scaled by T over the mean magnitude
// of its window (the first window for the head, the last for the tail), read from the input.
FrameRule DynamicsRule() {
  const auto lv = editor::effects::DynLevels::For(44100, 16, 0.3f, 100, 3, kFrames);
  return [lv](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    const int64_t pos = i + 1;
    int64_t first = pos - lv.h + 1;
    if (pos <= lv.h) first = 1;
    if (pos > kFrames - (lv.W - lv.h)) first = kFrames - lv.W + 1;
    std::vector<int16_t> w(static_cast<size_t>(2 * lv.W));
    f.seekg(44 + (first - 1) * 4);
    f.read(reinterpret_cast<char*>(w.data()), static_cast<std::streamsize>(w.size() * 2));
    int64_t sums[2] = {0, 0};
    for (size_t k = 0; k < w.size(); ++k) sums[k % 2] += std::abs(static_cast<int32_t>(w[k]));
    Frame(f, i, l, r);
    int16_t* s[2] = {&l, &r};
    for (int c = 0; c < 2; ++c) {
      const auto mean = static_cast<int32_t>(std::nearbyint(static_cast<double>(sums[c]) / lv.W));
      if (mean < lv.C || mean == 0) continue;
      const float g = static_cast<float>(lv.T) / static_cast<float>(mean);
      *s[c] = lv.Limits.Clip(std::nearbyint(static_cast<double>(g) * *s[c]));
    }
  };
}

}  // namespace

int main(int argc, char** argv) {
  qvbench::PrintReverbWorst();
  const std::string sox = FindProgram("sox");
  if (sox.empty()) {
    std::cout << "SKIP bench_effects: sox is not installed\n";
    return 0;
  }
  const std::string root = qvbench::BenchTempDir();
  struct statvfs vfs {};
  if (::statvfs(root.c_str(), &vfs) != 0 || static_cast<int64_t>(vfs.f_bavail) * vfs.f_frsize < kRoom) {
    std::cout << "SKIP bench_effects: the temp folder has under 4 GB free\n";
    return 0;
  }
  QApplication app(argc, argv);
  const std::string program = root + "/program", instance = root + "/qv1", work = root + "/work";
  fs::create_directories(program);
  fs::create_directories(instance);
  fs::create_directories(work);
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>(program));
  platform::ui::Messages::Install(std::make_unique<FailingMessages>());
  editor::core::ErrorTrapOn = true;
  editor::effects::BindEffectCommands();
  editor::controls::TextQuestions::Install(std::make_unique<FixedAnswer>("20"));
  platform::ui::ModalPresenters<editor::effectdialogs::ChnMixModel>::Install(std::make_unique<AverageBoth>());
  platform::ui::ModalPresenters<editor::effectdialogs::DynCompModel>::Install(std::make_unique<DynamicsAnswer>());
  platform::ui::ModalPresenters<editor::effectdialogs::ReverbModel>::Install(std::make_unique<ReverbAnswer>());
  platform::ui::ModalPresenters<editor::effectdialogs::DelSilenModel>::Install(std::make_unique<DeleteSilenceAnswer>());
  platform::ui::ModalPresenters<editor::effectdialogs::InstSilenModel>::Install(std::make_unique<InsertSilenceAnswer>());
  editor::core::TempBaseFolder = root;
  editor::core::InstanceTempFolder = instance;
  editor::core::MemoryBudget = editor::core::ComputeMemoryBudget(platform::system::Current().Memory().totalBytes);
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, editor::core::MemoryBudget,
                                                                          editor::store::EditorStoreHooks()));
  editor::core::Settings().LastWaveDir = work;

  QWidget window;
  window.resize(700, 40);
  auto items = editor::controls::ui::MakeBottomPanelItems(&window);
  items.ProgressLbl->move(5, 10);
  items.ProgBarPic->move(70, 10);
  items.StatusGuidsLbl->move(5, 10);
  window.show();
  QApplication::processEvents();
  editor::controls::ui::CreateAppProgressBar(items);

  const std::string in = work + "/in.wav";
  fs::rename(qvbench::HourSineWav(), in);
  const std::string soxOut = work + "/sox.wav", out = work + "/out.wav";

  struct Effect {
    const char* operation;
    std::vector<std::string> soxEffect;
    const char* name;  // figure stem
    const char* soxName;  // the sox figure's stem
    const char* item;  // the menu item of a command other than the volume changes
    FrameRule rule;
    int64_t frames = kFrames;  // out.wav's length
    std::function<void()> prepare = {};  // run before the editor's span
    int64_t selectAt = 0;  // a point selection (from 1) instead of the whole file
    std::vector<int64_t> extra = {};  // frames checked beside the spread ones
  };
  const auto limits = editor::effects::SampleLimits::ForBits(16);
  // Both channels of the hour WAV peak at 16000.
  const float maximize = editor::effects::FactorsForPeak(1, 1, 16000, 16).Start;
  const Effect effects[] = {
      {"Fade In", {"fade", "t", "3600"}, "fade", "fade", "", GainRule(0.0f, 1.0f)},
      {"Chg. Vol. 50%", {"vol", "0.5"}, "vol", "vol", "", GainRule(0.5f, 0.5f)},
      {"Maximize", {"gain", "-en"}, "maximize", "gain", "Volume_Maximize_Mnu", GainRule(maximize, maximize)},
      {"Dynamic Compress/Expand", {"compand", "0.3,1", "6:-70,-60,-20", "-5", "-90", "0.2"}, "dyncomp", "compand",
       "Volume_DynComp_Mnu", DynamicsRule()},
      {"Invert", {"vol", "-1"}, "invert", "invert", "Wave_Invert_Mnu",
       [limits](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         Frame(f, i, l, r);
         editor::effects::InvertRun(&l, 1, limits);
         editor::effects::InvertRun(&r, 1, limits);
       }},
      {"Reverse", {"reverse"}, "reverse", "reverse", "Wave_Reverse_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) { Frame(f, kFrames - 1 - i, l, r); }},
      {"Move Up/Dn", {"dcshift", "0.2"}, "move_up", "dcshift", "Wave_MoveUpDown_Mnu",
       [limits](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         Frame(f, i, l, r);
         editor::effects::OffsetRun(&l, 1, 6553, limits);
         editor::effects::OffsetRun(&r, 1, 6553, limits);
       }},
      {"Interchange Left-Right", {"remix", "2", "1"}, "interchange", "swap", "Interchange_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) { Frame(f, i, r, l); }},
      {"Interchange Left-Right", {"remix", "1v0.5,2v0.5", "1v0.5,2v0.5"}, "channel_mix", "remix_avg", "ChannelMixMnu",
       [limits](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         int16_t a = 0, b = 0;
         Frame(f, i, a, b);
         editor::effects::MixRun(editor::effects::MixSource::Average, &a, &b, &l, 1, limits);
         r = l;
       }},
      {"Equalize", qvbench::SoxEqualizer8(), "eq8", "equalizer", "EqualizeCommand(0)", qvbench::Equalize8Rule()},
      {"Echo", qvbench::SoxEcho5(), "echo", "echo", "EchoCommand", qvbench::EchoRule(), qvbench::kEchoFrames},
      {"Sine", {"synth", "3600", "sine", "200/1000"}, "sine", "synth_sine", "GenerateSineCommand",
       qvbench::SineRule(22937)},
      {"Modulate", {"synth", "3600", "sine", "amod", "200/1000"}, "modulate", "synth_amod", "ModulateCommand",
       qvbench::ModulateRule()},
      {"Noise", {"synth", "3600", "brownnoise"}, "noise", "brownnoise", "GenerateNoiseCommand", qvbench::NoiseRule(),
       kFrames, [] { qvbench::PrepareNoise(); }},
      {"Reverb", {"reverb"}, "reverb", "reverb", "Reverb_Mnu", ReverbRule(), kFrames,
       [] { platform::ui::Randoms::Install(std::make_unique<HalfRandom>()); }},
      // The sine holds no quiet stretch: the result is the input.
      {"Delete Silence", {"silence", "-l", "1", "0.1", "1%", "-1", "0.1", "1%"}, "delete_silence", "silence",
       "DeleteSilence_Mnu", [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) { Frame(f, i, l, r); }},
      {"Insert Silence", {"pad", "1@1800"}, "insert_silence", "pad", "Generate_InstSilen_Mnu", InsertSilenceRule(),
       kFrames + kSilenceLength, {}, kSilenceAt + 1,
       {kSilenceAt - 1, kSilenceAt, kSilenceAt + kSilenceLength - 1, kSilenceAt + kSilenceLength}},
  };
  qvbench::InstallFilterAnswers();
  // QV_BENCH_ONLY=eq8,echo: only the rows of these stems (and no reported rows unless "report").
  const auto wanted = [](const std::string& stem) { return RowWanted(stem); };
  for (const auto& e : effects) {
    if (!wanted(e.name)) continue;
    fs::remove(soxOut);
    fs::remove(out);
    ::sync();
    ReadOnce(in);
    std::vector<std::string> args{in, soxOut};
    args.insert(args.end(), e.soxEffect.begin(), e.soxEffect.end());
    const double soxMs = RunSoxMs(sox, args, soxOut);
    if (soxMs < 0) {
      std::cout << "SKIP bench_effects: sox failed\n";
      return 0;
    }
    fs::remove(soxOut);
    ::sync();
    // Each row starts with the default random source; a row's preparation may replace it.
    platform::ui::Randoms::Install(platform::ui::Random::MakeDefault());
    if (e.prepare) e.prepare();
    const Span span = EditorSpan(work, e.operation, out, e.item,
                                 e.selectAt ? SpanInput{"in.wav", static_cast<int32_t>(e.selectAt),
                                                        static_cast<int32_t>(e.selectAt)}
                                            : SpanInput{});
    std::string why;
    if (span.ms < 0 || !qvbench::ExpectedTitle.empty()) {
      std::cout << "FAIL bench_effects: " << e.operation << ": "
                << (span.ms < 0 ? "the save failed" : "the closing message did not appear") << "\n";
      return 1;
    }
    if (!CheckOutput(in, out, e.rule, why, e.frames, e.extra)) {
      std::cout << "FAIL bench_effects: " << e.operation << ": " << (span.ms < 0 ? "the save failed" : why) << "\n";
      return 1;
    }
    const std::string stem = e.name;
    qvbench::PrintComparison(stem + "_save_1h_ratio", stem + "_save_1h_ms", span.ms, "sox_" + std::string(e.soxName) + "_1h_ms", soxMs,
                             "ms");
    if (stem == "fade") {
      qvbench::PrintFigure("fade_save_1h_read_mb", Mib(span.io.rchar), "MiB");
      qvbench::PrintFigure("fade_save_1h_write_mb", Mib(span.io.wchar), "MiB");
    }
    if (stem == "interchange" || stem == "insert_silence")
      qvbench::PrintFigure(stem + "_save_1h_write_mb", Mib(span.io.wchar), "MiB");
    if (stem == "eq8") {
      qvbench::PrintFigure("eq8_save_1h_read_mb", Mib(span.io.rchar), "MiB");
      qvbench::PrintFigure("eq8_save_1h_write_mb", Mib(span.io.wchar), "MiB");
    }
  }
  // The rows without a sox counterpart, each over a file of its own.
  const bool reported = !wanted("report") || qvbench::RunFilterReportRows(
      root, [](const std::string& folder, const std::string& operation, const std::string& action) {
        return EditorSpan(folder, operation, folder + "/out.wav", action).ms;
      });
  if (!reported) return 1;
  fs::remove(out);
  if (RunFormatRows(sox, work, in) != 0) return 1;
  if (RunSpectralRows(sox, work, in, program) != 0) return 1;
  fs::remove(in);
  editor::core::ResetMonkSlots();
  editor::store::InstallStore(nullptr);
  return 0;
}
