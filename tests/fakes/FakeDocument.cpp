/*
 * Keeps a document's two channels as lists of block ids, while the samples sit in a store of
 * memory blocks and blocks read from source files. Filling or loading sets those lists, and
 * reading a channel or collecting a range resolves the ids through the store. Element 0 of the id,
 * block and source lists is a placeholder, so loops start at 1 and a new entry's index is its id.
 */
#include "fakes/FakeDocument.h"

#include <fstream>
#include <stdexcept>

namespace qvtest {

int32_t FakeBlockStore::NewInPlaceBlock(int32_t frames, int32_t source, int64_t filePos, int32_t start) {
  Block b;
  b.kind = 4;
  b.length = frames;
  b.source = source;
  b.filePos = filePos;
  b.start = start;
  blocks.push_back(b);
  return static_cast<int32_t>(blocks.size() - 1);
}

int32_t FakeBlockStore::NewMemoryBlock(std::vector<int16_t> samples, int32_t start) {
  Block b;
  b.kind = 2;
  b.length = static_cast<int32_t>(samples.size());
  b.start = start;
  b.samples = std::move(samples);
  blocks.push_back(std::move(b));
  return static_cast<int32_t>(blocks.size() - 1);
}

// References start at 0 and are raised only by AddSourceReferences; creating a block on the source
// does not count it.
int32_t FakeBlockStore::RegisterSourceFile(const std::string& path, int32_t channels, int32_t bits) {
  sources.push_back({path, channels, bits, 0});
  return static_cast<int32_t>(sources.size() - 1);
}

void FakeBlockStore::AddSourceReferences(int32_t source, int32_t count) {
  sources.at(static_cast<size_t>(source)).references += count;
}

void FakeBlockStore::RegisterStereoPair(int32_t left, int32_t right) {
  blocks.at(static_cast<size_t>(left)).pairedWith = right;
  blocks.at(static_cast<size_t>(right)).pairedWith = left;
}

void FakeBlockStore::DetachSourceFileByName(const std::string& path) {
  detached.push_back(path);
  for (size_t s = 1; s < sources.size(); ++s) {
    // A retired source has its path cleared, so an empty argument must match nothing.
    if (sources[s].path != path || path.empty()) continue;
    for (size_t b = 1; b < blocks.size(); ++b) {
      if (blocks[b].kind == 4 && blocks[b].source == static_cast<int32_t>(s)) {
        // The samples are read while kind is still 4, since Samples goes to the file only for that
        // kind.
        blocks[b].samples = Samples(static_cast<int32_t>(b));
        blocks[b].kind = 2;
        --sources[s].references;
      }
    }
    if (sources[s].references == 0) sources[s].path.clear();
  }
}

std::vector<int16_t> FakeBlockStore::Samples(int32_t id) const {
  const Block& b = blocks.at(static_cast<size_t>(id));
  if (b.kind != 4) return b.samples;
  const Source& s = sources.at(static_cast<size_t>(b.source));
  std::ifstream in(s.path, std::ios::binary);
  if (!in) throw std::runtime_error("source file missing: " + s.path);
  // The span ends with the last wanted sample: 3 frames of 16-bit stereo have stride 4 and width
  // 2, so 2 * 4 + 2 = 10 bytes are read. A right-channel block at the end of the file thus asks
  // for no bytes beyond it.
  const int64_t stride = s.channels * s.bits / 8;
  const int64_t width = s.bits / 8;
  // One read of the block's span, then every stride-th sample of it.
  std::vector<unsigned char> span(static_cast<size_t>(b.length > 0 ? (b.length - 1) * stride + width : 0));
  // filePos counts from 1, seekg from 0.
  in.seekg(b.filePos - 1);
  in.read(reinterpret_cast<char*>(span.data()), static_cast<std::streamsize>(span.size()));
  if (!in) throw std::runtime_error("short read in " + s.path);
  std::vector<int16_t> out(static_cast<size_t>(b.length));
  for (int32_t k = 0; k < b.length; ++k) {
    const unsigned char* p = span.data() + k * stride;
    // 8-bit samples are unsigned around 128 and stay unscaled, so byte 200 becomes 72; 16-bit ones
    // are little-endian.
    out[static_cast<size_t>(k)] = s.bits == 8 ? static_cast<int16_t>(p[0] - 128)
                                              : static_cast<int16_t>(p[0] | (p[1] << 8));
  }
  return out;
}

void FakeBlockStore::Free(int32_t id) {
  Block& b = blocks.at(static_cast<size_t>(id));
  if (b.kind == 4) {
    Source& s = sources.at(static_cast<size_t>(b.source));
    if (--s.references == 0) s.path.clear();
  }
  // The slot is emptied, not erased, so the ids of later blocks stay valid.
  b = Block{};
}

int64_t FakeBlockStore::ResidentBytes() const {
  int64_t n = 0;
  for (const auto& b : blocks) n += static_cast<int64_t>(b.samples.size()) * 2;
  return n;
}

void FakeDocument::Fill(int32_t channelCount, int32_t rateHz, int32_t bitsPerSample,
                        const std::vector<int16_t>& l, const std::vector<int16_t>& r) {
  StorageReset();
  channels = channelCount;
  rate = rateHz;
  bits = bitsPerSample;
  left = {0};
  right = {0};
  if (!l.empty()) left.push_back(store.NewMemoryBlock(l, 1));
  if (channelCount == 2 && !r.empty()) right.push_back(store.NewMemoryBlock(r, 1));
}

std::vector<int16_t> FakeDocument::Channel(int which) const {
  std::vector<int16_t> out;
  for (size_t i = 1; i < (which == 0 ? left : right).size(); ++i) {
    const auto s = store.Samples((which == 0 ? left : right)[i]);
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

int32_t FakeDocument::WavWaveINos() const {
  int32_t n[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    const auto& ids = c == 0 ? left : right;
    for (size_t i = 1; i < ids.size(); ++i) n[c] += store.blocks[static_cast<size_t>(ids[i])].length;
  }
  return std::max(n[0], n[1]);
}

void FakeDocument::StorageReset() {
  ++storageResets;
  for (auto* ids : {&left, &right}) {
    for (size_t i = 1; i < ids->size(); ++i) store.Free((*ids)[i]);
    *ids = {0};
  }
  dataChanged = false;
}

// Replaces the lists without freeing the blocks they named, and expects a placeholder in element 0
// of each.
void FakeDocument::TakeLoadedBlocks(const std::vector<int32_t>& l, const std::vector<int32_t>& r) {
  ++handOvers;
  left = l;
  right = r;
  dataChanged = false;
}

// Both ends of the range are included and output starts at element 1, with zeros where no block
// lies. For 101 to 200, a block starting at 151 with 100 samples puts its first sample in element
// 51 and its 50th in element 100. A mono document fills l whatever workChn says and leaves r
// untouched.
void FakeDocument::WaveCollectBuff(int32_t from, int32_t to, int32_t workChn,
                                   std::vector<int16_t>& l, std::vector<int16_t>& r) {
  const size_t n = static_cast<size_t>(to - from + 1);
  auto collect = [&](int which, std::vector<int16_t>& out) {
    out.assign(n + 1, 0);
    const auto& ids = which == 0 ? left : right;
    for (size_t i = 1; i < ids.size(); ++i) {
      const auto& b = store.blocks[static_cast<size_t>(ids[i])];
      const int32_t lo = std::max(from, b.start), hi = std::min(to, b.start + b.length - 1);
      if (lo > hi) continue;
      const auto s = store.Samples(ids[i]);
      for (int32_t p = lo; p <= hi; ++p) out[static_cast<size_t>(p - from + 1)] = s[static_cast<size_t>(p - b.start)];
    }
  };
  if (workChn == 0 || workChn == 1 || channels == 1) collect(0, l);
  else l.assign(n + 1, 0);
  if (channels == 2 && (workChn == 0 || workChn == 2)) collect(1, r);
}

}  // namespace qvtest
