/*
 * Checks the system services against the machine the tests run on: program location, temporary
 * folder, free space, memory, starting programs and kernel version. They are reached through
 * Current(), while the parser of kernel releases is called directly with fixed strings. Some
 * expected values depend on the test process itself, such as its executable name, its user id and
 * TMPDIR.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/system/System.h"
#include "support/TempDir.h"

namespace {

using platform::system::Current;

TEST(RealSystem, ProgramFolderAndNameComeFromTheRunningExecutable) {
  EXPECT_EQ(Current().ProgramName(), "test_platform_system");
  EXPECT_TRUE(std::filesystem::exists(Current().ProgramFolder() + "/test_platform_system"));
}

TEST(RealSystem, TempPathIsTmpdirWhenItNamesAFolder) {
  EXPECT_EQ(Current().TempPath(), qvtest::ProcessTempDir());
}

TEST(RealSystem, TempPathFallsBackToAPrivatePerUserFolder) {
  // TMPDIR must be set when this runs, as a string cannot be built from a null pointer. The copy
  // is needed because setenv may invalidate what getenv returned.
  const std::string saved = std::getenv("TMPDIR");
  ::setenv("TMPDIR", "/no/such/folder", 1);
  const std::string t = Current().TempPath();
  ::setenv("TMPDIR", saved.c_str(), 1);
  EXPECT_EQ(t, "/tmp/qv-" + std::to_string(::getuid()));
  auto perms = std::filesystem::status(t).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

TEST(RealSystem, FreeBytesAndMemoryAreMeasuredOrZero) {
  EXPECT_GT(Current().FreeBytes(qvtest::ProcessTempDir()), 0);
  EXPECT_EQ(Current().FreeBytes("/no/such/folder"), 0);
  EXPECT_EQ(Current().FreeBytes(""), 0);
  auto m = Current().Memory();
  EXPECT_GT(m.totalBytes, 0u);
  EXPECT_LE(m.loadPercent, 100u);
}

TEST(RealSystem, StartsProgramsByArgumentListWithoutAShell) {
  // A shell would end the command at the semicolon and run a second one. Passed as one argument,
  // the text is just a file name.
  const std::string marker = qvtest::ProcessTempDir() + "/made; touch injected";
  auto pid = Current().StartProgram("touch", {marker});
  ASSERT_TRUE(pid);
  auto r = Current().WaitProgram(*pid, 5000);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(marker));  // one file, name taken literally
  EXPECT_FALSE(std::filesystem::exists("injected"));
  EXPECT_FALSE(Current().StartProgram("/no/such/program", {}).has_value());
}

TEST(RealSystem, KernelVersionIsTheReleasesFirstTwoNumbers) {
  // Two numbers joined by a dot are required: "5.15" is enough, but "6-1" fails because no dot
  // follows the 6.
  struct Case {
    const char* release;
    bool ok;
    int major, minor;
  } cases[] = {{"6.1.0-13-amd64", true, 6, 1}, {"5.15", true, 5, 15}, {"4.19.0", true, 4, 19},
               {"6", false, 0, 0},             {"x6.1", false, 0, 0}, {"", false, 0, 0},
               {"6-1", false, 0, 0}};
  for (const Case& c : cases) {
    auto v = platform::system::ParseKernelRelease(c.release);
    ASSERT_EQ(v.has_value(), c.ok) << c.release;
    if (c.ok) EXPECT_EQ(std::make_pair(v->major, v->minor), std::make_pair(c.major, c.minor)) << c.release;
  }
  auto running = Current().KernelVersion();
  ASSERT_TRUE(running.has_value());
  EXPECT_GT(running->major, 0);
}

}  // namespace
