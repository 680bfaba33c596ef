/*
 * Carries out the equalizer, echo, sine, modulation and noise commands by filling an EffectSteps
 * with lambdas and handing it to RunEffect. The lambdas capture locals by reference, which works
 * because RunEffect calls them before it returns. Dialog answers travel from the asking step to
 * the computation through such locals (the two frequencies) or through shared objects (the band
 * curve, the echo parameters). Compute builds new buffers and moves them into run.Left and
 * run.Right; RunEffect then writes these to the document, so no command here writes it itself.
 */
#include "editor/effects/FilterCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "editor/core/base/Numbers.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effectdialogs/EntFrqModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/EchoBuffer.h"
#include "editor/effects/algorithms/ToneBuffers.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

constexpr int32_t kSineHelp = 650;
constexpr int32_t kModulateHelp = 560;

// Puts the results of the selected channels in place of the collected ones.
template <class Rule>
void EachChannel(FrameRun& run, Rule rule) {
  // Rule gets the owning pointer itself, not the buffer, so that it can put a new buffer in its
  // place.
  if (run.LeftSelected()) rule(run.Left);
  if (run.RightSelected()) rule(run.Right);
}

// A new channel buffer with copies of Source's blocks.
std::unique_ptr<BlkCarrBuffClass> CopyOf(BlkCarrBuffClass& source) {
  std::vector<int32_t> blocks;
  source.BuffBlocksGetCopy(blocks);
  // The copy is created on the source's own store, because the block list taken from the source is
  // handed to it.
  auto copy = std::make_unique<BlkCarrBuffClass>(source.Store());
  copy->BuffBlocksPutFresh(blocks);
  return copy;
}

// The frequency entry with one command's remembered texts: the dialog again (no message) until
// both frequencies lie in 2..20000 Hz or it is cancelled; the entries change only on acceptance.
bool AskFrequencies(std::string& text1, std::string& text2, int32_t& useTwo, int32_t help, int32_t& f1, int32_t& f2) {
  editor::effectdialogs::EntFrqModel model;
  model.HelpContextID = help;
  model.UseTwoChk = useTwo == 1 ? 1 : 0;
  model.EnterFrqTxt[1] = text1;
  // With the box unticked the second field starts with the first text, whatever second text was
  // remembered.
  model.EnterFrqTxt[2] = model.UseTwoChk ? text2 : text1;
  const auto read = [](const std::string& text) {
    // The range test sees the rounded number: 1.5 becomes 2 and is accepted, and 20000.5 becomes
    // 20000.
    return editor::core::ToInt32HalfEven(editor::core::LeadingNumber(text, {true}).value);
  };
  // The same model is shown again after a rejected entry, so the dialog is not set back to the
  // remembered texts.
  for (;;) {
    // Without this reset, the OK of a rejected round would still be set when the next round is
    // cancelled.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return false;
    const std::string first = model.EnterFrqTxt[1];
    // One frequency is treated as two equal ones, so f2 equals f1, and on acceptance text2 is
    // remembered as the first text too.
    const std::string second = model.UseTwoChk == 1 ? model.EnterFrqTxt[2] : first;
    f1 = read(first);
    f2 = read(second);
    if (f1 < 2 || f1 > 20000 || f2 < 2 || f2 > 20000) continue;
    text1 = first;
    text2 = second;
    useTwo = model.UseTwoChk;
    return true;
  }
}

// The echo's disk estimate: the selection plus the largest delay with half the variation, in
// 64 bits; a length past the 32-bit range is an overflow.
int64_t EchoEstimate(int64_t selection, int32_t rate, const editor::effectdialogs::EchoParams& p) {
  // Example with a selection of 8000 at rate 8000, FirstDelay 0.5, NextDelay 0.25, DelayVariation
  // 50 and 3 repeats: the delays are 0.5, 0.8125 and 1.0625 seconds, so the lengths are 12000,
  // 14500 and 16500, and 16500 is returned.
  int64_t largest = 0;
  for (int32_t k = 1; k <= p.Repeats; ++k) {
    float e = p.FirstDelay;
    if (k >= 2)
      e = p.FirstDelay + p.NextDelay * static_cast<float>(k - 1) +
          p.NextDelay * (static_cast<float>(p.DelayVariation) / 100.0f) * 0.5f;
    largest = std::max(largest, selection + static_cast<int64_t>(std::nearbyint(static_cast<double>(e) * rate)));
  }
  // RunEffect calls this estimate inside its try block and before it collects the selection, so
  // the error ends the command through the row's error path with the document unchanged.
  if (largest > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
  return largest;
}

}  // namespace

