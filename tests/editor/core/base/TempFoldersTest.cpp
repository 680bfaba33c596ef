/*
 * Checks the life of the editor's temporary folders, and the memory and disk figures measured
 * beside them. InitTempFolder picks the system temp folder and must run before PrepareTempFolders,
 * which chooses the base folder, clears abandoned instance folders and makes one for this process.
 * MakeTempFileName then hands out names inside it, and CleanTempFolders removes it. These
 * functions share global path variables, so the order of calls matters in each test.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
namespace fs = std::filesystem;

class TempFoldersTest : public ::testing::Test {
 protected:
  qvtest::UiFakes fakes;
  void SetUp() override {
    // The counter and paths are globals that outlive a test. Starting from 0 makes the first temp
    // file tm1.tmp.
    TempFileCounter = 0;
    InstanceTempFolder.clear();
    TempBaseFolder.clear();
  }
};

TEST_F(TempFoldersTest, SystemTempFolderFallsBackToTheProgramFolder) {
  InitTempFolder();
  EXPECT_EQ(WorkFolder, fakes.system.programFolder);
  EXPECT_EQ(SystemTempFolder, fakes.system.tempPath);
  for (std::string blank : {"", "   ", "/no/such/folder"}) {
    fakes.system.tempPath = blank;
    InitTempFolder();
    EXPECT_EQ(SystemTempFolder, fakes.system.programFolder) << "'" << blank << "'";
  }
  // A path that exists but is a plain file must be refused just like a missing one.
  const std::string file = fakes.system.programFolder + "/a-file";
  qvtest::WriteFile(file, "x");
  fakes.system.tempPath = file;
  InitTempFolder();
  EXPECT_EQ(SystemTempFolder, fakes.system.programFolder);
}

TEST_F(TempFoldersTest, InstanceFolderTakesTheNextFreeNumber) {
  fakes.clock.secondsSinceMidnight = 50000.4;
  fakes.system.freeBytes = 123456789;
  InitTempFolder();
  // This folder holds no instance.lock, so the start-up cleaning leaves it and its number stays
  // taken. The clock reads 50000.4; with qv50001 in the way the result is qv50002.
  fs::create_directories(SystemTempFolder + "/RiRaMay2011/qv50001");
  PrepareTempFolders();
  EXPECT_EQ(TempBaseFolder, SystemTempFolder + "/RiRaMay2011");
  EXPECT_EQ(InstanceTempFolder, SystemTempFolder + "/RiRaMay2011/qv50002");
  EXPECT_TRUE(fs::is_directory(InstanceTempFolder));
  EXPECT_EQ(GetIniValue("General", "InstalledPath", ""), fakes.system.programFolder);
  EXPECT_EQ(GetIniValue("General", "FreeHardDisk", ""), "123456789");
  EXPECT_EQ(MakeTempFileName(), InstanceTempFolder + "/tm1.tmp");
  // The counter alone would give tm2.tmp next; a file already there makes it move on to tm3.tmp.
  qvtest::WriteFile(InstanceTempFolder + "/tm2.tmp", "taken");
  EXPECT_EQ(MakeTempFileName(), InstanceTempFolder + "/tm3.tmp");
  // A second editor in the same second gets the next folder.
  const std::string first = InstanceTempFolder;
  EXPECT_EQ(MakeInstanceTempFolder(), SystemTempFolder + "/RiRaMay2011/qv50003");
  EXPECT_TRUE(fs::is_directory(first));
}

TEST_F(TempFoldersTest, TmpDir0ChoosesTheParentWhenItIsAFolder) {
  InitTempFolder();
  const std::string chosen = qvtest::MakeTempSubdir("chosen");
  SetIniValue("General", "TmpDir0", chosen);
  PrepareTempFolders();
  EXPECT_EQ(TempBaseFolder, chosen + "/RiRaMay2011");
  // The setting is read again on each PrepareTempFolders, and a folder that does not exist falls
  // back to the system temp folder.
  SetIniValue("General", "TmpDir0", chosen + "/missing");
  PrepareTempFolders();
  EXPECT_EQ(TempBaseFolder, SystemTempFolder + "/RiRaMay2011");
}

TEST_F(TempFoldersTest, AFolderThatCannotBeMadeIsAProjectError) {
  InitTempFolder();
  // Directories cannot be created under /proc, whatever the user's rights.
  TempBaseFolder = "/proc/no-such-place";
  EXPECT_THROW(MakeInstanceTempFolder(), ProjectError);
  const std::string file = fakes.system.programFolder + "/plainfile";
  qvtest::WriteFile(file, "x");
  // Left blank so that the base folder is sought under SystemTempFolder, where the file in the way
  // is put.
  SetIniValue("General", "TmpDir0", "");
  fakes.system.tempPath = file + "/sub";  // not a folder: falls back to the program folder
  InitTempFolder();
  qvtest::WriteFile(SystemTempFolder + "/RiRaMay2011", "a file in the way");
  EXPECT_THROW(PrepareTempFolders(), ProjectError);
}

TEST_F(TempFoldersTest, CleanRemovesTheInstanceFolderAndKeepsTheBase) {
  InitTempFolder();
  PrepareTempFolders();
  qvtest::WriteFile(MakeTempFileName(), "swap");
  // A file whose name did not come from MakeTempFileName must go too, so the whole folder is
  // removed.
  qvtest::WriteFile(InstanceTempFolder + "/tm9.wav", "wav");
  CleanTempFolders();
  EXPECT_FALSE(fs::exists(InstanceTempFolder));
  EXPECT_TRUE(fs::is_directory(TempBaseFolder));
}

TEST_F(TempFoldersTest, StartUpRemovesOnlyTheFoldersOfEditorsNoLongerRunning) {
  InitTempFolder();
  PrepareTempFolders();
  const std::string base = TempBaseFolder;
  const std::string mine = InstanceTempFolder;
  // Another editor makes its folder and a swap file and is killed in the middle of its work.
  int started[2];
  // The pipe tells the parent when the child is ready. The read below blocks until the child has
  // made its folder and file, so the kill cannot come too early.
  ASSERT_EQ(::pipe(started), 0);
  const pid_t pid = ::fork();
  // The child must not run on into the rest of the test, so it waits here until it is killed.
  // SIGKILL lets it clean up nothing: its folder stays, but its lock ends with the process.
  if (pid == 0) {
    const std::string folder = MakeInstanceTempFolder();
    qvtest::WriteFile(folder + "/tm1.tmp", std::string(1 << 20, 's'));
    (void)!::write(started[1], folder.c_str(), folder.size());
    ::pause();
    ::_exit(0);
  }
  // Zero-filled and read one byte short, so the name is terminated although the child sends no
  // terminator.
  char name[512] = {};
  ASSERT_GT(::read(started[0], name, sizeof name - 1), 0);
  const std::string killed = name;
  ::close(started[0]);
  ::close(started[1]);
  ASSERT_TRUE(fs::exists(killed + "/tm1.tmp"));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // Folders that are not known to be abandoned.
  for (const char* other : {"/qv12", "/qvx1", "/other"}) fs::create_directories(base + other);
  // Each of these lacks one mark of an abandoned folder: qv12 has no lock file, qv13 is not a
  // folder, and qvx1 has a lock file but no plain number after qv.
  qvtest::WriteFile(base + "/qv13", "a file of that name");
  qvtest::WriteFile(base + "/qvx1/instance.lock", "");

  RemoveAbandonedInstanceFolders();  // as the next editor starts
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(mine));  // still running: this process holds its lock
  for (const char* kept : {"/qv12", "/qvx1", "/other", "/qv13"}) EXPECT_TRUE(fs::exists(base + kept)) << kept;
  // The start-up of the next editor does the same before it makes its own folder.
  PrepareTempFolders();
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(fs::exists(InstanceTempFolder + "/instance.lock"));
  // Looks for the file and not the folder, since the new instance may have taken the freed number.
  EXPECT_FALSE(fs::exists(killed + "/tm1.tmp"));
}

TEST_F(TempFoldersTest, MemoryBudgetTiers) {
  // The rows sit on both sides of each tier border. Below 33,000,000 the budget is 33 %, then 25 %
  // but at least 10,000,000, from 66,500,000 16.5 %, and from 157,000,000 12.5 % up to a cap of
  // 67,108,864. For example, 33,000,000 × 0.25 = 8,250,000 is raised to 10,000,000.
  struct Case {
    uint64_t total;
    int32_t budget;
  } cases[] = {
      {30303030, 10000000},   {40000000, 10000000},       {32999999, 10890000},
      {33000000, 10000000},   {66499999, 16625000},       {66500000, 10972500},
      {156999999, 25905000},  {157000000, 19625000},      {536870912, 67108864},
      {4294967295u, 67108864}, {8589934592ull, 67108864},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputeMemoryBudget(c.total), c.budget) << c.total;
  fakes.system.memory = {536870912, 37};
  EXPECT_EQ(MeasureMemoryBudget(), 67108864);
  EXPECT_EQ(MemoryBudget, 67108864);
  EXPECT_EQ(GetIniValue("General", "PhyMemorySz", ""), "536870912");
  EXPECT_EQ(GetIniValue("General", "PhyMemoryLoad", ""), "37");
}

TEST_F(TempFoldersTest, CheckFreeDiskComparesStrictlyAndSaysWhenLow) {
  InitTempFolder();
  PrepareTempFolders();
  fakes.system.freeBytes = 1000;
  EXPECT_TRUE(CheckFreeDisk(999));
  fakes.messages.Allow();
  EXPECT_FALSE(CheckFreeDisk(1000));
  // One message after two calls: the check that passed showed none.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "Free disk space for this is low.");
  EXPECT_EQ(fakes.messages.shown[0].title, "Quilvatone Audio Editor");
  fakes.system.freeBytes = 0;  // unmeasurable
  fakes.messages.Allow();
  // Needing nothing still fails when nothing is free, because 0 is not greater than 0.
  EXPECT_FALSE(CheckFreeDisk(0));
}

}  // namespace
