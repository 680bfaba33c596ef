/*
 * Holds three commands that confirm a selection, ask for values in a dialog and write the result
 * back under one name. Reverb works on the samples in place through RunEffect. Delete silence and
 * channel mix collect the selection into carriers themselves, build new carriers from them and
 * hand those to the document, so the document stays as it was until the new audio is complete.
 * Where they can, both reuse blocks of the old audio instead of computing or copying samples.
 */
#include "editor/effects/SpaceCommands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ChnMixModel.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/ReverbModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/algorithms/ChannelMix.h"
#include "editor/effects/algorithms/Reverb.h"
#include "editor/effects/algorithms/SilenceScan.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

double Leading(const std::string& text) { return editor::core::LeadingNumber(text).value; }

void Tell(const std::string& text, const std::string& title = "") {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

// Reverb: the dialog until its values pass or it is cancelled.
bool AskReverb(float& duration, int32_t& density) {
  effectdialogs::ReverbModel model;
  model.Load();
  for (;;) {
    // Cleared in each round, so that cancelling after a refused entry is not taken for the earlier
    // OK. The model itself lives through the loop.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) {
      NormalPointer();
      return false;
    }
    // Written before the check, so after a cancel the caller's duration may hold a refused value;
    // it counts only when the function returns true.
    duration = static_cast<float>(Leading(model.DurTxt));
    if (duration < 0.005f || duration > 2.0f) {
      Tell("Invalid duration\nEntered duration is " + editor::core::SingleToText(duration) +
           "\n(0.005 to 2.0 is allowed)");
      continue;
    }
    // Rounded before the range check: 0.6 becomes 1 and passes, 0.4 becomes 0 and is refused, and
    // 100.4 passes as 100.
    const double d = std::nearbyint(Leading(model.DensTxt));
    if (d < 1 || d > 100) {
      Tell("Invalid density\nEntered density is " + editor::core::SingleToText(static_cast<float>(d)) +
           "%\n(1 to 100 is allowed)");
      continue;
    }
    density = static_cast<int32_t>(d);
    model.Unload();
    return true;
  }
}

// Delete silence: the dialog's checked values, or nothing when it was cancelled.
struct SilenceEntry {
  // Vol and BalPer are percentages, the others seconds. Style 1 uses BalDur; the other styles use
  // BalPer with Min and Max.
  double Vol, Dur, BalDur, BalPer, Min, Max;
  int32_t Style;
};

// The first message the entry earns, empty when it passes.
std::string SilenceEntryFault(const SilenceEntry& e) {
  if (e.Vol < 0 || e.Vol > 100) return "Volume threshold percentage should be between 0 and 100";
  if (e.Dur > 100 || e.Dur < 0.005) return "Duration threshold should be between 0.005 and 100 seconds";
  // Style 1 returns before the percentage fields are looked at, so bad values in those do not
  // block the entry.
  if (e.Style == 1) {
    if (e.BalDur < 0) return "Balance duration can not be less then zero";
    if (e.BalDur > 100) return "Balance duration can not be more then 100 seconds";
    return "";
  }
  if (e.BalPer < 0) return "Balance duration % can not be less then 0%";
  if (e.BalPer > 100) return "Balance duration % can not be more then 100%";
  if (e.Min < 0) return "Balance Min. duration can not be less then zero";
  if (e.Min > 100) return "Balance Min. duration can not be more then 100 seconds";
  if (e.Max < 0.025) return "Balance Max. duration can not be less then zero";
  if (e.Max > 100) return "Balance Max. duration can not be more then 100 seconds";
  // Equal limits are refused too: a Min and Max of 0.5 both do not pass.
  if (e.Min >= e.Max) return "Balance Min. duration can not be more then (or equal to) Max. duration";
  return "";
}

