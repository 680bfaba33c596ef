#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/base/TempFolders.h"
#include "editor/store/BlockStore.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace editor::store {
// Direct writes to the store's records, for tests that stage tables no caller can make.
struct StoreTestAccess {
  static BlockRecord& Block(BlockStore& s, int32_t id) { return s.EditBlock(id); }
  static SourceFileRecord& Source(BlockStore& s, int32_t index) { return s.EditSourceFile(index); }
  static SwapFileRecord& Swap(BlockStore& s, int32_t index) { return s.EditSwapFile(index); }
};
}  // namespace editor::store

namespace storetest {

// PCM bytes of interleaved frames: 16-bit little-endian, or 8-bit unsigned (values + 128).
std::string Pcm16(const std::vector<int16_t>& interleaved);
std::string Pcm8(const std::vector<int16_t>& interleaved);
std::vector<int16_t> ReadInt16File(const std::string& path);
int64_t FileSize(const std::string& path);

// A fresh store over its own instance folder, with every user-interface service faked and the
// editor's temp globals pointed at the test's folders (restored afterwards).
class StoreTest : public ::testing::Test {
 protected:
  StoreTest();
  ~StoreTest() override;

  // Makes a kind-4 block over Source as the loaders do (BlockNewInSource).
  int32_t SourceBlock(int32_t source, int32_t offset, int32_t length, int32_t start = 1);
  // A stereo pair of kind-4 blocks over Frames frames from frame FirstFrame of a two-channel
  // source whose data begins at byte DataStart; registered as a pair.
  std::pair<int32_t, int32_t> StereoPairBlocks(int32_t source, int32_t dataStart, int32_t firstFrame,
                                               int32_t frames);
  // A resident block holding Values.
  int32_t ResidentBlock(const std::vector<int16_t>& values, int32_t start = 1);
  std::vector<int16_t> Samples(int32_t id);  // the whole block through BlockReadRange
  std::string Path(const std::string& name) const { return folder + "/" + name; }

  qvtest::UiFakes ui;
  std::string folder = qvtest::MakeTempSubdir("qv5000");
  std::unique_ptr<editor::store::BlockStore> owned;
  editor::store::BlockStore& s;

 private:
  std::string savedInstance_, savedBase_;
  int32_t savedBudget_;
};

}  // namespace storetest
