// Source files, swap files, stereo pairs, their cached handles and their release.
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

#include "StoreFixture.h"
#include "fakes/RecordingProgressBarClass.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

TEST_F(StoreTest, RegisteringReusesTheLastFreeEntryAndSweepsEveryFreeOne) {
  std::vector<int32_t> blocks;
  for (int i = 1; i <= 5; ++i) {
    const std::string p = Path("tm" + std::to_string(i) + ".wav");
    qvtest::WriteFile(p, storetest::Pcm16({1, 2}));
    const int32_t src = s.RegisterSourceFile(p, 1, 16);
    ASSERT_EQ(src, i);
    blocks.push_back(SourceBlock(src, 1, 2));
  }
  s.BlockSample(blocks[4], 1);  // entry 5 is the cached file
  // Entries 2 and 5 fall free without being released (their counts are lowered by hand).
  for (int32_t e : {2, 5}) {
    StoreTestAccess::Block(s, blocks[static_cast<size_t>(e - 1)]).Kind = BlockKind::Silence;
    StoreTestAccess::Source(s, e).References = 0;
  }
  EXPECT_TRUE(s.SourceFileIsOpen(5));
  const std::string user = qvtest::MakeTempSubdir("user") + "/new.wav";
  EXPECT_EQ(s.RegisterSourceFile(user, 2, 8), 5);
  EXPECT_FALSE(s.SourceFileIsOpen(5));
  EXPECT_FALSE(std::filesystem::exists(Path("tm2.wav")));
  EXPECT_FALSE(std::filesystem::exists(Path("tm5.wav")));
  EXPECT_EQ(s.SourceFile(2).Path, Path("tm2.wav")) << "a swept entry keeps its path";
  EXPECT_EQ(s.SourceFile(5).Path, user);
  EXPECT_EQ(s.SourceFile(5).Channels, 2);
  EXPECT_EQ(s.SourceFile(5).Bits, 8);
  EXPECT_TRUE(std::filesystem::exists(Path("tm3.wav")));
}

TEST_F(StoreTest, SourceFilesOfUnknownShapeAreRefused) {
  struct Case {
    int32_t channels, bits;
  };
  for (auto c : {Case{0, 16}, Case{3, 16}, Case{1, 24}, Case{2, 0}})
    EXPECT_THROW(s.RegisterSourceFile(Path("x.wav"), c.channels, c.bits), qv::ProjectError);
  EXPECT_EQ(s.SourceFileCount(), 0);
}

TEST_F(StoreTest, ANewSwapFileTakesTheFirstFreeEntryAndDeletesItsOldFile) {
  for (int i = 0; i < 5; ++i) s.BlockNew(1, BlockKind::Swap);
  const std::string old2 = s.SwapFile(2).Path;
  for (int32_t id : {2, 5}) s.BlockFree(id);
  EXPECT_TRUE(std::filesystem::exists(old2));
  const int32_t entry = s.NewSwapFile();
  EXPECT_EQ(entry, 2);
  EXPECT_FALSE(std::filesystem::exists(old2));
  EXPECT_NE(s.SwapFile(2).Path, old2);
  EXPECT_EQ(s.SwapFile(2).References, 0);
  EXPECT_TRUE(std::filesystem::exists(s.SwapFile(5).Path));
}