// Starts each round with a new model, so a refused entry brings the dialog back with the values
// Load supplies. The loop ends with an entry that passes SilenceEntryFault or with a cancel.
std::optional<SilenceEntry> AskSilence() {
  for (;;) {
    effectdialogs::DelSilenModel model;
    model.Load();
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    // The fields are read before Unload, whether or not the dialog was confirmed; a cancelled
    // entry is dropped below without being checked.
    const SilenceEntry e{Leading(model.VolTxt),    Leading(model.DurTxt), Leading(model.BalDurTxt),
                         Leading(model.BalPerTxt), Leading(model.BalMinDurTxt), Leading(model.BalMaxDurTxt),
                         model.SilenDelStyl};
    model.Unload();
    if (!model.OkClicked) return std::nullopt;
    const std::string fault = SilenceEntryFault(e);
    if (fault.empty()) return e;
    Tell(fault, "Invalid entry");
  }
}

// Feeds Count positions from Buffer (and Right) into Scan, block-sized reads (the two channels of
// a stereo source file in one read).
void ScanChannels(BlkCarrBuffClass& left, BlkCarrBuffClass* right, SilenceScan& scan,
                  editor::core::ProgressDisplay& progress) {
  constexpr int32_t kChunk = 65536;
  std::vector<int16_t> l(kChunk), r(right ? kChunk : 0);
  const int32_t n = left.WaveINos;
  int64_t nextReport = 100000;
  for (int32_t at = 1; at <= n; at += kChunk) {
    const int32_t count = std::min(kChunk, n - at + 1);
    // The chunk still holds the previous samples, so it is cleared: positions the read does not
    // write then reach the scan as silence.
    std::fill(l.begin(), l.begin() + count, 0);
    if (right) {
      std::fill(r.begin(), r.begin() + count, 0);
      left.QuickBuffGetStereo(*right, at, l.data(), r.data(), count);
    } else {
      left.QuickBuffGet(at, l.data(), count);
    }
    // A null right pointer tells the scan that there is only one channel to judge.
    scan.Feed(l.data(), right ? r.data() : nullptr, count);
    // Reports at most once per 100000 samples. Chunks end at 65536, 131072, 196608 and 262144: the
    // second reports and sets the next mark to 200000, the third stays quiet, and the fourth
    // reports again.
    if (int64_t{at} + count - 1 >= nextReport) {
      // Scanning fills the first half of the bar; building the kept carriers takes the second.
      progress.Set(0.5f * static_cast<float>(at + count - 1) / static_cast<float>(n));
      nextReport = ((int64_t{at} + count - 1) / 100000 + 1) * 100000;
    }
  }
}

// A kept stretch at least this long takes parts of the source's blocks instead of copies of its
// samples.
constexpr int64_t kMovedStretch = 65536;

