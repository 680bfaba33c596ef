#pragma once
#include <gtest/gtest.h>

#include <QSizeF>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "composer/engine/EngineFixture.h"
#include "composer/program/ui/ComposerMain.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"

namespace qvtest {

// The composer started in this process: a program folder holding the built Pimb tree and the
// sound-output and mixer libraries, a fresh home, a 15360 × 11520-twip screen, every fake installed. Modal
// windows go to Runner.
class ComposerTest : public EngineTest {
 protected:
  ComposerTest() {
    EnsureQtApp();
    namespace fs = std::filesystem;
    ui.system.programName = "QuilvatonePimbComposer";
    const std::string bin = QV_BIN_DIR;
    fs::copy(bin + "/Pimb", ui.system.programFolder + "/Pimb", fs::copy_options::recursive);
    for (const char* library : {"QuilvatoneService4.so", "QuilvatoneService5.so"})
      fs::copy_file(bin + "/" + library, ui.system.programFolder + "/" + library);
    home = MakeTempSubdir("home");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    composer::songwindow::ui::ResetHooks();
    composer::songwindow::ui::ResumeHandlers();
    platform::ui::SetModalRunner([this](QDialog& d) {
      modal.push_back(d.objectName().toStdString());
      if (Runner) Runner(d);
      else d.close();
    });
  }
  ~ComposerTest() override {
    platform::ui::SetModalRunner({});
    start.reset();
    composer::songwindow::ui::ResetHooks();
    composer::songwindow::ui::ResumeHandlers();
  }
  // Runs the start-up; true when the song window is shown.
  bool Start() {
    start = std::make_unique<composer::program::ComposerMain>();
    return start->Main(QSizeF(15360, 11520));
  }
  composer::songwindow::ui::MainFrm& Window() { return *start->Window; }

  std::string home;
  std::unique_ptr<composer::program::ComposerMain> start;
  std::function<void(QDialog&)> Runner;
  std::vector<std::string> modal;  // names of the windows shown modally
};

// The program started with SDL's disk driver: what Play all sends to the device lands in a file.
class ComposerOnDiskTest : public ComposerTest {
 protected:
  ComposerOnDiskTest() {
    heardPath = MakeTempSubdir("disk") + "/device.raw";
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    savedDriver = driver ? driver : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", heardPath.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);  // no waiting between buffers
  }
  ~ComposerOnDiskTest() override {
    start.reset();
    if (savedDriver.empty()) ::unsetenv("SDL_AUDIODRIVER");
    else ::setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
  }
  std::string heardPath, savedDriver;
};

}  // namespace qvtest
