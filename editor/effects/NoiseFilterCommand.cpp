/*
 * Measures a noise profile from one selection and later filters another with it. The two steps are
 * separate commands: the first leaves its profile with the FFT module, and the second asks that
 * module whether the profile fits the document before it builds one filter per selected channel
 * and lets RunEffect drive them. Both steps take their frame size from the same setting.
 */
#include "editor/effects/NoiseFilterCommand.h"

#include <optional>
#include <string>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/Settings.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/algorithms/FFTDrelkoMod.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::effects {

namespace {

using editor::store::BlkCarrBuffClass;

void Say(const std::string& text) { platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok); }

// Tells the user and returns false when n samples do not fill a single frame; exactly one frame is
// enough.
bool LongEnough(int64_t n, int32_t frame) {
  if (n >= frame) return true;
  Say("Selected length is not sufficient for the sample size " + std::to_string(frame));
  return false;
}

// The reader holds a reference to the buffer, so the buffer has to outlive every filter or
// measurement that uses the reader.
SampleReader ReaderOf(BlkCarrBuffClass& buffer) {
  return [&buffer](int64_t pos, int16_t* dest, int32_t count) {
    buffer.QuickBuffGet(static_cast<int32_t>(pos), dest, count);
  };
}

void DefineNoise(editor::store::FileMemoClass& doc, int32_t frame) {
  const CommandRow& row = FindCommand("NoiseFilterCommand", 0);
  int32_t start = 0, end = 0, channel = 0;
  if (!editor::core::ConfirmSelection(start, end, channel, row.Need, row.OperationName)) return;
  if (!LongEnough(int64_t{end} - start + 1, frame)) return;
  const int32_t rate = doc.WavFmtFreq;
  // The cut starts above 20.1 seconds, not 20: at 44100 Hz, 886000 samples (20.09 s) are measured
  // whole, while 900000 are cut to 882000. The end is inclusive, hence the - 1.
  if (static_cast<float>(end - start + 1) / static_cast<float>(rate) > 20.1f) {
    Say("You have selected a long noise,\nOnly first 20 seconds will be used to define the noise.");
    end = start + 20 * rate - 1;
  }
  Hourglass();
  std::unique_ptr<BlkCarrBuffClass> left, right;
  doc.WaveCollectData(start, end, channel, left, right);
  BlkCarrBuffClass& measured = channel == 2 ? *right : *left;
  FftNoiseProfile(frame, measured.WaveINos, ReaderOf(measured), doc.WavFmtBits, rate);
  NormalPointer();
}

}  // namespace

int32_t NoiseFrameSize() {
  const std::string setting = editor::core::GetIniValue("General", "NoiseSampleSize", "2");
  if (setting == "1") return 1024;
  if (setting == "3") return 4096;
  return 2048;
}

void NoiseFilterCommand(int32_t mode) {
  auto* doc = CurrentDocument();
  if (!doc) return;
  const int32_t frame = NoiseFrameSize();
  if (mode == 0) {
    DefineNoise(*doc, frame);
    return;
  }
  // The current frame size is part of the check, along with bits and rate, so the setting matters
  // here as well as when the noise is measured.
  if (!FftProfileMatches(doc->WavFmtBits, doc->WavFmtFreq, frame)) {
    Say("Please define the noise first. That is :\nSelect a small portion with only noise\n"
        "and use the command 'Choose Pure Noise'");
    return;
  }
  std::optional<FftNoiseFilter> filters[2];
  EffectSteps steps;
  steps.Ask = [&](FrameRun& run) { return LongEnough(run.N, frame); };
  steps.Prepare = [&](FrameRun& run) {
    if (run.LeftSelected()) filters[0].emplace(run.Left->WaveINos, ReaderOf(*run.Left));
    if (run.RightSelected()) filters[1].emplace(run.Right->WaveINos, ReaderOf(*run.Right));
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    // Relies on Prepare having filled the slot of this channel.
    filters[channel - 1]->Apply(samples, count, index0);
  };
  RunEffect(FindCommand("NoiseFilterCommand", 1), steps);
}

}  // namespace editor::effects