// A new carrier of the kept stretches of Source, one silent sample when nothing is kept. Long
// stretches take parts of Source's blocks, so their samples are neither read nor written; short
// ones are gathered into new blocks of up to the store's block size.
std::unique_ptr<BlkCarrBuffClass> KeptCarrier(BlkCarrBuffClass& source, const std::vector<KeptRange>& kept,
                                              int64_t count, editor::core::ProgressDisplay& progress, float base) {
  using editor::store::BlockKind;
  auto out = std::make_unique<BlkCarrBuffClass>(source.Store());
  if (count < 1) {
    out->ReDimSize(1);
    return out;
  }
  editor::store::BlockStore& store = source.Store();
  std::vector<int32_t> blocks;
  source.BuffBlocksGet(blocks);
  // Entry 0 is a filler: the block lists used here start at index 1, as the loops below do.
  std::vector<int32_t> ids(1, 0);
  std::vector<int16_t> gathered;
  int64_t placed = 0;  // samples of the carrier so far
  const auto gatherLimit = static_cast<size_t>(store.BlockSize());
  // The id is listed before its start is set, so the catch below frees the block even if setting
  // the start throws.
  auto add = [&](int32_t id, int64_t start) {
    ids.push_back(id);
    store.BlockSetStart(id, static_cast<int32_t>(start));
  };
  auto flush = [&] {
    if (gathered.empty()) return;
    const int32_t id = store.BlockNew(static_cast<int32_t>(gathered.size()), BlockKind::Resident);
    // The gathered samples are already counted in placed, so the block starts that many back: with
    // 1000 placed and 300 gathered it starts at 701. Listing it before the copy also leaves it to
    // the catch if the copy's target cannot be had.
    add(id, placed - static_cast<int64_t>(gathered.size()) + 1);
    std::copy(gathered.begin(), gathered.end(), store.BlockWritableSamples(id));
    gathered.clear();
  };
  try {
    for (const KeptRange& k : kept) {
      if (k.Length() >= kMovedStretch) {
        // The gathered samples come before this stretch, so they need a block first; otherwise
        // their start would be worked out from a placed that includes the stretch.
        flush();
        const auto from = static_cast<int32_t>(k.First), to = static_cast<int32_t>(k.Last);
        for (size_t i = 1; i < blocks.size(); ++i) {
          // Each source block is tried against the stretch, and 0 means that it adds no part.
          const int32_t part = store.BlockSubRange(blocks[i], from, to);
          // The part's own Start is moved behind what is already placed: with 5000 placed, a part
          // whose Start is 1 goes to 5001. placed must therefore not grow until all parts of the
          // stretch are in.
          if (part != 0) add(part, placed + store.Block(part).Start);
        }
        placed += k.Length();
      } else {
        for (int64_t at = k.First; at <= k.Last;) {
          // Takes no more than the room left in the gathered block. With a limit of 65536 and
          // 60000 gathered, a stretch of 10000 gives 5536 samples now and 4464 to the next block.
          const auto take = static_cast<int32_t>(std::min<int64_t>(k.Last - at + 1, gatherLimit - gathered.size()));
          const size_t from = gathered.size();
          gathered.resize(from + static_cast<size_t>(take), 0);
          source.QuickBuffGet(static_cast<int32_t>(at), gathered.data() + from, take);
          at += take;
          placed += take;
          // Flushing as soon as the limit is reached leaves room for the next round; with a full
          // buffer take would be 0 and the loop would not advance.
          if (gathered.size() >= gatherLimit) flush();
        }
      }
      progress.Set(base + 0.25f * static_cast<float>(placed) / static_cast<float>(count));
    }
    // The last gathered samples seldom fill a block, so they are written out here.
    flush();
  } catch (...) {
    // No carrier holds the new blocks yet, so a failure has to free them here before it is passed
    // on.
    for (size_t i = 1; i < ids.size(); ++i) store.BlockFree(ids[i]);
    throw;
  }
  // Stands outside the try: once the list is handed over, this function no longer frees its
  // blocks.
  out->BuffBlocksPutFresh(ids);
  return out;
}

// Reads a remembered choice and rounds it to a row of the dialog. A value outside 0 to kRows - 1
// falls back to 2, so the model is not given a row that does not exist.
int32_t StoredSource(const char* key) {
  const std::string text = editor::core::GetIniValue("ChannelMix", key, "2");
  const double v = std::nearbyint(editor::core::LeadingNumber(text).value);
  return v < 0 || v >= effectdialogs::ChnMixModel::kRows ? 2 : static_cast<int32_t>(v);
}

// The destination channel of a source code that moves blocks (a copy of either old channel) or
// holds silence; null for the computed codes.
std::unique_ptr<BlkCarrBuffClass> BlockChannel(MixSource source, BlkCarrBuffClass& left, BlkCarrBuffClass& right) {
  if (source == MixSource::Left || source == MixSource::Right) {
    auto out = std::make_unique<BlkCarrBuffClass>(left.Store());
    // Each call fetches a block list of its own, so both destinations can be built from the same
    // old channel.
    std::vector<int32_t> blocks;
    (source == MixSource::Left ? left : right).BuffBlocksGetCopy(blocks);
    out->BuffBlocksPutFresh(blocks);
    return out;
  }
  if (source == MixSource::Silence) {
    auto out = std::make_unique<BlkCarrBuffClass>(left.Store());
    out->ReDimSize(left.WaveINos);
    return out;
  }
  return nullptr;
}

