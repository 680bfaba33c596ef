// Swap files written behind the caller: reads while a write is queued, the steps that wait for
// the writes before a file leaves the store, and a full disk.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <filesystem>
#include <thread>

#include "StoreFixture.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;

namespace {

std::vector<int16_t> Ramp(int n, int from) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(from + i);
  return v;
}

// Holds the writer thread before each write while the test keeps it closed.
class Gate {
 public:
  void Close() {
    std::lock_guard lock(m_);
    open_ = false;
    arrived_ = 0;
  }
  void Pass() {
    std::unique_lock lock(m_);
    ++arrived_;
    cv_.notify_all();
    cv_.wait(lock, [&] { return open_; });
  }
  void Open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }
  // Waits until the writer has reached the gate N times.
  void AwaitArrivals(int n) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return arrived_ >= n; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = true;
  int arrived_ = 0;
};

// A store whose swap names come from a script (a link to /dev/full makes a write fail as on a
// full disk; without a script the names are "<folder>/tm<n>.tmp") and whose writer passes the
// gate before every write.
class WriteBehindTest : public storetest::StoreTest {
 protected:
  WriteBehindTest() {
    StoreHooks hooks;
    hooks.makeTempName = [this] {
      if (!script.empty()) {
        std::string next = script.front();
        script.pop_front();
        return next;
      }
      return Path("tm" + std::to_string(++counter) + ".tmp");
    };
    hooks.beforeSwapWrite = [this](const std::string&) { gate.Pass(); };
    store = std::make_unique<BlockStore>(folder, 10'000'000, hooks);
  }
  ~WriteBehindTest() override {
    gate.Open();
    store.reset();
  }

  std::string FullDisk(const std::string& name) {
    const std::string p = Path(name);
    std::filesystem::create_symlink("/dev/full", p);
    return p;
  }
  // Evicts the resident block Id alone: the budget just below the store's bytes, Id the least
  // recently stamped.
  void EvictAlone(int32_t id) {
    for (int32_t other = 1; other <= store->BlockCount(); ++other)
      if (other != id && IsResident(store->Block(other).Kind)) store->BlockLoad(other);
    store->SetMemoryBudget(static_cast<int32_t>(store->ResidentBytes()) - 1);
    store->TrimMemory();
    store->SetMemoryBudget(10'000'000);
  }
  int32_t Resident(const std::vector<int16_t>& v) {
    return store->BlockNewFrom(v.data(), static_cast<int32_t>(v.size()), 1);
  }
  // Four more resident blocks so that an eviction has something to keep.
  void Company() {
    for (int i = 0; i < 4; ++i) Resident(Ramp(8, 500 + 10 * i));
  }
  // Opens the gate from another thread after Ms milliseconds, noting that it did.
  std::thread OpenLater(int ms) {
    return std::thread([this, ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      opened = true;
      gate.Open();
    });
  }
  static bool Exists(const std::string& p) { return std::filesystem::exists(std::filesystem::symlink_status(p)); }

  Gate gate;
  std::atomic<bool> opened{false};
  std::deque<std::string> script;
  int32_t counter = 0;
  std::unique_ptr<BlockStore> store;
};

}  // namespace

TEST_F(WriteBehindTest, ABlockEvictedWhileItsWriteIsQueuedReadsBackFromItsSamples) {
  gate.Close();
  const int32_t id = Resident(Ramp(100, -50));
  Company();
  const int64_t before = store->ResidentBytes();
  EvictAlone(id);
  gate.AwaitArrivals(1);
  ASSERT_EQ(store->Block(id).Kind, BlockKind::Swap);
  EXPECT_EQ(store->Block(id).Offset, 1);
  EXPECT_EQ(store->ResidentBytes(), before - 200);
  const int32_t entry = store->Block(id).FileIndex;
  EXPECT_EQ(store->SwapFile(entry).References, 1);
  EXPECT_EQ(store->SwapWritesPending(), 1);
  EXPECT_EQ(storetest::FileSize(store->SwapFile(entry).Path), 0) << "made, not yet written";

  // Sample reads, a range read and a load all come from the handed-over samples.
  EXPECT_EQ(store->BlockSample(id, 1), -50);
  EXPECT_EQ(store->BlockSample(id, 100), 49);
  std::vector<int16_t> part;
  store->BlockReadRange(id, 11, 20, part);
  EXPECT_EQ(part, Ramp(10, -40));
  const int32_t copy = store->BlockCopy(id);
  store->BlockLoad(copy);
  EXPECT_EQ(store->Block(copy).Kind, BlockKind::ResidentClean);
  EXPECT_EQ(store->Block(copy).Samples, Ramp(100, -50));
  EXPECT_EQ(store->SwapWritesPending(), 1);

  // Once the writer goes on, the file holds the samples byte for byte; the wait for it counts.
  EXPECT_EQ(store->SwapWaitMs(), 0.0);
  std::thread opener = OpenLater(60);
  store->WaitForSwapWrites();
  opener.join();
  EXPECT_EQ(store->SwapWritesPending(), 0);
  EXPECT_EQ(store->Block(id).Kind, BlockKind::Swap);
  EXPECT_EQ(qvtest::ReadFile(store->SwapFile(entry).Path), storetest::Pcm16(Ramp(100, -50)));
  EXPECT_GE(store->SwapWaitMs(), 40.0);
}

