/*
 * Scales the selected channels until their peaks meet a target, as callbacks handed to RunEffect.
 * The target comes from a table by mode or from a typed entry. Measure reads the selected channels
 * to their ends and turns each peak into a GainRamp, which InPlace then applies block by block.
 * The callbacks share the local targets and ramps, so Measure has to run before the first InPlace.
 */
#include "editor/effects/MaximizeCommand.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/VolumeCommand.h"
#include "editor/effects/algorithms/GainRamp.h"
#include "editor/effects/algorithms/PeakScale.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::effects {

namespace {

constexpr const char* kPrompt =
    "Enter new volume as percentage of maximum Volume.\r\n"
    "You can enter two values (Start and End values) using ~ to seperate, (i.e.: 120~10)";

// Gives the target as a fraction, 1 being full scale: mode 14 picks kTargets[3], so 0.85 at both
// ends. Modes without a fixed target, 0 among them, yield nothing.
std::optional<VolumeGains> FixedTargets(int32_t mode) {
  static constexpr float kTargets[] = {2.00f, 1.60f, 1.20f, 0.85f, 0.70f, 0.50f, 0.25f};
  if (mode == 3 || mode == 21) return VolumeGains{1, 1};
  if (mode >= 11 && mode <= 17) return VolumeGains{kTargets[mode - 11], kTargets[mode - 11]};
  return std::nullopt;
}

// The largest magnitude of Buffer, read without loading its blocks; the bar goes from Base to
// Base + Share over the pass.
int32_t BufferPeak(const editor::store::BlkCarrBuffClass& buffer, editor::core::ProgressDisplay* progress, float base,
                   float share) {
  constexpr int32_t kChunk = 100000;
  std::vector<int16_t> chunk(kChunk);
  int32_t peak = 0;
  const int32_t length = buffer.WaveINos;
  // Positions count from 1. A length of 250000 is read at 1, 100001 and 200001, the last time with
  // a count of 50000.
  for (int32_t pos = 1; pos <= length; pos += kChunk) {
    const int32_t count = std::min(kChunk, length - pos + 1);
    const_cast<editor::store::BlkCarrBuffClass&>(buffer).QuickBuffGet(pos, chunk.data(), count);
    // The peak so far goes in again, so the result carries over from chunk to chunk.
    peak = PeakOf(chunk.data(), count, peak);
    if (progress) progress->Set(base + share * static_cast<float>(pos - 1 + count) / static_cast<float>(length));
  }
  return peak;
}

// The peaks of both channels in one pass: the frames a stereo source file holds for both are read
// once.
void StereoPeaks(editor::store::BlkCarrBuffClass& left, editor::store::BlkCarrBuffClass& right,
                 editor::core::ProgressDisplay* progress, float share, int32_t peaks[2]) {
  constexpr int32_t kChunk = 100000;
  std::vector<int16_t> l(kChunk), r(kChunk);
  peaks[0] = peaks[1] = 0;
  const int32_t length = std::max(left.WaveINos, right.WaveINos);
  for (int32_t pos = 1; pos <= length; pos += kChunk) {
    const int32_t count = std::min(kChunk, length - pos + 1);
    // The chunks are reused, so they are cleared first: where a read leaves samples unwritten, the
    // previous chunk's values would otherwise count towards the peak.
    std::fill_n(l.data(), count, int16_t{0});
    std::fill_n(r.data(), count, int16_t{0});
    left.QuickBuffGetStereo(right, pos, l.data(), r.data(), count);
    peaks[0] = PeakOf(l.data(), count, peaks[0]);
    peaks[1] = PeakOf(r.data(), count, peaks[1]);
    if (progress) progress->Set(share * static_cast<float>(pos - 1 + count) / static_cast<float>(length));
  }
}

}  // namespace

void MaximizeCommand(int32_t mode) {
  const CommandRow& row = FindCommand("MaximizeCommand", mode);
  VolumeGains targets;
  if (auto fixed = FixedTargets(mode)) targets = *fixed;
  // Indexed by channel - 1; a channel that is not selected keeps an empty slot.
  std::optional<GainRamp> ramps[2];
  EffectSteps steps;
  if (mode == 0)
    steps.Ask = [&](FrameRun&) {
      auto& last = LastEntries();
      last.MaximizeTextOffered();
      return AskGainEntry(kPrompt, last.MaximizeText, targets);
    };
  steps.Measure = [&](FrameRun& run) {
    const int32_t bits = run.Doc->WavFmtBits;
    const float share = run.Share() * 0.5f;
    int32_t peaks[2] = {0, 0};
    if (run.LeftSelected() && run.RightSelected())
      StereoPeaks(*run.Left, *run.Right, run.Progress, 0.5f, peaks);
    else if (run.LeftSelected())
      peaks[0] = BufferPeak(*run.Left, run.Progress, 0, share);
    else
      peaks[1] = BufferPeak(*run.Right, run.Progress, 0, share);
    for (int32_t channel : {1, 2}) {
      const bool selected = channel == 1 ? run.LeftSelected() : run.RightSelected();
      if (!selected) continue;
      const auto& buffer = channel == 1 ? *run.Left : *run.Right;
      // Each channel uses its own peak: with a full-scale target, a channel peaking at half scale
      // is roughly doubled and one at a quarter roughly quadrupled, so the balance between them
      // can shift.
      const PeakFactors f = FactorsForPeak(targets.Start, targets.End, peaks[channel - 1], bits);
      ramps[channel - 1].emplace(f.Start, f.End, buffer.WaveINos, SampleLimits::ForBits(bits));
    }
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    ramps[channel - 1]->Apply(samples, count, index0);
  };
  RunEffect(row, steps);
}

}  // namespace editor::effects
