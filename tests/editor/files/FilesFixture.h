#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "fakes/FakeDocument.h"
#include "fakes/UiFakes.h"
#include "platform/ui/Messages.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/TempDir.h"

namespace qvtest {

// A document, a recording bar, scripted messages and a temp folder; budget 10,000,000 bytes
// (block size 524,288) unless a test changes it before making its OpenSaveClass.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.system.programFolder = std::getenv("QV_BIN_DIR");
    dir = MakeTempSubdir("files");
    editor::core::TempBaseFolder = MakeTempSubdir("tempbase");
    editor::core::InstanceTempFolder = MakeTempSubdir("instance");
    editor::core::MemoryBudget = 10000000;
    editor::core::ProgressShare = 0;
    editor::files::AuSaveEncoding = 0;
    auto b = std::make_unique<RecordingProgressBar>();
    bar = b.get();
    oldBar = editor::files::ProgressBars::Install(std::move(b));
  }
  void TearDown() override { editor::files::ProgressBars::Install(std::move(oldBar)); }

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    WriteFile(Path(name), bytes);
    return Path(name);
  }
  // Texts and titles of the messages shown, in order; "" stands for the program's title.
  std::vector<std::pair<std::string, std::string>> Shown() const {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& s : ui.messages.shown) {
      v.emplace_back(s.text, s.title == platform::ui::ProgramTitle() ? std::string() : s.title);
    }
    return v;
  }

  UiFakes ui;
  FakeDocument doc;
  RecordingProgressBar* bar = nullptr;
  std::unique_ptr<editor::files::ProgressBar> oldBar;
  std::string dir;
};

}  // namespace qvtest