TEST_F(WriteBehindTest, ASerializedListIsHandedOutOnlyWhenItsFilesAreWholeOnDisk) {
  // The writer is held at its first write; the block the list names waits in the queue behind it.
  gate.Close();
  const int32_t held = Resident(Ramp(64, 1000));
  const int32_t named = Resident(Ramp(300, -7000));
  Company();
  EvictAlone(held);
  EvictAlone(named);
  ASSERT_EQ(store->SwapWritesPending(), 2);
  std::thread opener = OpenLater(150);
  SerializedBlockList list;
  store->BlocksSerialize({0, named}, list);
  EXPECT_TRUE(opened.load());
  opener.join();
  EXPECT_EQ(store->SwapWritesPending(), 0);

  // The playback component's own store reads the list's file byte for byte.
  BlockStore component(folder, 10'000'000, ComponentStoreHooks([](const std::string&) {}));
  std::vector<int32_t> ids;
  component.BlocksDeserialize(list, ids, true);
  ASSERT_EQ(ids.size(), 2u);
  std::vector<int16_t> back;
  component.BlockReadRange(ids[1], 1, 300, back);
  EXPECT_EQ(back, Ramp(300, -7000));
  EXPECT_EQ(qvtest::ReadFile(store->SwapFile(store->Block(named).FileIndex).Path), storetest::Pcm16(Ramp(300, -7000)));
}

TEST_F(WriteBehindTest, GarbageCollectionShutdownAndReuseWaitForTheWritesOfTheFilesTheyDelete) {
  enum class Step { Collect, Reuse, Shutdown };
  for (const Step step : {Step::Collect, Step::Reuse, Step::Shutdown}) {
    SCOPED_TRACE(static_cast<int>(step));
    opened = false;
    gate.Close();
    const int32_t id = Resident(Ramp(40, 3));
    Company();
    EvictAlone(id);
    const int32_t entry = store->Block(id).FileIndex;
    const std::string file = store->SwapFile(entry).Path;
    store->BlockFree(id);  // the entry has no reference left while its write is still queued
    std::thread opener = OpenLater(100);
    if (step == Step::Collect) store->CollectGarbageFiles();
    if (step == Step::Reuse) {
      EXPECT_EQ(store->NewSwapFile(), entry);
    }
    if (step == Step::Shutdown) store->BlockStoreShutdown();
    EXPECT_TRUE(opened.load());
    opener.join();
    EXPECT_EQ(store->SwapWritesPending(), 0);
    EXPECT_FALSE(Exists(file));
    for (int32_t b = 1; b <= store->BlockCount(); ++b)
      if (store->Block(b).Kind != BlockKind::Free) store->BlockFree(b);
  }
}

TEST_F(WriteBehindTest, AFullDiskBringsEveryBlockOfTheFailedFileBackAndIsReportedOnce) {
  script = {FullDisk("full.tmp")};
  const int32_t id = Resident(Ramp(50, 200));
  Company();
  EvictAlone(id);
  const int32_t entry = store->Block(id).FileIndex;
  const int32_t whole = store->BlockCopy(id);                 // shares the file
  const int32_t tail = store->BlockSubRange(id, 41, 50);      // its last ten samples
  const int64_t resident = store->ResidentBytes();
  try {
    store->WaitForSwapWrites();
    FAIL() << "the failed write was not reported";
  } catch (const qv::ProjectError& e) {
    EXPECT_EQ(e.Number(), 61);
    EXPECT_NE(e.Description().find("Disk full"), std::string::npos) << e.Description();
  }
  for (const int32_t b : {id, whole, tail}) {
    EXPECT_EQ(store->Block(b).Kind, BlockKind::Resident);
    EXPECT_EQ(store->Block(b).FileIndex, 0);
  }
  EXPECT_EQ(store->Block(id).Samples, Ramp(50, 200));
  EXPECT_EQ(store->Block(whole).Samples, Ramp(50, 200));
  EXPECT_EQ(store->Block(tail).Samples, Ramp(10, 240));
  EXPECT_EQ(store->ResidentBytes(), resident + 2 * (50 + 50 + 10));
  EXPECT_EQ(store->SwapFile(entry).References, 0);
  EXPECT_NO_THROW(store->WaitForSwapWrites());  // reported once

  // The failure surfaces in the next trim once the write is over when nobody waits for it, and
  // garbage collection forgets the entries' leftovers (links, never the device).
  script = {FullDisk("full2.tmp")};
  const int32_t again = Resident(Ramp(30, -30));
  EvictAlone(again);
  const int32_t entry2 = store->Block(again).FileIndex;
  bool reported = false;
  for (int tries = 0; !reported && tries < 2000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
      store->TrimMemory();
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Number(), 61);
      reported = true;
    }
  }
  EXPECT_TRUE(reported);
  EXPECT_EQ(store->Block(again).Kind, BlockKind::Resident);
  EXPECT_EQ(store->Block(again).Samples, Ramp(30, -30));
  store->CollectGarbageFiles();
  EXPECT_EQ(store->SwapFile(entry).Path, "");
  EXPECT_EQ(store->SwapFile(entry2).Path, "");
  struct stat st {};
  EXPECT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(WriteBehindTest, ManyEvictionsUnderATightBudgetLeaveEveryFileWholeAndEveryBlockReadable) {
  std::vector<int32_t> ids;
  for (int i = 0; i < 60; ++i) ids.push_back(Resident(Ramp(5000, i * 100)));
  store->SetMemoryBudget(5 * 10000);
  store->TrimMemory();
  for (int i = 0; i < 60; ++i) {
    std::vector<int16_t> v;
    store->BlockReadRange(ids[static_cast<size_t>(i)], 1, 5000, v);
    ASSERT_EQ(v, Ramp(5000, i * 100)) << "block " << i;
  }
  store->WaitForSwapWrites();
  for (int i = 0; i < 60; ++i) {
    const auto& b = store->Block(ids[static_cast<size_t>(i)]);
    if (b.Kind != BlockKind::Swap) continue;
    EXPECT_EQ(storetest::ReadInt16File(store->SwapFile(b.FileIndex).Path), Ramp(5000, i * 100));
  }
}
