// Loading blocks into memory, making them private, writing them to swap files and evicting the
// least recently used ones under the memory budget.
#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

namespace editor::store {

namespace {

// Left[i] and Right[i] from the interleaved Frames (left first): Frames of the left channel,
// Paired (at most Frames) of the right.
void SplitFrames(const int16_t* both, int32_t frames, int32_t paired, int16_t* left, int16_t* right) {
  int32_t i = 0;
#if defined(__SSE2__)
  // Eight frames a step: a frame read as a 32-bit lane holds the left sample in its low half.
  for (; i + 8 <= paired; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(both + 2 * i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(both + 2 * i + 8));
    const __m128i lows = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
    const __m128i highs = _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(left + i), lows);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(right + i), highs);
  }
#endif
  for (int32_t k = i; k < paired; ++k) right[k] = both[2 * k + 1];
  for (; i < frames; ++i) left[i] = both[2 * i];
}

}  // namespace

void BlockStore::BlockLoad(int32_t id) {
  CheckId(id);
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (b.Kind) {
    case BlockKind::Free:
      Message("Error - Free block can not be copied to buffer");
      return;
    case BlockKind::ResidentClean:
    case BlockKind::Resident:
      b.Stamp = NextAccessStamp();
      return;
    case BlockKind::Swap: {
      std::vector<int16_t> samples(static_cast<size_t>(b.Length));
      ReadSwapInto(b.FileIndex, b.Offset, b.Length, samples.data());
      GiveSamples(b, std::move(samples));
      b.Kind = BlockKind::ResidentClean;
      break;
    }
    case BlockKind::Source:
      LoadSourceBlock(id);
      if (b.Kind == BlockKind::Source) return;  // a source of unknown shape is never read
      break;
    case BlockKind::Silence:
      b.Stamp = NextAccessStamp();
      GiveSamples(b, std::vector<int16_t>(static_cast<size_t>(b.Length), 0));
      b.Kind = BlockKind::Resident;
      TrimMemory();
      return;
    default:
      return;
  }
  b.Stamp = NextAccessStamp();
  TrimMemory();
}

// A kind-4 block becomes resident-only (kind 2). A block of a stereo pair reads both channels in
// one pass and makes its partner resident too; the partner keeps its stamp.
void BlockStore::LoadSourceBlock(int32_t id) {
  auto& b = blocks_[static_cast<size_t>(id)];
  const int32_t source = b.FileIndex;
  const auto& entry = sources_[static_cast<size_t>(source)];
  if (entry.Channels == 1) {
    std::vector<int16_t> samples(static_cast<size_t>(b.Length));
    ReadSourceInto(source, b.Offset, 1, b.Length, samples.data());
    GiveSamples(b, std::move(samples));
    --sources_[static_cast<size_t>(source)].References;
    b.FileIndex = 0;
    b.Kind = BlockKind::Resident;
    return;
  }
  if (entry.Channels != 2) return;

  const size_t pair = PairIndexOf(id);
  if (pair != 0) {
    const StereoPairRecord p = pairs_[pair];
    const bool valid = p.Left >= 1 && p.Left <= BlockCount() && p.Right >= 1 && p.Right <= BlockCount() &&
                       p.Left != p.Right && blocks_[static_cast<size_t>(p.Left)].Kind == BlockKind::Source &&
                       blocks_[static_cast<size_t>(p.Right)].Kind == BlockKind::Source &&
                       blocks_[static_cast<size_t>(p.Right)].FileIndex == source &&
                       blocks_[static_cast<size_t>(p.Left)].FileIndex == source;
    if (valid) {
      auto& left = blocks_[static_cast<size_t>(p.Left)];
      auto& right = blocks_[static_cast<size_t>(p.Right)];
      const int32_t frames = left.Length;
      frames_.resize(2 * static_cast<size_t>(frames));
      if (frames > 0) ReadSourceInto(source, left.Offset, 1, 2 * frames, frames_.data());
      std::vector<int16_t> l(static_cast<size_t>(left.Length)), r(static_cast<size_t>(right.Length), 0);
      SplitFrames(frames_.data(), frames, std::min(frames, right.Length), l.data(), r.data());
      pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pair));
      GiveSamples(left, std::move(l));
      GiveSamples(right, std::move(r));
      sources_[static_cast<size_t>(source)].References -= 2;
      for (auto* x : {&left, &right}) {
        x->FileIndex = 0;
        x->Kind = BlockKind::Resident;
      }
      return;
    }
  }
  std::vector<int16_t> samples(static_cast<size_t>(b.Length));
  ReadSourceInto(source, b.Offset, 2, b.Length, samples.data());
  if (pair != 0) pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pair));
  GiveSamples(b, std::move(samples));
  --sources_[static_cast<size_t>(source)].References;
  b.FileIndex = 0;
  b.Kind = BlockKind::Resident;
}

