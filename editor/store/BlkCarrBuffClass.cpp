/*
 * Holds a long run of 16-bit samples as an ordered list of blocks in a BlockStore. Positions count
 * from 1, and so does the id list, whose slot 0 stands for no block. Reads and writes find the
 * block covering a position and remember it in current_, so neighbouring positions need no new
 * search. The list frees its blocks when it is resized, refilled or destroyed, which is why
 * operations that drop blocks also reset current_.
 */
#include "editor/store/BlkCarrBuffClass.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

namespace editor::store {

BlkCarrBuffClass::BlkCarrBuffClass() : BlkCarrBuffClass(editor::store::Store()) {}

BlkCarrBuffClass::BlkCarrBuffClass(BlockStore& store) : store_(store), blockSize_(store.BlockSize()) {}

BlkCarrBuffClass::~BlkCarrBuffClass() {
  // An exception leaving a destructor would terminate the program. If freeing fails, the
  // collection is skipped as well.
  try {
    FreeAll();
    store_.CollectGarbageFiles();
  } catch (...) {
    // A destructor reports nothing; files left behind go at the next collection or shutdown.
  }
}

void BlkCarrBuffClass::FreeAll() {
  for (int32_t i = 1; i <= count_; ++i) store_.BlockFree(ids_[static_cast<size_t>(i)]);
  ids_.assign(1, 0);
  count_ = 0;
  current_ = 0;
}

// Hands out the ids, not new blocks: both lists then name the same blocks, and this one still
// frees them.
void BlkCarrBuffClass::BuffBlocksGet(std::vector<int32_t>& BlkSet) const {
  BlkSet.assign(ids_.begin(), ids_.begin() + count_ + 1);
}

// All or nothing: a failed copy frees the copies already made and rethrows, and BlkSet changes
// only after the last one succeeds. The new blocks are the caller's to free or pass on.
void BlkCarrBuffClass::BuffBlocksGetCopy(std::vector<int32_t>& BlkSet) {
  std::vector<int32_t> copies(static_cast<size_t>(count_) + 1, 0);
  try {
    for (int32_t i = 1; i <= count_; ++i)
      copies[static_cast<size_t>(i)] = store_.BlockCopy(ids_[static_cast<size_t>(i)]);
  } catch (...) {
    for (int32_t id : copies)
      if (id != 0) store_.BlockFree(id);
    throw;
  }
  BlkSet = std::move(copies);
}

// Element 0 is left alone, so a vector of 101 elements receives 100 samples in 1 to 100.
void BlkCarrBuffClass::QuickBuffGet(int32_t FromPos, std::vector<int16_t>& QBuff) {
  if (QBuff.size() < 2) return;
  QuickBuffGet(FromPos, QBuff.data() + 1, static_cast<int32_t>(QBuff.size() - 1));
}

void BlkCarrBuffClass::QuickBuffGet(int32_t FromPos, int16_t* dest, int32_t count) {
  if (count < 1) return;
  // The end is computed in 64 bits because a start near the int32 limit would overflow. For 20
  // samples from 141, a block covering 101 to 150 fills dest from 0 with 141 to 150, and the next
  // block fills it from 10. Places that no block covers keep what dest held.
  const int64_t f = FromPos, e = static_cast<int64_t>(FromPos) + count - 1;
  for (int32_t i = 1; i <= count_; ++i) {
    const int32_t id = ids_[static_cast<size_t>(i)];
    const auto& b = store_.Block(id);
    const int64_t a = std::max<int64_t>(f, b.Start);
    const int64_t z = std::min<int64_t>(e, static_cast<int64_t>(b.Start) + b.Length - 1);
    if (a > z) continue;
    store_.BlockReadRangeInto(id, static_cast<int32_t>(a), static_cast<int32_t>(z), dest + (a - f));
  }
}

void BlkCarrBuffClass::QuickBuffGetStereo(const BlkCarrBuffClass& Right, int32_t FromPos, int16_t* destL,
                                          int16_t* destR, int32_t count) {
  if (count < 1) return;
  const std::vector<int32_t> left(ids_.begin() + 1, ids_.begin() + count_ + 1);
  const std::vector<int32_t> right(Right.ids_.begin() + 1, Right.ids_.begin() + Right.count_ + 1);
  // Caps the end at the largest position: 100 samples from 2147483640 would otherwise end past
  // what int32 can hold.
  const auto to = static_cast<int32_t>(std::min<int64_t>(int64_t{FromPos} + count - 1, std::numeric_limits<int32_t>::max()));
  store_.BlocksReadStereoRangeInto(left, right, FromPos, to, destL, destR);
}

bool BlkCarrBuffClass::InCurrent(int32_t position) const {
  const auto& b = store_.Block(current_);
  return current_ != 0 && position >= b.Start && static_cast<int64_t>(position) < static_cast<int64_t>(b.Start) + b.Length;
}

// Searches from the front and leaves current_ at 0 when no block covers the position. A hit is
// also stamped in the store; accesses that stay in the remembered block skip this, which is what
// TouchAt makes up for.
void BlkCarrBuffClass::FindBlock(int32_t position) {
  current_ = 0;
  for (int32_t i = 1; i <= count_; ++i) {
    const int32_t id = ids_[static_cast<size_t>(i)];
    const auto& b = store_.Block(id);
    if (position >= b.Start && static_cast<int64_t>(position) < static_cast<int64_t>(b.Start) + b.Length) {
      current_ = id;
      store_.BlockTouch(id);
      return;
    }
  }
}

// A position outside the list reads as 0. Swapped-out and source blocks are loaded first, and the
// block is looked up again afterwards because its kind may have changed; one still not resident
// reads as 0 too.
int16_t BlkCarrBuffClass::WaveLR(int32_t WavPos) {
  if (!InCurrent(WavPos)) FindBlock(WavPos);
  if (current_ == 0) return 0;
  const BlockKind kind = store_.Block(current_).Kind;
  if (kind == BlockKind::Swap || kind == BlockKind::Source) store_.BlockLoad(current_);
  const auto& b = store_.Block(current_);
  if (!IsResident(b.Kind)) return 0;
  return b.Samples[static_cast<size_t>(WavPos - b.Start)];
}

// A write outside the list, or to a block that gives no writable samples, is dropped without an
// error.
void BlkCarrBuffClass::WaveLR(int32_t WavPos, int16_t NewVal) {
  if (!InCurrent(WavPos)) FindBlock(WavPos);
  if (current_ == 0) return;
  int16_t* samples = store_.BlockWritableSamples(current_);
  if (samples) samples[WavPos - store_.Block(current_).Start] = NewVal;
}

void BlkCarrBuffClass::TouchAt(int32_t WavPos) {
  if (InCurrent(WavPos))
    store_.BlockTouch(current_);
  else
    FindBlock(WavPos);
}

// The pointer is to the block's first sample, not to WavPos. For WavPos 120 in a block covering
// 101 to 150, First is 101, Length is 50 and the sample is at index 19. The next run begins at
// First + Length; on failure the result is null and both outputs are 0.
int16_t* BlkCarrBuffClass::WritableRun(int32_t WavPos, int32_t& First, int32_t& Length) {
  First = 0;
  Length = 0;
  if (!InCurrent(WavPos)) FindBlock(WavPos);
  if (current_ == 0) return nullptr;
  int16_t* samples = store_.BlockWritableSamples(current_);
  if (!samples) return nullptr;
  // A pass writing run after run keeps the writer thread busy ahead of its next loads; the block
  // whose samples the caller is about to write stays, however long ago it was stamped.
  store_.EvictAhead(current_);
  const auto& b = store_.Block(current_);
  First = b.Start;
  Length = b.Length;
  return samples;
}

void BlkCarrBuffClass::ReDimSize(int32_t NewSz) {
  if (NewSz < 0)
    throw qv::ProjectError("A block list can not have a negative size (" + std::to_string(NewSz) + ")", 5);
  // Size 0 only raises a message; the list keeps its blocks and its size.
  if (NewSz == 0) {
    store_.Message("Error:\r\nCan not create buffer with zero size");
    return;
  }
  if (NewSz > WaveINos) {
    int32_t step = blockSize_;
    while (WaveINos < NewSz) {
      // Only the last new block is shorter. With blocks of 1000, growing from 500 to 2800 adds
      // 1000 at 501, 1000 at 1501 and 300 at 2501; the old last block is not filled up.
      step = std::min(step, NewSz - WaveINos);
      const int32_t id = store_.BlockNew(step, BlockKind::Silence);
      ids_.push_back(id);
      ++count_;
      store_.BlockSetStart(id, WaveINos + 1);
      WaveINos += step;
    }
  } else {
    // The first position to go. Cutting blocks 1 to 1000 and 1001 to 2000 down to 1500 splits the
    // second at 1501. A block starting exactly at the cut needs no split, as the pass below drops
    // it whole.
    const int64_t cut = static_cast<int64_t>(NewSz) + 1;
    for (int32_t i = 1; i <= count_; ++i) {
      const int32_t id = ids_[static_cast<size_t>(i)];
      const auto& b = store_.Block(id);
      if (b.Start < cut && cut < static_cast<int64_t>(b.Start) + b.Length) {
        int32_t first = 0, second = 0;
        store_.BlockSplit(id, NewSz + 1, first, second);
        if (first == 0) break;
        ids_[static_cast<size_t>(i)] = first;
        // The split made two new blocks, so the original is freed along with the unwanted second
        // half.
        store_.BlockFree(id);
        store_.BlockFree(second);
        break;
      }
    }
    std::vector<int32_t> kept{ids_[0]};
    for (int32_t i = 1; i <= count_; ++i) {
      const int32_t id = ids_[static_cast<size_t>(i)];
      if (store_.Block(id).Start <= NewSz)
        kept.push_back(id);
      else
        store_.BlockFree(id);
    }
    ids_ = std::move(kept);
    count_ = static_cast<int32_t>(ids_.size()) - 1;
    WaveINos = NewSz;
  }
  current_ = count_ > 0 ? ids_[1] : 0;
}

// Takes over the given blocks. Their Start values are used as they are, so the caller must have
// numbered them already for lookups to work.
void BlkCarrBuffClass::BuffBlocksPutFresh(const std::vector<int32_t>& NewBlkSet) {
  const int32_t n = NewBlkSet.empty() ? 0 : static_cast<int32_t>(NewBlkSet.size()) - 1;
  int64_t total = 0;
  for (int32_t i = 1; i <= n; ++i) total += store_.Block(NewBlkSet[static_cast<size_t>(i)]).Length;
  // Checked before anything is freed, so a throw leaves the old list intact.
  if (total > std::numeric_limits<int32_t>::max())
    throw qv::ProjectError("The blocks hold more samples than a list can count", 6);
  // Blocks present in both lists must survive, since freeing them would leave the new list naming
  // dead ids.
  std::unordered_set<int32_t> incoming;
  if (n > 0) incoming.insert(NewBlkSet.begin() + 1, NewBlkSet.end());
  for (int32_t i = 1; i <= count_; ++i)
    if (!incoming.count(ids_[static_cast<size_t>(i)])) store_.BlockFree(ids_[static_cast<size_t>(i)]);
  if (n == 0) {
    ids_.assign(1, NewBlkSet.empty() ? 0 : NewBlkSet[0]);
  } else {
    ids_ = NewBlkSet;
  }
  count_ = n;
  WaveINos = static_cast<int32_t>(total);
  // The remembered block may just have been freed, so the search starts afresh from the first one.
  current_ = count_ > 0 ? ids_[1] : 0;
}

}  // namespace editor::store
