/*
 * Reads samples out of the document, as plain buffers, as carriers of new blocks, at regular steps
 * or one at a time. The readers go through a channel's block list, intersect the blocks with the
 * wanted positions and fetch the samples through the BlockStore. Positions are 1-based and ranges
 * include both ends. In the buffer and single-sample readers, a position no block covers yields 0,
 * so a range may run past the end of a channel.
 */
#include <algorithm>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Progress.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::store {

using editor::core::ProgressDisplay;
namespace {

constexpr int32_t kCollectColor = 25600;  // RGB(0, 100, 0)

// Overlap of a block covering Start..Start + Length - 1 with From..To, in 64 bits.
struct Overlap {
  // The defaults describe an empty range, since last lies before first. Intersect gives the same
  // form when block and range do not meet.
  int64_t first = 0, last = -1;
  bool empty() const { return last < first; }
};
Overlap Intersect(const BlockRecord& b, int64_t from, int64_t to) {
  return {std::max<int64_t>(from, b.Start), std::min<int64_t>(to, int64_t{b.Start} + b.Length - 1)};
}

}  // namespace

// Fills buffers whose slot 0 is unused, so FromPos lands at index 1. A channel that is not asked
// for, or the right one of a mono document, comes back with just that slot.
void FileMemoClass::WaveCollectBuff(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                                    std::vector<int16_t>& WavBuffL, std::vector<int16_t>& WavBuffR) {
  if (ToPos < FromPos)
    throw editor::core::ProjectError("Range " + std::to_string(FromPos) + " to " +
                                     std::to_string(ToPos) + " holds no sample");
  WavBuffL.assign(1, 0);
  WavBuffR.assign(1, 0);
  const int64_t n = int64_t{ToPos} - FromPos + 1;
  BlockStore& store = Store();
  auto read = [&](const Channel& c, std::vector<int16_t>& buff) {
    buff.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t id : c.Blocks) {
      const Overlap o = Intersect(store.Block(id), FromPos, ToPos);
      if (o.empty()) continue;
      store.BlockLoad(id);
      // The record is fetched again after the load, so that its Samples are those the load brought
      // in.
      const BlockRecord& b = store.Block(id);
      if (b.Samples.size() < static_cast<size_t>(b.Length)) continue;  // the load was refused
      // For FromPos 5 and a block covering 3..6, the overlap starts at 5: copying begins at offset
      // 2 in the block and at index 1 in the buffer.
      std::copy_n(b.Samples.begin() + (o.first - b.Start), o.last - o.first + 1,
                  buff.begin() + (o.first - FromPos + 1));
    }
  };
  if (LeftTouched(WorkChn)) read(channels_[0], WavBuffL);
  if (RightTouched(WorkChn) && WavFmtChannel == 2) read(channels_[1], WavBuffR);
}

// Reads BuffSz samples from FromPos straight into the caller's buffers, again from index 1,
// without calling BlockLoad itself. A size of 0 makes the range empty and leaves only slot 0.
void FileMemoClass::QuickBuffGet(int32_t FromPos, int32_t BuffSz, int32_t WorkChn,
                                 std::vector<int16_t>& QBuffL, std::vector<int16_t>& QBuffR) {
  if (BuffSz < 0)
    throw editor::core::ProjectError("Buffer size " + std::to_string(BuffSz) + " is negative");
  const int64_t to = int64_t{FromPos} + BuffSz - 1;
  BlockStore& store = Store();
  auto read = [&](const Channel& c, std::vector<int16_t>& buff) {
    buff.assign(static_cast<size_t>(BuffSz) + 1, 0);
    for (int32_t id : c.Blocks) {
      const Overlap o = Intersect(store.Block(id), FromPos, to);
      if (o.empty()) continue;
      store.BlockReadRangeInto(id, static_cast<int32_t>(o.first), static_cast<int32_t>(o.last),
                               buff.data() + (o.first - FromPos + 1));
    }
  };
  QBuffR.assign(static_cast<size_t>(BuffSz) + 1, 0);
  // When both channels are wanted, one store call serves them together. It needs a last position
  // not before the first, so a size of 0 takes the single-channel path below.
  if (LeftTouched(WorkChn) && RightTouched(WorkChn) && BuffSz > 0) {
    QBuffL.assign(static_cast<size_t>(BuffSz) + 1, 0);
    store.BlocksReadStereoRangeInto(channels_[0].Blocks, channels_[1].Blocks, FromPos, static_cast<int32_t>(to),
                                    QBuffL.data() + 1, QBuffR.data() + 1);
    return;
  }
  if (LeftTouched(WorkChn)) read(channels_[0], QBuffL);
  if (RightTouched(WorkChn)) read(channels_[1], QBuffR);
}

void FileMemoClass::WaveCollectData(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                                    std::unique_ptr<BlkCarrBuffClass>& FileObL,
                                    std::unique_ptr<BlkCarrBuffClass>& FileObR) {
  CollectRange(FromPos, ToPos, WorkChn, false, FileObL, FileObR);
}

void FileMemoClass::WaveCollectData_ForPlay(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                                            std::unique_ptr<BlkCarrBuffClass>& FileObL,
                                            std::unique_ptr<BlkCarrBuffClass>& FileObR) {
  CollectRange(FromPos, ToPos, WorkChn, true, FileObL, FileObR);
}