// Both destination channels built from their source codes over the old channels. The computed
// ones are filled in one walk: each stretch of the old channels is read once for both (a stereo
// source file in one read), then both destinations' runs over it are written.
std::pair<std::unique_ptr<BlkCarrBuffClass>, std::unique_ptr<BlkCarrBuffClass>> MixedChannels(
    int32_t codeL, int32_t codeR, BlkCarrBuffClass& left, BlkCarrBuffClass& right, SampleLimits limits,
    editor::core::ProgressDisplay& progress) {
  const auto sourceL = static_cast<MixSource>(codeL), sourceR = static_cast<MixSource>(codeR);
  auto outL = BlockChannel(sourceL, left, right);
  auto outR = BlockChannel(sourceR, left, right);
  // Has to be noted before the loop below, which gives the computed channels empty carriers; after
  // it neither pointer is null.
  const bool computeL = !outL, computeR = !outR;
  for (auto* out : {&outL, &outR}) {
    if (*out) continue;
    *out = std::make_unique<BlkCarrBuffClass>(left.Store());
    (*out)->ReDimSize(left.WaveINos);
  }
  // Swapping left and right, for example, ends here: both results are block copies and no sample
  // is read.
  if (!computeL && !computeR) return {std::move(outL), std::move(outR)};
  // The left destination leads if it is computed at all, so the second walk below only ever
  // concerns the right one.
  BlkCarrBuffClass& lead = computeL ? *outL : *outR;
  std::vector<int16_t> l, r;
  ForEachWritableRun(lead, lead.WaveINos, &progress, 0, 1.0f, [&](int16_t* run, int32_t first, int32_t n) {
    l.assign(static_cast<size_t>(n), 0);
    r.assign(static_cast<size_t>(n), 0);
    // Both old channels are read even for a single destination, since a computed source may need
    // the two together.
    left.QuickBuffGetStereo(right, first, l.data(), r.data(), n);
    MixRun(computeL ? sourceL : sourceR, l.data(), r.data(), run, n, limits);
    if (!computeL || !computeR) return;
    // The lead run is written: the right destination's runs over the same positions follow.
    RunsOver(*outR, first, first + n - 1, [&](int16_t* other, int32_t pos, int32_t m) {
      // Turns the run's position into an offset within the stretch already read: with first 1001
      // and pos 1501 the run starts at offset 500.
      const size_t at = static_cast<size_t>(pos - first);
      MixRun(sourceR, l.data() + at, r.data() + at, other, m, limits);
    });
  });
  return {std::move(outL), std::move(outR)};
}

}  // namespace

// Ask fills duration and density, Prepare takes rate and limits from the document, and the first
// block of each channel builds its reverb from all four. The values must be set before any block
// arrives, because the taps are not made again later.
void ReverbCommand() {
  float duration = 0;
  int32_t density = 0;
  int32_t rate = 0;
  // One reverb per channel for the whole selection: the frame hands both channels over block by
  // block side by side, and each channel's taps read its own history across its blocks.
  std::unique_ptr<ReverbBuffer> reverbs[2];
  // Only a starting value; Prepare replaces it with the limits for the document's bits.
  SampleLimits limits = SampleLimits::ForBits(16);
  EffectSteps steps;
  steps.Ask = [&](FrameRun&) { return AskReverb(duration, density); };
  steps.Prepare = [&](FrameRun& run) {
    rate = run.Doc->WavFmtFreq;
    limits = SampleLimits::ForBits(run.Doc->WavFmtBits);
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t, int32_t channel) {
    auto& reverb = reverbs[channel - 1];
    if (!reverb) {  // each channel gets taps of its own, from a fresh clock seed
      platform::ui::Randomize();
      reverb = std::make_unique<ReverbBuffer>(MakeReverbTaps(rate, duration, density, [] { return platform::ui::Rnd(); }),
                                              limits);
    }
    // Source and destination are the same samples, so the result overwrites the block it was made
    // from.
    reverb->Process(samples, samples, count);
  };
  RunEffect(FindCommand("ReverbCommand"), steps);
}

