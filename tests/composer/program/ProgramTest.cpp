// Starts the real composer (offscreen) from a copy of the program folder in a fresh home and ends
// it the way the desktop does.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ini/Ini.h"
#include "platform/system/System.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

struct Composer {
  std::string prog = qvtest::MakeTempSubdir("prog");
  std::string home = qvtest::MakeTempSubdir("home");
  std::string ini = prog + "/QuilvatonePimbComposer.ini";
  std::unique_ptr<platform::system::System> sys = platform::system::MakeRealSystem();
  Composer() {
    const std::string bin = QV_BIN_DIR;
    for (const char* name : {"QuilvatonePimbComposer", "QuilvatoneService4.so"})
      fs::copy_file(bin + "/" + name, prog + "/" + name);
    fs::copy(bin + "/Pimb", prog + "/Pimb", fs::copy_options::recursive);
  }
  // Starts the program, waits until it has shown its window with the sample song (its settings
  // written and the user's songs in place), then ends it by SIGTERM. True when it ended by itself.
  bool RunAndTerminate() {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string ready = home + "/Documents/Quilvatone Pimb Composer/Songs/Tolvi.QvSng";
    auto pid = sys->StartProgram(prog + "/QuilvatonePimbComposer", {});
    if (!pid) return false;
    for (int i = 0; i < 500 && !(fs::exists(ready) && Get("General", "DirectXInstalled") != ""); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(*pid, SIGTERM);
    const auto r = sys->WaitProgram(*pid, 10000);
    return r.exited && r.exitCode == 0;
  }
  std::string Get(const char* section, const char* key) { return platform::ini::GetString(ini, section, key, ""); }
};

TEST(ComposerProgram, StartsInAFreshHomeAndEndsByItsCloseSequence) {
  Composer c;
  ASSERT_TRUE(c.RunAndTerminate());
  EXPECT_EQ(c.Get("General", "InstalledPath"), c.prog);
  EXPECT_EQ(c.Get("General", "DirectXInstalled"), "DirectX-9-0");
  EXPECT_NE(c.Get("General", "PhyMemorySz"), "");
  EXPECT_TRUE(fs::exists(c.home + "/Documents/Quilvatone Pimb Composer/Tunes"));
  // The unchanged song closes without a question; the maximised window writes only its state.
  EXPECT_EQ(c.Get("MainWindow", "WindowState"), " 2");
  EXPECT_EQ(c.Get("MainWindow", "Size"), "");
}

TEST(ComposerProgram, TheNextStartRestoresSizeAndPosition) {
  Composer c;
  platform::ini::WriteKey(c.ini, "MainWindow", "WindowState", "0");
  platform::ini::WriteKey(c.ini, "MainWindow", "Size", "9000,6000");
  platform::ini::WriteKey(c.ini, "MainWindow", "Position", "300,450");
  ASSERT_TRUE(c.RunAndTerminate());
  EXPECT_EQ(c.Get("MainWindow", "WindowState"), " 0");
  EXPECT_EQ(c.Get("MainWindow", "Size"), "9000,6000");
  EXPECT_EQ(c.Get("MainWindow", "Position"), "300,450");
  ASSERT_TRUE(c.RunAndTerminate());
  EXPECT_EQ(c.Get("MainWindow", "Size"), "9000,6000");
  EXPECT_EQ(c.Get("MainWindow", "Position"), "300,450");
}

}  // namespace
