// Swap files written behind the caller: reads while a write is queued, the steps that wait for
// the writes before a file leaves the store, and a full disk.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <filesystem>
#include <map>
#include <thread>

#include "StoreFixture.h"
#include "editor/store/BlkCarrBuffClass.h"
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
    hooks.beforeSwapWrite = [this](const std::string& path) {
      gate.Pass();
      std::lock_guard lock(writtenMutex);
      written.push_back(path);
    };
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

  // The paths the writer thread wrote, in its order.
  std::vector<std::string> Written() {
    std::lock_guard lock(writtenMutex);
    return written;
  }

  Gate gate;
  std::mutex writtenMutex;
  std::vector<std::string> written;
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

// A pass that writes a two-channel selection block by block, as the effects do: the evicted
// blocks reach the writer in the order of their places, left before right, the budget holds
// throughout, and a save-like read of the whole range in block-sized chunks reads every swap file
// once, front to back, and gets the samples back.
TEST_F(WriteBehindTest, APassWritesItsBlocksInOrderAndTheSaveReadsEachFileOnce) {
  const int32_t size = store->BlockSize();
  const int32_t blocks = 14, length = blocks * size;
  BlkCarrBuffClass left(*store), right(*store);
  left.ReDimSize(length);
  right.ReDimSize(length);
  auto value = [](int32_t channel, int32_t pos) { return static_cast<int16_t>(channel * 1000 + pos % 30000); };
  for (int32_t pos = 1; pos <= length; pos += size) {
    for (int32_t channel : {1, 2}) {
      BlkCarrBuffClass& buffer = channel == 1 ? left : right;
      int32_t first = 0, count = 0;
      int16_t* run = buffer.WritableRun(pos, first, count);
      ASSERT_NE(run, nullptr);
      ASSERT_EQ(first, pos);
      for (int32_t k = 0; k < count; ++k) run[k] = value(channel, first + k);
      EXPECT_LE(store->ResidentBytes(), store->MemoryBudget()) << pos;
    }
  }
  store->WaitForSwapWrites();

  // Each written file belongs to one block; their places only grow, the left block first.
  std::map<std::string, std::pair<int32_t, int32_t>> placeOf;  // path → (start, channel)
  int64_t swapped = 0;
  std::vector<int32_t> leftIds, rightIds;
  left.BuffBlocksGet(leftIds);
  right.BuffBlocksGet(rightIds);
  for (int32_t channel : {1, 2}) {
    const auto& ids = channel == 1 ? leftIds : rightIds;
    for (size_t i = 1; i < ids.size(); ++i) {
      const auto& b = store->Block(ids[i]);
      if (b.Kind != BlockKind::Swap && b.Kind != BlockKind::ResidentClean) continue;
      placeOf[store->SwapFile(b.FileIndex).Path] = {b.Start, channel};
      swapped += 2 * int64_t{b.Length};
    }
  }
  const std::vector<std::string> order = Written();
  ASSERT_GE(order.size(), static_cast<size_t>(blocks));  // the budget holds under ten blocks
  ASSERT_EQ(order.size(), placeOf.size());
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(placeOf.at(order[i - 1]), placeOf.at(order[i])) << order[i];

  const int64_t readBefore = store->BytesReadFromFiles();
  std::vector<int16_t> l(static_cast<size_t>(size)), r(static_cast<size_t>(size));
  for (int32_t pos = 1; pos <= length; pos += size) {
    store->BlocksReadStereoRangeInto(leftIds, rightIds, pos, pos + size - 1, l.data(), r.data());
    for (int32_t k = 0; k < size; k += 4099) {
      ASSERT_EQ(l[static_cast<size_t>(k)], value(1, pos + k)) << pos + k;
      ASSERT_EQ(r[static_cast<size_t>(k)], value(2, pos + k)) << pos + k;
    }
  }
  EXPECT_EQ(store->BytesReadFromFiles() - readBefore, swapped);
}

// Evicting ahead of a pass's loads: nothing while a write is in flight or while two blocks of the
// budget are still free, never one of the four newest blocks, else the least recently stamped
// block goes to the writer.
TEST_F(WriteBehindTest, EvictingAheadWaitsForNoWriteAndTakesTheLeastRecentlyUsedBlock) {
  const int32_t twoBlocks = 4 * store->BlockSize();  // bytes
  const int32_t n = (store->MemoryBudget() - twoBlocks) / 2 / 4 + 1000;  // four such pass the mark
  std::vector<int32_t> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(Resident(Ramp(n, 100 * i)));
  ASSERT_GT(store->ResidentBytes(), store->MemoryBudget() - twoBlocks);
  store->EvictAhead();  // four blocks only: all stay
  EXPECT_EQ(store->SwapWritesPending(), 0);

  gate.Close();
  const int32_t small = Resident(Ramp(10, 7));
  EvictAlone(small);  // a write in flight, held at the gate
  gate.AwaitArrivals(1);
  ids.push_back(Resident(Ramp(n, 900)));
  store->EvictAhead();
  for (const int32_t id : ids) EXPECT_EQ(store->Block(id).Kind, BlockKind::Resident);
  EXPECT_EQ(store->SwapWritesPending(), 1);

  gate.Open();
  store->WaitForSwapWrites();
  const int64_t before = store->ResidentBytes();
  store->EvictAhead();
  EXPECT_EQ(store->Block(ids[0]).Kind, BlockKind::Swap);
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(store->Block(ids[i]).Kind, BlockKind::Resident);
  EXPECT_EQ(store->ResidentBytes(), before - 2 * int64_t{n});
  store->WaitForSwapWrites();
  EXPECT_EQ(storetest::ReadInt16File(store->SwapFile(store->Block(ids[0]).FileIndex).Path), Ramp(n, 0));

  // Four blocks are left: they stay.
  store->EvictAhead();
  EXPECT_EQ(store->SwapWritesPending(), 0);
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(store->Block(ids[i]).Kind, BlockKind::Resident);
}

// The block a pass is writing is the one it holds the samples of: evicting ahead never takes it,
// even when it was stamped before every other resident block, so what the pass writes stays.
TEST_F(WriteBehindTest, EvictingAheadLeavesTheBlockBeingWritten) {
  const int32_t size = store->BlockSize();
  BlkCarrBuffClass list(*store);
  list.ReDimSize(size);
  int32_t first = 0, count = 0;
  ASSERT_NE(list.WritableRun(1, first, count), nullptr);  // resident now, the oldest stamp
  const int32_t twoBlocks = 4 * size;                     // bytes
  const int32_t n = (store->MemoryBudget() - twoBlocks) / 2 / 4 + 1000;
  for (int i = 0; i < 4; ++i) Resident(Ramp(n, 100 * i));
  ASSERT_GT(store->ResidentBytes(), store->MemoryBudget() - twoBlocks);

  int16_t* run = list.WritableRun(1, first, count);
  ASSERT_NE(run, nullptr);
  std::vector<int32_t> ids;
  list.BuffBlocksGet(ids);
  EXPECT_EQ(store->Block(ids[1]).Kind, BlockKind::Resident);
  EXPECT_EQ(store->SwapWritesPending(), 0);
  for (int32_t k = 0; k < count; ++k) run[k] = static_cast<int16_t>(k % 30000);
  store->WaitForSwapWrites();
  std::vector<int16_t> back(static_cast<size_t>(count));
  list.QuickBuffGet(1, back.data(), count);
  for (int32_t k = 0; k < count; k += 997) ASSERT_EQ(back[static_cast<size_t>(k)], k % 30000) << k;
}
