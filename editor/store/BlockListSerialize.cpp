// Block lists written as file regions (for the playback component and the clipboard) and read
// back into blocks of this store.
#include <limits>
#include <sys/stat.h>

#include "editor/core/base/PackedString.h"
#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

namespace editor::store {
namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

[[noreturn]] void Damaged(const std::string& why) {
  throw qv::ProjectError("The block list is damaged: " + why, 5);
}

// Bytes of the file region a block of Length samples names from its offset: 2 per sample in a
// swap file; in a source file (Length − 1) frames plus one sample, as its reads go.
int64_t RegionBytes(BlockKind kind, int64_t length, int32_t channels, int32_t bits) {
  if (length <= 0) return 0;
  if (kind == BlockKind::Swap) return 2 * length;
  const int64_t width = bits / 8;
  return (length - 1) * channels * width + width;
}

// One entry of a list, located and read (not yet checked).
struct Entry {
  int64_t at;  // index of its packed path's element 0
  int32_t b;
  int32_t length;
  BlockKind kind;  // as numbered in the list; any number may stand here until checked
  int32_t start, offset, channels, bits;
};

Entry ReadEntry(const SerializedBlockList& list, int64_t at) {
  Entry e{};
  e.at = at;
  e.b = list[static_cast<size_t>(at)];
  const auto tail = static_cast<size_t>(at + e.b + 1);
  e.length = list[tail];
  e.kind = static_cast<BlockKind>(list[tail + 1]);
  e.start = list[tail + 2];
  e.offset = list[tail + 3];
  e.channels = list[tail + 4];
  e.bits = list[tail + 5];
  return e;
}

std::string EntryPath(const SerializedBlockList& list, const Entry& e) {
  std::vector<int32_t> packed(static_cast<size_t>(e.b) + 1, 0);
  for (int32_t i = 1; i <= e.b; ++i) packed[static_cast<size_t>(i)] = list[static_cast<size_t>(e.at + i)];
  return editor::core::LongArrayToText(packed);
}

int64_t SizeOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace

void BlockStore::BlocksSerialize(const std::vector<int32_t>& ids, SerializedBlockList& list) {
  const int32_t n = ids.empty() ? 0 : static_cast<int32_t>(ids.size()) - 1;
  for (int32_t k = 1; k <= n; ++k) CheckId(ids[static_cast<size_t>(k)]);
  // The list's reader opens the files it names: every one of them whole on disk first.
  if (!pendingWrites_.empty() || !writeError_.empty()) SettleWrites(true, true);
  SerializedBlockList out{0, n};
  int32_t channels = 0, bits = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const auto& b = blocks_[static_cast<size_t>(ids[static_cast<size_t>(k)])];
    std::string path = " ";
    BlockKind kind = BlockKind::Silence;
    int32_t offset = 0;
    switch (b.Kind) {
      case BlockKind::ResidentClean:
      case BlockKind::Swap:
        path = swaps_[static_cast<size_t>(b.FileIndex)].Path;
        kind = BlockKind::Swap;
        offset = b.Offset;
        break;
      case BlockKind::Source: {
        const auto& src = sources_[static_cast<size_t>(b.FileIndex)];
        path = src.Path;
        kind = BlockKind::Source;
        offset = b.Offset;
        channels = src.Channels;
        bits = src.Bits;
        break;
      }
      case BlockKind::Silence:
        offset = b.Offset;
        break;
      default:  // no file region: the list stays well formed with silence in its place
        Message("Error - Block should be written to file before converting");
        break;
    }
    const std::vector<int32_t> packed = editor::core::TextToLongArray(path);
    out.insert(out.end(), packed.begin(), packed.end());
    out.insert(out.end(), {b.Length, KindNumber(kind), b.Start, offset, channels, bits});
  }
  out[0] = static_cast<int32_t>(out.size()) - 1;
  list = std::move(out);
}

int32_t BlockStore::FindSwapByPath(const std::string& path) const {
  for (int32_t i = 1; i <= SwapFileCount(); ++i)
    if (swaps_[static_cast<size_t>(i)].References != 0 && swaps_[static_cast<size_t>(i)].Path == path) return i;
  return 0;
}

int32_t BlockStore::FindSourceByPath(const std::string& path) const {
  for (int32_t i = 1; i <= SourceFileCount(); ++i)
    if (sources_[static_cast<size_t>(i)].References != 0 && sources_[static_cast<size_t>(i)].Path == path) return i;
  return 0;
}

