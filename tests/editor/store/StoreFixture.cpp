/*
 * Gives the store tests a block store over a temporary folder, and helpers that turn samples into
 * raw file bytes and back. The constructor saves the global folders and memory budget before it
 * replaces them, and the destructor puts them back, so one test's settings do not reach the next.
 * The block helpers go through the store's own calls and pass on 1-based byte offsets and sample
 * positions.
 */
#include "StoreFixture.h"

#include <fstream>
#include <sys/stat.h>

using namespace editor::store;

namespace storetest {

std::string Pcm16(const std::vector<int16_t>& v) {
  std::string out;
  for (int16_t x : v) {
    // The unsigned form makes the split into bytes plain, low byte first: −2 becomes 0xFFFE and is
    // stored as FE FF.
    const auto u = static_cast<uint16_t>(x);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

std::string Pcm8(const std::vector<int16_t>& v) {
  std::string out;
  // Eight-bit samples are stored unsigned around 128, so −128 gives 0 and 127 gives 255. Values
  // outside that range wrap.
  for (int16_t x : v) out += static_cast<char>(static_cast<uint8_t>(x + 128));
  return out;
}

std::vector<int16_t> ReadInt16File(const std::string& path) {
  const std::string b = qvtest::ReadFile(path);
  // An odd last byte is dropped: 5 bytes give 2 values.
  std::vector<int16_t> v(b.size() / 2);
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = static_cast<int16_t>(static_cast<uint8_t>(b[2 * i]) | (static_cast<uint8_t>(b[2 * i + 1]) << 8));
  return v;
}

int64_t FileSize(const std::string& path) {
  struct stat st {};
  // A missing file gives −1, which keeps it apart from an empty one.
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

StoreTest::StoreTest()
    : owned(std::make_unique<BlockStore>(folder, 10000000)),
      s(*owned),
      savedInstance_(editor::core::InstanceTempFolder),
      savedBase_(editor::core::TempBaseFolder),
      savedBudget_(editor::core::MemoryBudget) {
  editor::core::InstanceTempFolder = folder;
  editor::core::TempBaseFolder = qvtest::MakeTempSubdir("base");
  editor::core::MemoryBudget = 10000000;
}

StoreTest::~StoreTest() {
  editor::core::InstanceTempFolder = savedInstance_;
  editor::core::TempBaseFolder = savedBase_;
  editor::core::MemoryBudget = savedBudget_;
}

int32_t StoreTest::SourceBlock(int32_t source, int32_t offset, int32_t length, int32_t start) {
  return s.BlockNewInSource(source, offset, length, start);
}

std::pair<int32_t, int32_t> StoreTest::StereoPairBlocks(int32_t source, int32_t dataStart, int32_t firstFrame,
                                                        int32_t frames) {
  const int32_t width = s.SourceFile(source).Bits / 8;
  // Frames are interleaved, so one frame is two samples wide. With 16 bits, data from byte 45 and
  // first frame 3, the left block starts at 45 + 2 × 4 = 53 and the right one at 55.
  const int32_t offset = dataStart + (firstFrame - 1) * 2 * width;
  const int32_t l = SourceBlock(source, offset, frames, firstFrame);
  const int32_t r = SourceBlock(source, offset + width, frames, firstFrame);
  // The blocks are made one by one, so the store has to be told that they belong together before
  // one load can fill both.
  s.RegisterStereoPair(l, r);
  return {l, r};
}

int32_t StoreTest::ResidentBlock(const std::vector<int16_t>& values, int32_t start) {
  return s.BlockNewFrom(values.data(), static_cast<int32_t>(values.size()), start);
}

std::vector<int16_t> StoreTest::Samples(int32_t id) {
  const auto& b = s.Block(id);
  std::vector<int16_t> out;
  // Positions are those of the block's place in its list, with both ends included: start 31 and
  // length 20 read 31 to 50.
  s.BlockReadRange(id, b.Start, b.Start + b.Length - 1, out);
  return out;
}

}  // namespace storetest
