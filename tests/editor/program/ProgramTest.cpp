// Starts the real editor program (offscreen) from a copy of the program folder and ends it the way
// the desktop does, checking its folders and settings.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/ini/Ini.h"
#include "platform/system/System.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

TEST(EditorProgram, StartsMakesItsInstanceFolderAndRemovesItAtExit) {
  const char* bin = QV_BIN_DIR;
  const std::string prog = qvtest::MakeTempSubdir("prog");
  fs::copy_file(std::string(bin) + "/QuilvatoneAudioEditor", prog + "/QuilvatoneAudioEditor");
  const std::string tmp = qvtest::MakeTempSubdir("tmp");
  ::setenv("TMPDIR", tmp.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  auto sys = platform::system::MakeRealSystem();
  auto pid = sys->StartProgram(prog + "/QuilvatoneAudioEditor", {});
  ASSERT_TRUE(pid);
  const fs::path base = fs::path(tmp) / "RiRaMay2011";
  fs::path instance;
  for (int i = 0; i < 500 && instance.empty(); ++i) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().filename().string().rfind("qv", 0) == 0) instance = it->path();
    if (instance.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty()) << "no instance folder was made";
  // Give the window a moment to show before asking the program to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(*pid, SIGTERM);
  auto r = sys->WaitProgram(*pid, 10000);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(fs::exists(instance));
  EXPECT_TRUE(fs::is_directory(base));
  EXPECT_TRUE(fs::is_directory(prog + "/Work"));
  const std::string ini = prog + "/QuilvatoneAudioEditor.ini";
  EXPECT_EQ(platform::ini::GetString(ini, "General", "InstalledPath", ""), prog);
  EXPECT_NE(platform::ini::GetString(ini, "General", "PhyMemorySz", ""), "");
}

}  // namespace