void EqualizeCommand(int32_t mode) {
  const CommandRow& row = FindCommand("EqualizeCommand", mode);
  auto& curve = editor::equalizer::SharedBandGainCurve();
  EffectSteps steps;
  steps.Ask = [&](FrameRun&) {
    // The curve is shared and may still hold an earlier run's bands. Emptying it first lets the
    // band count below tell whether this dialog supplied a curve.
    curve.Clear();
    if (mode == 0) {
      editor::equalizer::EqualizerModel model;
      model.SetWorkingMode(0, false);
      model.IsBatchProcess = false;
      platform::ui::ShowModal(model);
    } else {
      editor::equalizer::BandPassModel model;
      model.Load();
      model.IsBatchProcess = false;
      platform::ui::ShowModal(model);
    }
    return curve.BandCount >= 2;
  };
  steps.Compute = [&](FrameRun& run) {
    const int32_t rate = run.Doc->WavFmtFreq, bits = run.Doc->WavFmtBits;
    if (run.LeftSelected() && run.RightSelected()) {
      std::unique_ptr<BlkCarrBuffClass> left, right;
      // The results need buffers of their own because the collected ones are still being read;
      // they change places only after the call. Share() is 0.5 here, the part of one channel
      // rather than of the pair.
      EqualizeBuffers(*run.Left, *run.Right, rate, bits, curve, left, right, run.Share());
      run.Left = std::move(left);
      run.Right = std::move(right);
      return;
    }
    EachChannel(run, [&](std::unique_ptr<BlkCarrBuffClass>& channel) {
      std::unique_ptr<BlkCarrBuffClass> out;
      EqualizeBuffer(*channel, rate, bits, curve, out, run.Share());
      channel = std::move(out);
    });
  };
  RunEffect(row, steps);
}

void EchoCommand() {
  const CommandRow& row = FindCommand("EchoCommand");
  auto& params = editor::effectdialogs::SharedEchoParams();
  EffectSteps steps;
  // The dialog has to come before the disk check, since the echo's length depends on its answers.
  // ExtraLength and Compute read params through a reference and so see the values as they stand
  // after the dialog.
  steps.AskFirst = [&](FrameRun&) {
    editor::effectdialogs::EchoModel model;
    model.Load();
    platform::ui::ShowModal(model);
    model.Unload();
    return model.OkClicked;
  };
  steps.ExtraLength = [&](const FrameRun& run) { return EchoEstimate(run.N, run.Doc->WavFmtFreq, params); };
  steps.Compute = [&](FrameRun& run) {
    const int32_t rate = run.Doc->WavFmtFreq, bits = run.Doc->WavFmtBits;
    // The echo's length (both channels draw the same delays); the audio after the selection over
    // that length, up to the file's end, lies under the echoes' tail.
    const int32_t length = PlanEcho(static_cast<int32_t>(run.N), rate, params).OutLength;
    const int32_t fileEnd = std::max(run.Doc->LeftLength(), run.Doc->RightLength());
    // Example: selection 1001 to 2000, echo length 1500 and file end 2200 give min(2500, 2200) =
    // 2200, so samples 2001 to 2200 are collected below. The sum is formed in 64 bits so that it
    // cannot overflow before the cut to the file's end.
    const int32_t newEnd = static_cast<int32_t>(std::min<int64_t>(int64_t{run.SelStart} + length - 1, fileEnd));
    std::unique_ptr<BlkCarrBuffClass> afterLeft, afterRight;
    if (newEnd > run.SelEnd) {
      run.Doc->WaveCollectData(run.SelEnd + 1, newEnd, run.WorkChn, afterLeft, afterRight);
    } else {
      // The echo lambda dereferences its second argument, so an empty buffer must exist even when
      // nothing after the selection is needed.
      afterLeft = std::make_unique<BlkCarrBuffClass>();
      afterRight = std::make_unique<BlkCarrBuffClass>();
    }
    auto echo = [&](std::unique_ptr<BlkCarrBuffClass>& channel, std::unique_ptr<BlkCarrBuffClass>& after) {
      std::unique_ptr<BlkCarrBuffClass> out;
      EchoOverInput(*channel, *after, rate, bits, params, out, run.Share());
      channel = std::move(out);
    };
    if (run.LeftSelected()) echo(run.Left, afterLeft);
    if (run.RightSelected()) echo(run.Right, afterRight);
    // Both channels drew the same delays, so their lengths agree unless the selection found one
    // channel shorter; the shorter one is evened out.
    if (run.LeftSelected() && run.RightSelected() && run.Left->WaveINos != run.Right->WaveINos) {
      const int32_t n = std::max(run.Left->WaveINos, run.Right->WaveINos);
      run.Left->ReDimSize(n);
      run.Right->ReDimSize(n);
    }
  };
  RunEffect(row, steps);
}