void BlockStore::BlockMakeWritable(int32_t id) {
  BlockLoad(id);
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (b.Kind) {
    case BlockKind::ResidentClean:
      --swaps_[static_cast<size_t>(b.FileIndex)].References;
      b.FileIndex = 0;
      b.Kind = BlockKind::Resident;
      break;
    case BlockKind::Resident:
      break;
    default:
      Message("Error - Block type has a problem in moving to buff");
      break;
  }
}

int32_t BlockStore::WriteNewSwapFile(const int16_t* samples, int32_t length) {
  const int32_t entry = NewSwapFile();
  // Until the file is whole the entry keeps references 0, so a failed write leaves a partial
  // file that garbage collection, the next NewSwapFile or the shutdown deletes.
  File out = File::OpenWrite(swaps_[static_cast<size_t>(entry)].Path);
  if (samples)
    WriteInt16At(out, 1, samples, static_cast<size_t>(length));
  else
    WriteZerosAt(out, 1, 2 * static_cast<int64_t>(length));
  if (!out.Close())
    throw qv::ProjectError("Device I/O error: " + swaps_[static_cast<size_t>(entry)].Path + " (closing)", 57);
  swaps_[static_cast<size_t>(entry)].References = 1;
  return entry;
}

void BlockStore::BlockEvict(int32_t id) {
  CheckId(id);
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (b.Kind) {
    case BlockKind::Free:
      Message("Error - Free block can not be written to file");
      return;
    case BlockKind::Resident:
      b.FileIndex = WriteNewSwapFile(b.Samples.data(), b.Length);
      b.Offset = 1;
      [[fallthrough]];
    case BlockKind::ResidentClean:
      ReleaseSamples(b);
      b.Kind = BlockKind::Swap;
      return;
    default:
      return;
  }
}

void BlockStore::EvictBehind(int32_t id) {
  auto& b = blocks_[static_cast<size_t>(id)];
  if (b.Kind == BlockKind::Resident)
    HandOverToWriter(b);
  else
    BlockEvict(id);
}

// The new file is made here, so a path that can not be written fails at once and leaves the
// block as it was (the entry keeps no reference). Then the block's samples move to the write,
// which the entry's reads use until it is taken in; a failure of the write brings them back
// (RestoreFailedWrite). The entry counts the block from the hand-over on.
void BlockStore::HandOverToWriter(BlockRecord& b) {
  const int32_t entry = NewSwapFile();
  auto write = std::make_shared<SwapWrite>();
  write->Entry = entry;
  write->Path = swaps_[static_cast<size_t>(entry)].Path;
  write->Out = File::OpenWrite(write->Path);
  residentBytes_ -= 2 * static_cast<int64_t>(b.Samples.size());
  write->Samples = std::move(b.Samples);
  std::vector<int16_t>().swap(b.Samples);
  swaps_[static_cast<size_t>(entry)].References = 1;
  b.FileIndex = entry;
  b.Offset = 1;
  b.Kind = BlockKind::Swap;
  pendingWrites_[entry] = write;
  writer_.Submit(std::move(write), SwapWriteLimit());
}

void BlockStore::SettleWrites(bool wait, bool report) {
  if (wait) writer_.WaitAll();
  for (auto it = pendingWrites_.begin(); it != pendingWrites_.end();) {
    if (!writer_.Finished(*it->second)) {
      ++it;
      continue;
    }
    const std::shared_ptr<SwapWrite> write = it->second;
    it = pendingWrites_.erase(it);
    if (write->Error.empty()) continue;
    RestoreFailedWrite(*write);
    if (writeError_.empty()) {
      writeError_ = write->Error;
      writeErrorNumber_ = write->ErrorNumber;
    }
  }
  if (report && !writeError_.empty()) {
    // The writes still in flight belong to the same failing command: they are settled now, so
    // their failures go into this one report instead of failing the next command.
    if (!pendingWrites_.empty()) SettleWrites(true, false);
    const std::string error = std::move(writeError_);
    writeError_.clear();
    throw qv::ProjectError(error, writeErrorNumber_);
  }
}