// Scans the selection for quiet stretches, builds carriers of what is kept and swaps them in for
// the old audio. Cancelling either dialog, or a failed disk check, returns before the document is
// touched; anything thrown after the row is found ends in ShowCommandError.
void DeleteSilenceCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  const CommandRow& row = FindCommand("DeleteSilenceCommand");
  int32_t selStart = 0, selEnd = 0, workChn = 0;
  try {
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, row.Need, row.OperationName)) return;
    const auto entry = AskSilence();
    if (!entry) return;
    // Widened before subtracting, so the length is worked out in 64 bits.
    const int64_t n = int64_t{selEnd} - selStart + 1;
    if (!editor::store::Store().CheckDiskSpaceForBlocks(ExtraBytes(row, n, workChn))) return;
    Hourglass();
    std::unique_ptr<BlkCarrBuffClass> left, right;
    doc->WaveCollectData(selStart, selEnd, workChn, left, right);
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    // The dialog's percentages become fractions here, 2 % turning into 0.02; the durations stay in
    // seconds.
    const SilenceRule rule = SilenceRule::From(doc->WavFmtBits, doc->WavFmtFreq, entry->Vol / 100, entry->Dur,
                                               entry->Style, entry->BalDur, entry->BalPer / 100, entry->Min,
                                               entry->Max);
    SilenceScan scan(rule);
    // With both channels selected, one scan judges them together and its single list of kept
    // ranges cuts both, which keeps them the same length and in step.
    BlkCarrBuffClass& first = workChn == 2 ? *right : *left;
    ScanChannels(first, workChn == 0 ? right.get() : nullptr, scan, progress);
    // Finish comes before KeptCount and the carriers, since the scan has to be closed before its
    // list is used.
    const auto& kept = scan.Finish();
    std::unique_ptr<BlkCarrBuffClass> outL, outR;
    // Each carrier moves the bar by a quarter, the left from 0.5 and the right from 0.75.
    if (workChn == 0 || workChn == 1) outL = KeptCarrier(*left, kept, scan.KeptCount(), progress, 0.5f);
    if (workChn == 0 || workChn == 2) outR = KeptCarrier(*right, kept, scan.KeptCount(), progress, 0.75f);
    // The old stretch goes first, so the kept audio is inserted at the same selStart. Both
    // carriers were finished beforehand, so a failure while building them leaves the document
    // unchanged.
    doc->WaveDataDelete(selStart, workChn, static_cast<int32_t>(n), "Delete Silence", false);
    doc->WaveDataInsert(selStart, workChn, outL.get(), outR.get(), "Delete Silence", true);
    progress.Hide();
    NormalPointer();
    RefreshCurrentView();
  } catch (...) {
    ShowCommandError(row, row.OperationName);
  }
}

// Checks for stereo before asking anything, then confirms the selection, shows the mix dialog and
// replaces both channels with those MixedChannels builds. It needs both channels selected, since
// each result may draw on either of them.
void ChannelMixCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  if (doc->WavFmtChannel != 2) {
    Tell("This function works only in Stereo");
    return;
  }
  const CommandRow& row = FindCommand("ChannelMixCommand");
  int32_t selStart = 0, selEnd = 0, workChn = 0;
  try {
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, row.Need, row.OperationName)) return;
    if (workChn != 0) {
      Tell("This function works only if you select both channels");
      return;
    }
    effectdialogs::ChnMixModel model;
    model.LeftSrc = StoredSource("LeftSrc");
    model.RightSrc = StoredSource("RightSrc");
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return;
    // Saved right after OK, so the choices are remembered even if the disk check below stops the
    // command. A cancelled dialog changes no setting.
    editor::core::SetIniValue("ChannelMix", "LeftSrc", std::to_string(model.LeftSrc));
    editor::core::SetIniValue("ChannelMix", "RightSrc", std::to_string(model.RightSrc));
    const int64_t n = int64_t{selEnd} - selStart + 1;
    if (!editor::store::Store().CheckDiskSpaceForBlocks(ExtraBytes(row, n, workChn))) return;
    Hourglass();
    const SampleLimits limits = SampleLimits::ForBits(doc->WavFmtBits);
    std::unique_ptr<BlkCarrBuffClass> left, right;
    doc->WaveCollectData(selStart, selEnd, workChn, left, right);
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    auto [newL, newR] = MixedChannels(model.LeftSrc, model.RightSrc, *left, *right, limits, progress);
    // The selection covers both channels here, hence the channel 0. The new carriers have the
    // length of the old ones, so the audio after the selection keeps its place.
    doc->WaveDataReplace(selStart, 0, newL.get(), newR.get(), "Interchange Left-Right", true);
    NormalPointer();
    progress.Hide();
    RefreshCurrentView();
  } catch (...) {
    ShowCommandError(row, row.OperationName);
  }
}

}  // namespace editor::effects