// Every entry lies inside the list and describes a block this store can hold; with TakeCopy,
// every file this store does not know holds the whole region that will be read from it.
void BlockStore::CheckSerializedList(const SerializedBlockList& list, bool takeCopy) const {
  const int64_t size = static_cast<int64_t>(list.size());
  if (size < 2) Damaged("it holds fewer than two elements");
  const int64_t n = list[1];
  if (n < 0) Damaged("its block count " + std::to_string(n) + " is negative");
  int64_t at = 2;
  for (int64_t k = 1; k <= n; ++k) {
    const std::string which = "entry " + std::to_string(k) + " ";
    if (at >= size) Damaged(which + "lies beyond the list's end");
    const int64_t b = list[static_cast<size_t>(at)];
    if (b < 1) Damaged(which + "has a path of bound " + std::to_string(b));
    if (at + b + 6 >= size) Damaged(which + "reaches beyond the list's end");
    const int64_t len = list[static_cast<size_t>(at + 1)];
    if (len < 0 || len > 4 * (b - 1)) Damaged(which + "has a path length that does not fit its elements");
    const Entry e = ReadEntry(list, at);
    if (e.length < 0) Damaged(which + "has a negative length");
    if (e.start < 1 || e.start + static_cast<int64_t>(e.length) - 1 > kInt32Max)
      Damaged(which + "has a start outside the positions of a list");
    if (e.kind == BlockKind::Swap || e.kind == BlockKind::Source) {
      if (e.kind == BlockKind::Source && (e.channels < 1 || e.channels > 2 || (e.bits != 8 && e.bits != 16)))
        Damaged(which + "names a source file of " + std::to_string(e.channels) + " channels and " +
                std::to_string(e.bits) + " bits");
      const int32_t channels = e.kind == BlockKind::Source ? e.channels : 1;
      const int32_t bits = e.kind == BlockKind::Source ? e.bits : 16;
      const int64_t bytes = RegionBytes(e.kind, e.length, channels, bits);
      if (e.offset < 1 || e.offset - 1 + bytes > kInt32Max) Damaged(which + "has an offset outside a file");
      const std::string path = EntryPath(list, e);
      if (path.empty()) Damaged(which + "names no file");
      const bool known = e.kind == BlockKind::Swap ? FindSwapByPath(path) != 0 : FindSourceByPath(path) != 0;
      if (takeCopy && !known && SizeOf(path) < e.offset - 1 + bytes)
        throw qv::ProjectError("The block list names samples that " + path + " does not hold", 62);
    }
    at += b + 7;
  }
}

void BlockStore::BlocksDeserialize(const SerializedBlockList& list, std::vector<int32_t>& ids, bool takeCopy) {
  CheckSerializedList(list, takeCopy);
  const int32_t n = list[1];
  std::vector<int32_t> made(static_cast<size_t>(n) + 1, 0);
  std::vector<std::pair<BlockKind, int32_t>> adopted;  // (kind, entry) entered by this call
  // With TakeCopy, the entry being read holds one reference of its own until its block is
  // private, so that it is never taken for a file of this store's; (kind, entry), or kind Free.
  std::pair<BlockKind, int32_t> held{BlockKind::Free, 0};
  auto references = [this](std::pair<BlockKind, int32_t> e) -> int32_t& {
    return e.first == BlockKind::Swap ? swaps_[static_cast<size_t>(e.second)].References
                                      : sources_[static_cast<size_t>(e.second)].References;
  };
  int32_t k = 0;
  try {
    int64_t at = 2;
    for (k = 1; k <= n; ++k) {
      const Entry e = ReadEntry(list, at);
      at += e.b + 7;
      const std::string path = EntryPath(list, e);
      const int32_t id = BlockNew(0, BlockKind::Silence);
      made[static_cast<size_t>(k)] = id;
      auto& b = blocks_[static_cast<size_t>(id)];
      b.Length = e.length;
      b.Start = e.start;
      b.Offset = e.offset;
      if (e.kind != BlockKind::Swap && e.kind != BlockKind::Source) {
        if (e.kind != BlockKind::Silence) Message("Error - Block type can not be converted to Block");
        continue;
      }
      const bool swap = e.kind == BlockKind::Swap;
      int32_t entry = swap ? FindSwapByPath(path) : FindSourceByPath(path);
      const bool found = entry != 0;
      if (!found) {
        entry = swap ? AdoptSwapFile(path) : RegisterSourceFile(path, e.channels, e.bits);
        if (!swap) sources_[static_cast<size_t>(entry)].Path = path;  // kept byte for byte
        adopted.push_back({e.kind, entry});
        if (takeCopy) {
          held = {e.kind, entry};
          references(held) = 1;
        }
      }
      references({e.kind, entry}) += 1;
      b.FileIndex = entry;
      b.Kind = e.kind;
      if (takeCopy && !found) {
        BlockMakeWritable(id);
        if (swap) {
          CloseSwapFile(entry);
          swaps_[static_cast<size_t>(entry)].References = 0;
          swaps_[static_cast<size_t>(entry)].Path.clear();
        } else {
          CloseSourceFile(entry);
          sources_[static_cast<size_t>(entry)].References = 0;
          sources_[static_cast<size_t>(entry)].Path.clear();
        }
        held = {BlockKind::Free, 0};
      }
    }
  } catch (...) {
    // A file that failed while it was read: the blocks made so far go, and the files this call
    // entered are forgotten without being deleted.
    for (int32_t j = 1; j <= std::min(k, n); ++j)
      if (made[static_cast<size_t>(j)] != 0) BlockFree(made[static_cast<size_t>(j)]);
    if (held.first != BlockKind::Free) references(held) -= 1;
    for (auto [kind, entry] : adopted) {
      if (kind == BlockKind::Swap && swaps_[static_cast<size_t>(entry)].References == 0) {
        CloseSwapFile(entry);
        swaps_[static_cast<size_t>(entry)].Path.clear();
      } else if (kind == BlockKind::Source && sources_[static_cast<size_t>(entry)].References == 0) {
        CloseSourceFile(entry);
        sources_[static_cast<size_t>(entry)].Path.clear();
      }
    }
    throw;
  }
  ids = std::move(made);
}

}  // namespace editor::store