void BlockStore::FinishWrite(int32_t entry) {
  const auto it = pendingWrites_.find(entry);
  if (it == pendingWrites_.end()) return;
  writer_.Wait(*it->second);
  SettleWrites(false, false);
}

// Every block that names the failed entry holds its samples again, as a resident-only block;
// the entry keeps its path with no references, so its partial file goes like any unused one.
void BlockStore::RestoreFailedWrite(const SwapWrite& write) {
  const auto total = static_cast<int64_t>(write.Samples.size());
  for (size_t id = 1; id < blocks_.size(); ++id) {
    auto& b = blocks_[id];
    if ((b.Kind != BlockKind::Swap && b.Kind != BlockKind::ResidentClean) || b.FileIndex != write.Entry) continue;
    if (b.Kind == BlockKind::Swap) {
      const int64_t first = (static_cast<int64_t>(b.Offset) - 1) / 2;
      std::vector<int16_t> samples(static_cast<size_t>(b.Length), 0);
      if (first >= 0 && first < total) {
        const int64_t n = std::min<int64_t>(b.Length, total - first);
        std::copy_n(write.Samples.begin() + first, n, samples.begin());
      }
      GiveSamples(b, std::move(samples));
    }
    --swaps_[static_cast<size_t>(write.Entry)].References;
    b.FileIndex = 0;
    b.Offset = 0;
    b.Kind = BlockKind::Resident;
  }
}

void BlockStore::WaitForSwapWrites() { SettleWrites(true, true); }

void BlockStore::BlockWriteToSwap(int32_t id) {
  CheckId(id);
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (b.Kind) {
    case BlockKind::Free:
      Message("Error - Free block can not be written to file");
      return;
    case BlockKind::Silence: {
      const int32_t entry = WriteNewSwapFile(nullptr, b.Length);
      GiveSamples(b, std::vector<int16_t>(static_cast<size_t>(b.Length), 0));
      b.FileIndex = entry;
      b.Offset = 1;
      b.Kind = BlockKind::ResidentClean;
      return;
    }
    case BlockKind::Resident:
      b.FileIndex = WriteNewSwapFile(b.Samples.data(), b.Length);
      b.Offset = 1;
      b.Kind = BlockKind::ResidentClean;
      return;
    default:
      return;
  }
}

void BlockStore::TrimMemory() {
  if (!pendingWrites_.empty() || !writeError_.empty()) SettleWrites(false, true);
  if (residentBytes_ <= memoryBudget_) return;
  struct Entry {
    int32_t stamp;
    int32_t id;
  };
  std::vector<Entry> list;
  int64_t sum = 0;
  for (int32_t id = 1; id <= BlockCount(); ++id) {
    const auto& b = blocks_[static_cast<size_t>(id)];
    if (IsResident(b.Kind)) {
      list.push_back({b.Stamp, id});
      sum += 2 * static_cast<int64_t>(b.Samples.size());
    }
  }
  if (++trimCounter_ >= 100) {
    trimCounter_ = 0;
    residentBytes_ = sum;
  }
  if (list.size() <= 4) return;
  // The next to go is the smallest stamp, among equal stamps the highest id: a min-heap on that
  // order yields the evictions one at a time.
  auto later = [](const Entry& x, const Entry& y) {
    return x.stamp != y.stamp ? x.stamp > y.stamp : x.id < y.id;
  };
  std::make_heap(list.begin(), list.end(), later);
  while (list.size() > 4) {
    std::pop_heap(list.begin(), list.end(), later);
    const int32_t victim = list.back().id;
    list.pop_back();
    EvictBehind(victim);
    if (residentBytes_ < memoryBudget_) break;
  }
}

void BlockStore::EvictAhead(int32_t keep) {
  const int64_t headroom = 4 * static_cast<int64_t>(BlockSize());  // two blocks, in bytes
  if (residentBytes_ <= memoryBudget_ - headroom || !writer_.Idle()) return;
  if (!pendingWrites_.empty() || !writeError_.empty()) SettleWrites(false, true);
  int32_t resident = 0, victim = 0;
  for (int32_t id = 1; id <= BlockCount(); ++id) {
    const auto& b = blocks_[static_cast<size_t>(id)];
    if (!IsResident(b.Kind) || id == keep) continue;
    ++resident;
    // TrimMemory's order: the smallest stamp, among equal stamps the highest id.
    const auto& v = blocks_[static_cast<size_t>(victim)];
    if (victim == 0 || b.Stamp < v.Stamp || b.Stamp == v.Stamp) victim = id;
  }
  if (resident > 4) EvictBehind(victim);
}

}  // namespace editor::store