// Without an instance folder the file gets no second name, and with no name for a descriptor
// none is kept: its blocks are loaded instead.
TEST_F(StoreTest, DetachingByNameLoadsEveryBlockWithProgress) {
  s.SetInstanceFolder("");
  s.Hooks().nameDescriptor = [](int) { return std::string(); };
  qvtest::ScopedAppProgressBar progress;
  auto& bar = progress.bar;
  bar.ProgressBarColor = 123;
  std::vector<int16_t> frames;
  for (int i = 0; i < 8; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
  const std::string user = qvtest::MakeTempSubdir("user") + "/Song.wav";
  qvtest::WriteFile(user, "RIFF" + storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(user, 2, 16);
  StereoPairBlocks(src, 5, 1, 4);
  StereoPairBlocks(src, 5, 5, 4);
  EXPECT_EQ(s.SourceFile(src).References, 4);
  s.BlockSample(1, 1);

  s.DetachSourceFileByName(qvtest::ProcessTempDir() + "/none.wav");
  std::string lower = user;
  lower.replace(lower.rfind("Song"), 4, "song");
  s.DetachSourceFileByName(lower);  // names differ in case only: another file
  EXPECT_TRUE(bar.visibility.empty());
  EXPECT_EQ(s.SourceFile(src).References, 4);

  s.DetachSourceFileByName(user);
  for (int32_t id = 1; id <= s.BlockCount(); ++id) EXPECT_EQ(s.Block(id).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(4).Samples, (std::vector<int16_t>{-4, -5, -6, -7}));
  EXPECT_EQ(s.SourceFile(src).References, 0);
  EXPECT_EQ(s.SourceFile(src).Path, "");
  EXPECT_FALSE(s.SourceFileIsOpen(src));
  EXPECT_TRUE(std::filesystem::exists(user));
  EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
  ASSERT_EQ(bar.progress.size(), 3u);
  const float expected[] = {0.0f, 0.5f, 1.0f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(bar.progress[i].value, expected[i]);
    EXPECT_EQ(bar.progress[i].color, 16711680);
  }
}

TEST_F(StoreTest, DetachingWithTheBarAlreadyShownRestoresItsColour) {
  s.SetInstanceFolder("");  // the blocks are loaded
  s.Hooks().nameDescriptor = [](int) { return std::string(); };
  qvtest::ScopedAppProgressBar progress;
  auto& bar = progress.bar;
  bar.visible = true;
  bar.ProgressBarColor = 4242;
  qvtest::WriteFile(Path("tm9.wav"), storetest::Pcm16({1, 2, 3}));
  const int32_t src = s.RegisterSourceFile(Path("tm9.wav"), 1, 16);
  SourceBlock(src, 1, 3);
  s.DetachSourceFileByName(Path("tm9.wav"));
  EXPECT_TRUE(bar.visibility.empty());
  EXPECT_TRUE(bar.visible);
  EXPECT_EQ(bar.ProgressBarColor, 4242);
  EXPECT_EQ(s.Block(1).Samples, (std::vector<int16_t>{1, 2, 3}));
}

// Detaching a file gives it a second name in the instance folder: its blocks go on reading the
// very same bytes in place through a new entry, with the descriptor already open, after the
// file under the old name is replaced. Nothing is loaded or copied and no progress is shown.
TEST_F(StoreTest, DetachingByNameMovesTheBlocksToASecondNameOfTheSameFile) {
  qvtest::ScopedAppProgressBar progress;
  std::vector<int16_t> frames;
  for (int i = 0; i < 8; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
  const std::string userDir = qvtest::MakeTempSubdir("user");
  const std::string real = userDir + "/Song.wav", user = userDir + "/link.wav";
  qvtest::WriteFile(real, "RIFF" + storetest::Pcm16(frames));
  std::filesystem::create_symlink(real, user);  // opened through a symbolic link
  struct stat before {};
  ASSERT_EQ(::stat(real.c_str(), &before), 0);
  const int32_t src = s.RegisterSourceFile(user, 2, 16);
  StereoPairBlocks(src, 5, 1, 4);
  StereoPairBlocks(src, 5, 5, 4);
  s.BlockSample(1, 1);
  ASSERT_TRUE(s.SourceFileIsOpen(src));

  s.DetachSourceFileByName(user);
  EXPECT_EQ(s.SourceFile(src).References, 0);
  EXPECT_EQ(s.SourceFile(src).Path, "");
  EXPECT_FALSE(s.SourceFileIsOpen(src));
  const int32_t moved = s.Block(1).FileIndex;
  ASSERT_NE(moved, src);
  const SourceFileRecord& e = s.SourceFile(moved);
  EXPECT_TRUE(s.InsideInstanceFolder(e.Path)) << e.Path;
  EXPECT_EQ(e.References, 4);
  EXPECT_EQ(e.Channels, 2);
  EXPECT_EQ(e.Bits, 16);
  EXPECT_TRUE(s.SourceFileIsOpen(moved)) << "the open descriptor is kept";
  struct stat second {};
  ASSERT_EQ(::stat(e.Path.c_str(), &second), 0);
  EXPECT_EQ(second.st_ino, before.st_ino) << "the same file, not a copy";
  for (int32_t id = 1; id <= 4; ++id) {
    EXPECT_EQ(s.Block(id).Kind, BlockKind::Source);
    EXPECT_EQ(s.Block(id).FileIndex, moved);
  }
  EXPECT_EQ(s.StereoPartner(1), 2);
  EXPECT_EQ(s.SwapFileCount(), 0);
  EXPECT_EQ(s.ResidentBytes(), 0);
  EXPECT_TRUE(progress.bar.visibility.empty());

  // The file is replaced as a save replaces it; with every descriptor closed the blocks still
  // read the old samples.
  qvtest::WriteFile(userDir + "/new.wav", "RIFF" + storetest::Pcm16(std::vector<int16_t>(16, 99)));
  ASSERT_EQ(::rename((userDir + "/new.wav").c_str(), real.c_str()), 0);
  s.CloseSourceFile(moved);
  EXPECT_EQ(Samples(4), (std::vector<int16_t>{-4, -5, -6, -7}));
  EXPECT_EQ(Samples(1), (std::vector<int16_t>{0, 1, 2, 3}));

  // The second name goes with the last block that reads it; the user's file stays.
  const std::string name = e.Path;
  for (int32_t id = 1; id <= 4; ++id) s.BlockFree(id);
  s.CollectGarbageFiles();
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_EQ(qvtest::ReadFile(real).size(), 36u);
}

// A temp file of the instance folder loses its old name when detached; its blocks keep reading.
TEST_F(StoreTest, DetachingATempFileDeletesItsNameAndKeepsItsBlocks) {
  qvtest::WriteFile(Path("tm9.wav"), storetest::Pcm16({1, 2, 3}));
  const int32_t id = SourceBlock(s.RegisterSourceFile(Path("tm9.wav"), 1, 16), 1, 3);
  s.DetachSourceFileByName(Path("tm9.wav"));
  EXPECT_FALSE(std::filesystem::exists(Path("tm9.wav"))) << "a temp file with no blocks left goes";
  EXPECT_EQ(s.Block(id).Kind, BlockKind::Source);
  EXPECT_EQ(Samples(id), (std::vector<int16_t>{1, 2, 3}));
}

namespace {
// Device and inode of the file Path leads to; {0, 0} when it leads nowhere.
std::pair<dev_t, ino_t> Identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_dev, st.st_ino};
}
}  // namespace

// Where the file can get no second name (the instance folder on another file system, no right
// to link), the store keeps a descriptor of it and the blocks read the same bytes in place
// through that descriptor's name after the file under the old name is replaced: nothing is
// loaded or copied. The descriptor is closed when the entry is let go, or at shutdown.
TEST_F(StoreTest, DetachingWhereNoSecondNameCanBeMadeKeepsTheFileOpen) {
  for (const bool shutdown : {false, true}) {
    SCOPED_TRACE(shutdown ? "shutdown" : "garbage collection");
    BlockStore t(qvtest::MakeTempSubdir("inst"), 10000000);
    int links = 0;
    t.Hooks().linkFile = [&](const std::string&, const std::string&) { return ++links, false; };
    std::vector<int16_t> frames;
    for (int i = 0; i < 8; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
    const std::string userDir = qvtest::MakeTempSubdir("user");
    const std::string user = userDir + "/Song.wav";
    qvtest::WriteFile(user, "RIFF" + storetest::Pcm16(frames));
    const auto before = Identity(user);
    const int32_t src = t.RegisterSourceFile(user, 2, 16);
    for (int32_t first : {1, 5}) {
      const int32_t l = t.BlockNewInSource(src, 5 + 4 * (first - 1), 4, 1);
      const int32_t r = t.BlockNewInSource(src, 7 + 4 * (first - 1), 4, 1);
      t.RegisterStereoPair(l, r);
    }
    t.BlockSample(1, 1);

    t.DetachSourceFileByName(user);
    EXPECT_EQ(links, 1);
    EXPECT_EQ(t.SourceFile(src).References, 0);
    EXPECT_EQ(t.SourceFile(src).Path, "");
    const int32_t moved = t.Block(1).FileIndex;
    ASSERT_NE(moved, src);
    const std::string name = t.SourceFile(moved).Path;
    EXPECT_EQ(name.rfind("/proc/" + std::to_string(::getpid()) + "/fd/", 0), 0u) << name;
    EXPECT_TRUE(t.SourceFileKeptOpen(moved));
    EXPECT_FALSE(t.SourceFileKeptOpen(src));
    EXPECT_EQ(t.SourceFile(moved).References, 4);
    // The file is replaced under its old name, as a save replaces it.
    qvtest::WriteFile(userDir + "/new.wav", "RIFF" + storetest::Pcm16(std::vector<int16_t>(16, 99)));
    ASSERT_EQ(::rename((userDir + "/new.wav").c_str(), user.c_str()), 0);
    t.SetOpenFileLimit(1);  // closes nothing kept; reopening goes through the name
    t.CloseSourceFile(moved);
    EXPECT_EQ(Identity(name), before);
    for (int32_t id = 1; id <= 4; ++id) {
      EXPECT_EQ(t.Block(id).Kind, BlockKind::Source);
      std::vector<int16_t> got;
      t.BlockReadRange(id, 1, 4, got);
      const int16_t sign = id % 2 == 1 ? 1 : -1;
      const int16_t from = id <= 2 ? 0 : 4;
      for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(got[static_cast<size_t>(k)], sign * (from + k)) << id;
    }
    EXPECT_EQ(t.SwapFileCount(), 0);
    EXPECT_EQ(t.ResidentBytes(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(t.InstanceFolder()));

    if (shutdown) {
      t.BlockStoreShutdown();
    } else {
      for (int32_t id = 1; id <= 3; ++id) t.BlockFree(id);
      t.CollectGarbageFiles();
      EXPECT_EQ(Identity(name), before) << "kept while a block reads it";
      t.BlockFree(4);
      t.CollectGarbageFiles();
      EXPECT_FALSE(t.SourceFileKeptOpen(moved));
    }
    EXPECT_NE(Identity(name), before) << "the descriptor is closed";
    EXPECT_EQ(qvtest::ReadFile(user).size(), 36u);
  }
}

// A file another program replaced under its name while the store held it open: the descriptor
// kept is one of the file the blocks have been reading, not of the new file under the name.
TEST_F(StoreTest, TheDescriptorKeptReadsTheFileTheBlocksRead) {
  s.Hooks().linkFile = [](const std::string&, const std::string&) { return false; };
  const std::string user = qvtest::MakeTempSubdir("user") + "/take.raw";
  qvtest::WriteFile(user, storetest::Pcm16({1, 2, 3}));
  const int32_t id = SourceBlock(s.RegisterSourceFile(user, 1, 16), 1, 3);
  EXPECT_EQ(s.BlockSample(id, 1), 1);  // the file is open
  qvtest::WriteFile(user + ".new", storetest::Pcm16({7, 8, 9}));
  ASSERT_EQ(::rename((user + ".new").c_str(), user.c_str()), 0);
  s.DetachSourceFileByName(user);
  const int32_t moved = s.Block(id).FileIndex;
  ASSERT_TRUE(s.SourceFileKeptOpen(moved));
  s.CloseSourceFile(moved);  // the next read opens the kept descriptor by its name
  EXPECT_EQ(Samples(id), (std::vector<int16_t>{1, 2, 3}));
}

TEST_F(StoreTest, GarbageCollectionDeletesUnreferencedSwapAndTempFilesOnly) {
  const int32_t keep = s.BlockNew(2, BlockKind::Swap);
  const int32_t drop = s.BlockNew(2, BlockKind::Swap);
  const std::string keptFile = s.SwapFile(s.Block(keep).FileIndex).Path;
  const std::string droppedFile = s.SwapFile(s.Block(drop).FileIndex).Path;
  s.BlockFree(drop);
  const std::string user = qvtest::MakeTempSubdir("user") + "/a.wav";
  for (const std::string& p : {Path("tm50.wav"), user}) {
    qvtest::WriteFile(p, "xx");
    SourceBlock(s.RegisterSourceFile(p, 1, 16), 1, 1);
  }
  for (int32_t e : {1, 2}) {  // both entries fall free without being released
    StoreTestAccess::Block(s, s.BlockCount() - 2 + e).Kind = BlockKind::Silence;
    StoreTestAccess::Source(s, e).References = 0;
  }
  s.CollectGarbageFiles();
  EXPECT_TRUE(std::filesystem::exists(keptFile));
  EXPECT_FALSE(std::filesystem::exists(droppedFile));
  EXPECT_FALSE(std::filesystem::exists(Path("tm50.wav")));
  EXPECT_TRUE(std::filesystem::exists(user));
  EXPECT_EQ(s.SourceFile(1).Path, "");
  EXPECT_EQ(s.SourceFile(2).Path, "");
}

TEST_F(StoreTest, ShutdownDeletesEverySwapFileAndNoSourceFile) {
  const int32_t w = s.BlockNew(2, BlockKind::Swap);
  const std::string swap = s.SwapFile(s.Block(w).FileIndex).Path;
  qvtest::WriteFile(Path("tm60.wav"), storetest::Pcm16({5, 6}));
  const int32_t src = s.RegisterSourceFile(Path("tm60.wav"), 1, 16);
  const int32_t k = SourceBlock(src, 1, 2);
  s.BlockSample(w, 1);
  s.BlockSample(k, 1);
  s.BlockStoreShutdown();
  EXPECT_FALSE(std::filesystem::exists(swap));
  EXPECT_TRUE(std::filesystem::exists(Path("tm60.wav")));
  EXPECT_EQ(s.OpenFileCount(), 0);
  EXPECT_EQ(s.SwapFile(1).Path, "");
}

TEST_F(StoreTest, FilesReadInTurnStayOpenUpToTheLimitAndTheLeastRecentlyReadCloses) {
  std::vector<int32_t> ids;
  for (int16_t v : {1, 2, 3}) {
    ids.push_back(ResidentBlock({v, v}));
    s.BlockEvict(ids.back());
  }
  const auto entry = [&](size_t i) { return s.Block(ids[i]).FileIndex; };
  rlimit descriptors{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &descriptors), 0);
  EXPECT_GE(s.OpenFileLimit(), 4);
  EXPECT_LE(s.OpenFileLimit(), 64);
  if (descriptors.rlim_cur != RLIM_INFINITY && descriptors.rlim_cur >= 64)
    EXPECT_LE(static_cast<rlim_t>(s.OpenFileLimit()), descriptors.rlim_cur / 16) << "well inside the process's limit";
  // Alternate reads keep both files open: a file removed behind an open one still reads.
  EXPECT_EQ(s.BlockSample(ids[0], 1), 1);
  EXPECT_EQ(s.BlockSample(ids[1], 1), 2);
  std::filesystem::remove(s.SwapFile(entry(0)).Path);
  EXPECT_EQ(s.BlockSample(ids[0], 2), 1);
  EXPECT_TRUE(s.SwapFileIsOpen(entry(0)));
  EXPECT_TRUE(s.SwapFileIsOpen(entry(1)));

  s.SetOpenFileLimit(2);
  EXPECT_EQ(s.BlockSample(ids[2], 1), 3);  // the third file closes the least recently read
  EXPECT_EQ(s.OpenFileCount(), 2);
  EXPECT_FALSE(s.SwapFileIsOpen(entry(1)));
  EXPECT_TRUE(s.SwapFileIsOpen(entry(0)));
  EXPECT_EQ(s.BlockSample(ids[1], 1), 2);  // now the first file is the least recently read
  EXPECT_FALSE(s.SwapFileIsOpen(entry(0)));
  EXPECT_THROW(s.BlockSample(ids[0], 1), qv::ProjectError) << "closed, the removed file is gone";

  s.CloseSwapFile(entry(2));
  EXPECT_FALSE(s.SwapFileIsOpen(entry(2)));
  s.BlockStoreShutdown();
  EXPECT_EQ(s.OpenFileCount(), 0);
}

TEST_F(StoreTest, ThePlaybackComponentsStoreForgetsFilesWithoutDeletingThem) {
  std::vector<std::string> forwarded;
  BlockStore component(folder, 10000000, ComponentStoreHooks([&](const std::string& m) { forwarded.push_back(m); }));
  const int32_t entry = component.NewSwapFile();
  EXPECT_EQ(component.SwapFile(entry).Path, "");
  qvtest::WriteFile(Path("tm1.tmp"), storetest::Pcm16({7, 8}));
  StoreTestAccess::Swap(component, entry).Path = Path("tm1.tmp");
  const int32_t id = component.BlockNewInSwap(entry, 1, 2, 1);
  EXPECT_EQ(component.BlockSample(id, 2), 8);
  component.BlockFree(id);
  component.CollectGarbageFiles();
  EXPECT_EQ(component.SwapFile(entry).Path, "");
  EXPECT_TRUE(std::filesystem::exists(Path("tm1.tmp")));
  component.BlockFree(id);
  component.BlockCopy(id);
  EXPECT_EQ(forwarded, std::vector<std::string>{"Error - free block can not be copied"});
}

TEST_F(StoreTest, EnteringAFileThatAStaleEntryStillNamesKeepsTheFile) {
  const int32_t w = s.BlockNew(2, BlockKind::Swap);
  const std::string swap = s.SwapFile(s.Block(w).FileIndex).Path;
  s.BlockFree(w);  // entry 1 is free but still names the file
  EXPECT_EQ(s.AdoptSwapFile(swap), 1);
  EXPECT_TRUE(std::filesystem::exists(swap));

  qvtest::WriteFile(Path("tm70.wav"), storetest::Pcm16({1}));
  const int32_t src = s.RegisterSourceFile(Path("tm70.wav"), 1, 16);  // no blocks: free at once
  EXPECT_EQ(s.RegisterSourceFile(Path("tm70.wav"), 1, 16), src);
  EXPECT_TRUE(std::filesystem::exists(Path("tm70.wav")));
}
