#include "editor/store/RecordingAdopter.h"

#include <algorithm>
#include <limits>

#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

namespace editor::store {
namespace {

struct Take {
  int32_t samples;
  int32_t entry;
};

// Steps 1 and 2 of both adopters: the window is written back, the file released and entered.
Take AdoptTake(BlockStore& store, FileCarrBuffClass& buf) {
  const int32_t n = buf.WaveINos;
  // Byte offsets of the blocks are 32-bit: a take must end within the first 2 GiB of its file.
  if (n < 0 || 2 * static_cast<int64_t>(n) - 1 > std::numeric_limits<int32_t>::max())
    throw qv::ProjectError("The recording is too long to be kept in one swap file (" + std::to_string(n) +
                               " samples)",
                           6);
  const std::string path = buf.FileName1();
  buf.FileRelease();
  return {n, store.AdoptSwapFile(path)};
}

// Swap-file blocks over samples First..Last of the take, at most Size each, starting at 1.
std::vector<int32_t> TakeBlocks(BlockStore& store, int32_t entry, int64_t first, int64_t last, int32_t size) {
  std::vector<int32_t> ids{0};
  for (int64_t b = first; b <= last; b += size) {
    const auto len = static_cast<int32_t>(std::min<int64_t>(size, last - b + 1));
    ids.push_back(store.BlockNewInSwap(entry, 2 * b - 1, len, static_cast<int32_t>(b - first + 1)));
  }
  return ids;
}

}  // namespace

std::unique_ptr<BlkCarrBuffClass> FileBufferToBlocks(FileCarrBuffClass& FileBuf) {
  return std::move(FileBufferToBlockSets(FileBuf, 0, {0}).front());
}

std::vector<std::unique_ptr<BlkCarrBuffClass>> FileBufferToBlockSets(FileCarrBuffClass& FileBuf, int32_t Count,
                                                                     const std::vector<int32_t>& SplitPositions) {
  if (Count < 0 || static_cast<int64_t>(SplitPositions.size()) < static_cast<int64_t>(Count) + 1)
    throw qv::ProjectError("The recording has " + std::to_string(Count) + " split positions, but " +
                               std::to_string(SplitPositions.empty() ? 0 : SplitPositions.size() - 1) + " are given",
                           9);
  BlockStore& store = FileBuf.Store();
  const Take take = AdoptTake(store, FileBuf);
  const int32_t size = store.BlockSize();
  std::vector<std::unique_ptr<BlkCarrBuffClass>> sets;
  int64_t b = 1;
  for (int32_t i = 0; i <= Count; ++i) {
    int64_t last = i == Count ? take.samples : static_cast<int64_t>(SplitPositions[static_cast<size_t>(i) + 1]) - 1;
    last = std::min<int64_t>(last, take.samples);
    auto list = std::make_unique<BlkCarrBuffClass>(store);
    list->BuffBlocksPutFresh(TakeBlocks(store, take.entry, b, last, size));
    b = std::max(b, last + 1);
    sets.push_back(std::move(list));
  }
  return sets;
}

}  // namespace editor::store