// Builds a new carrier for each side, replacing whatever the caller's pointers held. Both pointers
// are set even for an empty document or an unwanted channel, so callers get an empty carrier and
// not null.
void FileMemoClass::CollectRange(int32_t fromPos, int32_t toPos, int32_t workChn, bool forPlay,
                                 std::unique_ptr<BlkCarrBuffClass>& fileObL,
                                 std::unique_ptr<BlkCarrBuffClass>& fileObR) {
  ProgressDisplay progress(kCollectColor);
  fileObL = std::make_unique<BlkCarrBuffClass>();
  fileObR = std::make_unique<BlkCarrBuffClass>();
  if (WavWaveINos == 0) return;
  if (fromPos < 1)
    throw editor::core::ProjectError("Range start " + std::to_string(fromPos) + " is before 1");

  BlockStore& store = Store();
  const bool readLeft = LeftTouched(workChn);
  const bool readRight = RightTouched(workChn) && WavFmtChannel == 2;
  // With both channels asked for, each takes half the progress bar: after 1 of 4 left blocks it
  // stands at 0.125, and the right channel runs from 0.5 to 1.
  const float share = workChn == 0 ? 0.5f : 1.0f;

  auto collect = [&](const Channel& c, BlkCarrBuffClass& carrier, float base) {
    std::vector<int32_t> ids(1, 0);
    try {
      const size_t count = c.Blocks.size();
      for (size_t j = 0; j < count; ++j) {
        const int32_t source = c.Blocks[j];
        // A result of 0 means this block adds nothing to the range and is passed over.
        const int32_t sub = store.BlockSubRange(source, fromPos, toPos);
        if (sub != 0) {
          ids.push_back(sub);
          if (forPlay) {
            // For playback, both the new piece and the block it came from are written to swap;
            // silence is left out.
            if (store.Block(sub).Kind != BlockKind::Silence) store.BlockWriteToSwap(sub);
            if (store.Block(source).Kind != BlockKind::Silence) store.BlockWriteToSwap(source);
          }
        }
        progress.Set(base + share * static_cast<float>(j + 1) / static_cast<float>(count));
      }
    } catch (...) {
      // Until the carrier takes the ids, this function owns the new blocks and must free them on
      // failure. The hand-over stands outside the try, so this loop cannot free blocks already
      // given away.
      for (size_t i = 1; i < ids.size(); ++i) store.BlockFree(ids[i]);
      throw;
    }
    // A channel with nothing in the range keeps its empty carrier.
    if (ids.size() > 1) carrier.BuffBlocksPutFresh(ids);
  };
  if (readLeft) collect(channels_[0], *fileObL, 0.0f);
  if (readRight) collect(channels_[1], *fileObR, readLeft ? 0.5f : 0.0f);
}

// Searches the blocks in list order, so the cost grows with their number. Use WaveReadEvery for
// many positions.
int16_t FileMemoClass::SampleAt(const Channel& channel, int32_t position) {
  BlockStore& store = Store();
  for (int32_t id : channel.Blocks) {
    const BlockRecord& b = store.Block(id);
    if (b.Start <= position && int64_t{position} < int64_t{b.Start} + b.Length)
      return store.BlockSample(id, position);
  }
  return 0;
}

// Puts the samples at First, First + Step and so on, up to Last, into Out, which is 0-based here.
// First 10, Last 22 and Step 5 give a count of 3, for positions 10, 15 and 20. An unknown channel
// still gets the full count, as zeros.
void FileMemoClass::WaveReadEvery(int32_t Channel, int32_t First, int32_t Step, int32_t Last,
                                  std::vector<int16_t>& Out) {
  if (Step < 1) throw editor::core::ProjectError("Read step " + std::to_string(Step) + " is below 1");
  Out.clear();
  if (Last < First) return;
  const int64_t count = (int64_t{Last} - First) / Step + 1;
  Out.assign(static_cast<size_t>(count), 0);
  if (Channel != 1 && !(Channel == 2 && WavFmtChannel == 2)) return;
  BlockStore& store = Store();
  // A copy is sorted, so the document's own list keeps its order. Sorting does not affect the
  // result, as each block fills only the indexes of positions it covers.
  std::vector<int32_t> ids = channels_[Channel - 1].Blocks;
  std::sort(ids.begin(), ids.end(),
            [&](int32_t a, int32_t b) { return store.Block(a).Start < store.Block(b).Start; });
  // Index of the first wanted position at or after Pos.
  auto indexFrom = [&](int64_t pos) { return pos <= First ? 0 : (pos - First + Step - 1) / Step; };
  for (int32_t id : ids) {
    const BlockRecord& b = store.Block(id);
    const int64_t end = int64_t{b.Start} + b.Length;  // one past the block
    for (int64_t i = indexFrom(b.Start); i < count; ++i) {
      const int64_t pos = First + i * Step;
      if (pos >= end) break;
      Out[static_cast<size_t>(i)] = store.BlockSample(id, static_cast<int32_t>(pos));
    }
  }
}

int16_t FileMemoClass::WaveL(int32_t WPosition) { return SampleAt(channels_[0], WPosition); }

int16_t FileMemoClass::WaveR(int32_t WPosition) {
  // A mono document reads as silence on the right, whatever the second channel holds.
  if (WavFmtChannel != 2) return 0;
  return SampleAt(channels_[1], WPosition);
}

}  // namespace editor::store