void GenerateSineCommand() {
  const CommandRow& row = FindCommand("GenerateSineCommand");
  // Set by AskFirst and read by Compute. AskFrequencies may also leave rejected values here, but
  // then it returns false or asks again, so Compute sees accepted ones only.
  int32_t f1 = 0, f2 = 0;
  EffectSteps steps;
  steps.AskFirst = [&](FrameRun&) {
    auto& last = LastEntries();
    // The defaults must be in the record before its texts are passed on, or the first dialog of a
    // session would open with empty fields.
    last.SineOffered();
    return AskFrequencies(last.SineFreq1Text, last.SineFreq2Text, last.SineUseTwo, kSineHelp, f1, f2);
  };
  steps.Compute = [&](FrameRun& run) {
    // Both amplitudes are about 70 % of full scale: 89 of 127 for 8 bits, 22937 of 32767
    // otherwise.
    const int32_t amp = run.Doc->WavFmtBits == 8 ? 89 : 22937;
    // Both channels get the same tone: made once (with the bar share of both), its blocks copied.
    const float share = run.WorkChn == 0 ? 2 * run.Share() : run.Share();
    std::unique_ptr<BlkCarrBuffClass> tone;
    SineSweepBuffer(tone, static_cast<int32_t>(run.N), amp, f1, f2, run.Doc->WavFmtFreq, share);
    EachChannel(run, [&](std::unique_ptr<BlkCarrBuffClass>& channel) { channel = CopyOf(*tone); });
  };
  RunEffect(row, steps);
}

void ModulateCommand() {
  const CommandRow& row = FindCommand("ModulateCommand");
  int32_t f1 = 0, f2 = 0;
  EffectSteps steps;
  steps.AskFirst = [&](FrameRun&) {
    auto& last = LastEntries();
    last.ModulateOffered();
    return AskFrequencies(last.ModulateFreq1Text, last.ModulateFreq2Text, last.ModulateUseTwo, kModulateHelp, f1,
                          f2);
  };
  steps.Compute = [&](FrameRun& run) {
    std::unique_ptr<BlkCarrBuffClass> modulator;
    // The modulator is made once and used for both channels. It takes the first 0.2 of the bar,
    // which leaves 0.8 for one channel or 0.4 for each of two.
    SineSweepBuffer(modulator, static_cast<int32_t>(run.N), kModulatorAmp, f1, f2, run.Doc->WavFmtFreq, 0.2f);
    const float share = run.WorkChn == 0 ? 0.4f : 0.8f;
    if (run.LeftSelected() && run.RightSelected()) {
      std::unique_ptr<BlkCarrBuffClass> left, right;
      ModulateBuffers(*modulator, *run.Left, *run.Right, run.Doc->WavFmtBits, left, right, share);
      run.Left = std::move(left);
      run.Right = std::move(right);
      return;
    }
    EachChannel(run, [&](std::unique_ptr<BlkCarrBuffClass>& channel) {
      std::unique_ptr<BlkCarrBuffClass> out;
      ModulateBuffer(*modulator, *channel, run.Doc->WavFmtBits, out, share);
      channel = std::move(out);
    });
  };
  RunEffect(row, steps);
}

void GenerateNoiseCommand() {
  const CommandRow& row = FindCommand("GenerateNoiseCommand");
  EffectSteps steps;
  steps.Compute = [&](FrameRun& run) {
    std::unique_ptr<BlkCarrBuffClass> noise;
    NoiseWalkBuffer(noise, static_cast<int32_t>(run.N), run.Doc->WavFmtBits);
    // The curve that shapes the noise when it is filtered; the walk itself is written unfiltered.
    std::vector<int32_t> curve;
    // The eight values fall from 50 in steps of 12.5, with halves rounded to the even number: 50,
    // 38, 25, 12, 0, -12, -25, -38.
    for (int32_t m = 1; m <= 8; ++m)
      curve.push_back(editor::core::ToInt32HalfEven((8.0 - m + 1) / 8.0 * 100.0 - 50.0));
    // This replaces whatever curve the last equalizer run left in the shared object.
    editor::equalizer::SharedBandGainCurve().Set(curve);
    EachChannel(run, [&](std::unique_ptr<BlkCarrBuffClass>& channel) { channel = CopyOf(*noise); });
  };
  // The message depends on the result, so a cancelled, refused or failed run does not claim that
  // noise was generated.
  if (RunEffect(row, steps))
    platform::ui::MsgBox("Noise Generated with all frequencies.\r\nUse Equalizer effect on it, to choose as needed.",
                         platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Noise Generated");
}

}  // namespace editor::effects
