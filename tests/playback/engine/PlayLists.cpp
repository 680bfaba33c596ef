/*
 * Turns samples into files and block lists that the engines under test can play. Samples are
 * written as a swap file or a WAV, list entries naming those files are packed into the serialized
 * layout, and CarrierFrom rebuilds the blocks from such a list. It does so in whichever block
 * store is installed at that moment, so a ComponentStore has to be made before the carriers meant
 * for it.
 */
#include "playback/engine/PlayLists.h"

#include <cstring>

#include "editor/core/base/PackedString.h"
#include "editor/store/StoreHooks.h"
#include "support/TempDir.h"

namespace qvtest {
namespace {

// Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

editor::store::SerializedBlockList SerializedList(const std::vector<ListEntry>& entries) {
  // The first value is a placeholder filled in at the end with the count of values after it; the
  // second is the number of entries. One entry whose path packs into p integers gives p + 8 values
  // in all, so the first becomes p + 7.
  editor::store::SerializedBlockList list{0, static_cast<int32_t>(entries.size())};
  for (const ListEntry& e : entries) {
    const std::vector<int32_t> packed = editor::core::TextToLongArray(e.path);
    list.insert(list.end(), packed.begin(), packed.end());
    list.insert(list.end(), {e.length, e.kind, e.start, e.offset, e.channels, e.bits});
  }
  list[0] = static_cast<int32_t>(list.size()) - 1;
  return list;
}

void WriteSwapFile(const std::string& path, const std::vector<int16_t>& samples) {
  std::string bytes(samples.size() * 2, '\0');
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  WriteFile(path, bytes);
}

void WriteWav(const std::string& path, int32_t channels, int32_t bits, int32_t rate,
              const std::vector<int16_t>& interleaved) {
  const uint32_t width = static_cast<uint32_t>(bits / 8);
  const uint32_t data = static_cast<uint32_t>(interleaved.size()) * width;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8, plus the data.
  Put(out, 36 + data, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate) * channels * width, 4);
  Put(out, static_cast<uint32_t>(channels) * width, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  out += "data";
  Put(out, data, 4);
  for (int16_t v : interleaved) {
    // 8-bit WAV samples are unsigned, so -128 is stored as 0 and 127 as 255.
    if (bits == 8)
      Put(out, static_cast<uint32_t>(v + 128), 1);
    else
      Put(out, static_cast<uint16_t>(v), 2);
  }
  WriteFile(path, out);
}

std::vector<int16_t> FrameRamp(int32_t n, int32_t base) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  // The cast wraps, so values repeat every 65536 frames: 1 stands at frame 1 and again at 65537.
  for (int32_t f = 1; f <= n; ++f) v[static_cast<size_t>(f - 1)] = static_cast<int16_t>(base + f);
  return v;
}

editor::store::SerializedBlockList SwapFileList(const std::string& path,
                                                const std::vector<int16_t>& samples,
                                                int32_t blockFrames) {
  WriteSwapFile(path, samples);
  std::vector<ListEntry> entries;
  const int32_t total = static_cast<int32_t>(samples.size());
  // 600000 samples in blocks of 524288 give two entries: one from frame 1 at byte 1, and one of
  // 75712 frames from frame 524289 at byte 1048577.
  for (int32_t start = 1; start <= total; start += blockFrames)
    entries.push_back({path, std::min(blockFrames, total - start + 1), 3, start, 2 * (start - 1) + 1});
  return SerializedList(entries);
}

std::unique_ptr<editor::store::BlkCarrBuffClass> CarrierFrom(
    const editor::store::SerializedBlockList& list) {
  std::vector<int32_t> ids;
  editor::store::Store().BlocksDeserialize(list, ids, false);
  auto carrier = std::make_unique<editor::store::BlkCarrBuffClass>();
  carrier->BuffBlocksPutFresh(ids);
  return carrier;
}

ComponentStore::ComponentStore() : folder(MakeTempSubdir("component-store")) {
  // The hook captures this, so the object must stay where it was built.
  previous_ = editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(
      folder, 10000000,
      editor::store::ComponentStoreHooks([this](const std::string& m) { messages.push_back(m); })));
}

// The replaced store is released here, while messages still exists for its hook to write to.
ComponentStore::~ComponentStore() { editor::store::InstallStore(std::move(previous_)); }

}  // namespace qvtest
