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
#include "SaveOverRows.h"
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
#include "editor/effects/VolumeCommand.h"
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

// Any message box fails its row and so ends the run, except the one box titled ExpectedTitle
// when a row sets it; questions are answered Yes. The box is answered OK, so the command or save
// that showed it ends on its own error path and the row ends cleanly.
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
    std::cout << "FAIL bench_effects: a message box appeared: " << title << ": " << text << std::endl;
    MessageBoxFailed = true;
    return platform::ui::MsgAnswer::Ok;
  }
};

// The output's frame count from its data chunk, and 1000 spread frames checked against Gains.
// What out.wav's frame I should hold, read from in.wav.
using FrameRule = std::function<void(std::ifstream& in, int64_t i, int16_t& l, int16_t& r)>;

// The references below are written here from the effects' rules, apart from the editor's code:
// nearest() rounds halves to even, every result is clipped to −32768..32767.
int16_t Clip16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }
double Nearest(double v) { return std::nearbyint(v); }

// A gain going linearly from Start at the first frame towards End one frame after the last:
// frame i is multiplied by Start + i × (End − Start) / N, Start and End single precision.
FrameRule GainRule(float start, float end) {
  const double step = (static_cast<double>(end) - static_cast<double>(start)) / static_cast<double>(kFrames);
  return [start, step](std::ifstream& in, int64_t i, int16_t& l, int16_t& r) {
    Frame(in, i, l, r);
    const double gain = static_cast<double>(start) + step * static_cast<double>(i);
    l = Clip16(Nearest(gain * l));
    r = Clip16(Nearest(gain * r));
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

// Frame I after the reverb of "0.3", "30" with every draw 0.5: taps every s = nearest(0.005 ×
// 44100 / 0.3) frames, K = nearest(nearest(0.3 × 44100) / s) of them, tap i at nearest(0.5 × s +
// s × i − 1) with the gain 0.1 × sin((K − i) / K × π / 2); each channel adds its taps to the
// input frame in order, rounding after every one (single precision), and is clipped once.
FrameRule ReverbRule() {
  const float c = 30.0f / 100.0f;
  const auto spacing = static_cast<int32_t>(Nearest(0.005 * 44100 / static_cast<double>(c)));
  const auto k = static_cast<int32_t>(Nearest(Nearest(static_cast<double>(0.3f) * 44100) / spacing));
  std::vector<int32_t> offsets;
  std::vector<float> gains;
  for (int32_t i = 1; i <= k; ++i) {
    offsets.push_back(static_cast<int32_t>(
        Nearest(static_cast<double>(0.5f * static_cast<float>(spacing) + static_cast<float>(spacing * i - 1)))));
    gains.push_back(static_cast<float>(0.1 * std::sin(static_cast<double>(k - i) / k * M_PI / 2)));
  }
  return [offsets, gains](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    int16_t* outs[2] = {&l, &r};
    float y[2];
    int16_t a = 0, b = 0;
    Frame(f, i, a, b);
    y[0] = a;
    y[1] = b;
    for (size_t t = 0; t < offsets.size(); ++t) {
      if (i - offsets[t] < 0) continue;
      Frame(f, i - offsets[t], a, b);
      y[0] = std::nearbyint(static_cast<float>(a) * gains[t] + y[0]);
      y[1] = std::nearbyint(static_cast<float>(b) * gains[t] + y[1]);
    }
    for (int c2 = 0; c2 < 2; ++c2) *outs[c2] = Clip16(y[c2]);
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

// Frame I after the dynamics with those values: windows of W = nearest(0.3 × 44100) frames,
// the frame at h = nearest(W / 2) within its window (the first window for the head, the last for
// the tail), target T = nearest(100 % × 32767 / 2 × 0.75) and cut-off C = nearest(3 % × …); each
// channel is scaled by T over the nearest mean magnitude of its window (single precision) unless
// that mean is below C or 0.
FrameRule DynamicsRule() {
  const auto W = static_cast<int64_t>(Nearest(static_cast<double>(0.3f) * 44100));
  const auto h = static_cast<int64_t>(Nearest(W / 2.0));
  const auto T = static_cast<int32_t>(Nearest(100 / 100.0 * 32767.0 / 2 * 0.75));
  const auto C = static_cast<int32_t>(Nearest(3 / 100.0 * 32767.0 / 2 * 0.75));
  return [W, h, T, C](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
    const int64_t pos = i + 1;
    int64_t first = pos - h + 1;
    if (pos <= h) first = 1;
    if (pos > kFrames - (W - h)) first = kFrames - W + 1;
    std::vector<int16_t> w(static_cast<size_t>(2 * W));
    f.seekg(44 + (first - 1) * 4);
    f.read(reinterpret_cast<char*>(w.data()), static_cast<std::streamsize>(w.size() * 2));
    int64_t sums[2] = {0, 0};
    for (size_t k = 0; k < w.size(); ++k) sums[k % 2] += std::abs(static_cast<int32_t>(w[k]));
    Frame(f, i, l, r);
    int16_t* s[2] = {&l, &r};
    for (int c = 0; c < 2; ++c) {
      const auto mean = static_cast<int32_t>(Nearest(static_cast<double>(sums[c]) / static_cast<double>(W)));
      if (mean < C || mean == 0) continue;
      const float g = static_cast<float>(T) / static_cast<float>(mean);
      *s[c] = Clip16(Nearest(static_cast<double>(g) * *s[c]));
    }
  };
}

}  // namespace

int main(int argc, char** argv) {
  std::cout << std::unitbuf;  // every line, a FAIL line above all, is out as soon as it is printed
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
  // However the run ends, the documents and the store go before the program's statics do.
  struct Teardown {
    ~Teardown() {
      editor::core::ResetMonkSlots();
      editor::store::InstallStore(nullptr);
    }
  } teardown;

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
  // Both channels of the hour WAV peak at 16000: the gain that brings that peak to full scale.
  const auto maximize = static_cast<float>(1.0 / (16000.0 / 32767.0));
  const Effect effects[] = {
      {"Fade In", {"fade", "t", "3600"}, "fade", "fade", "", GainRule(0.0f, 1.0f)},
      {"Chg. Vol. 50%", {"vol", "0.5"}, "vol", "vol", "", GainRule(0.5f, 0.5f)},
      {"Maximize", {"gain", "-en"}, "maximize", "gain", "Volume_Maximize_Mnu", GainRule(maximize, maximize)},
      {"Dynamic Compress/Expand", {"compand", "0.3,1", "6:-70,-60,-20", "-5", "-90", "0.2"}, "dyncomp", "compand",
       "Volume_DynComp_Mnu", DynamicsRule()},
      {"Invert", {"vol", "-1"}, "invert", "invert", "Wave_Invert_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         Frame(f, i, l, r);
         l = Clip16(-static_cast<double>(l));
         r = Clip16(-static_cast<double>(r));
       }},
      {"Reverse", {"reverse"}, "reverse", "reverse", "Wave_Reverse_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) { Frame(f, kFrames - 1 - i, l, r); }},
      {"Move Up/Dn", {"dcshift", "0.2"}, "move_up", "dcshift", "Wave_MoveUpDown_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         // 20 % of full scale: nearest(0.2 × 32767) = 6553.
         const double up = Nearest(static_cast<double>(20.0f / 100.0f * 32767.0f));
         Frame(f, i, l, r);
         l = Clip16(l + up);
         r = Clip16(r + up);
       }},
      {"Interchange Left-Right", {"remix", "2", "1"}, "interchange", "swap", "Interchange_Mnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) { Frame(f, i, r, l); }},
      {"Interchange Left-Right", {"remix", "1v0.5,2v0.5", "1v0.5,2v0.5"}, "channel_mix", "remix_avg", "ChannelMixMnu",
       [](std::ifstream& f, int64_t i, int16_t& l, int16_t& r) {
         int16_t a = 0, b = 0;
         Frame(f, i, a, b);
         l = r = Clip16(Nearest((a + b) / 2.0));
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
    PrintRow(stem, "_1h", span, e.soxName, soxMs);
    if (stem == "fade" || stem == "eq8") qvbench::PrintFigure(stem + "_save_1h_read_mb", Mib(span.io.rchar), "MiB");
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
  if (RunSaveOverRows(work, in) != 0) return 1;
  fs::remove(in);
  return 0;
}
